#pragma once

#include "engine/ui/image.h"

namespace game {

class PipeLineManager;

/// The edge of a tile, which the pieces are drawn for and have their openings on.
inline constexpr float BoardTileSize = 140;

/// The Start piece's picture, in the middle of its parent.
engine::Image& AddPumpPicture(engine::SceneObject& parent, std::string name);

/// "Board/tile", "Board/bubble", and "Board/<kind>" for every kind of piece.
void RegisterBoardTemplates();

/// Hands a board those templates, and the pictures and colours of the levels.
void SupplyBoardTemplates(PipeLineManager& board);

}  // namespace game
