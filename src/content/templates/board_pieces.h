#pragma once

#include "engine/scene/scene_object.h"

namespace game {

class PipeLineManager;

/// The edge of a tile, which the pieces are drawn for and have their openings on.
inline constexpr float BoardTileSize = 140;

/// "Board/tile", "Board/bubble", and "Board/<kind>" for every kind of piece.
void RegisterBoardTemplates();

/// Hands a board those templates, and the pictures and colours of the levels.
void SupplyBoardTemplates(PipeLineManager& board);

}  // namespace game
