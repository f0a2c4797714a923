#pragma once

#include "engine/scene/scene_object.h"

namespace game {

class PipeLineManager;

/// The lower part of the battle screen, with the panels that the HUD slides into place.
struct BoardView {
    PipeLineManager& manager;
    engine::SceneObject& sellButton;
    /// The tiles, the highlights over them and the pieces over those.
    engine::SceneObject& boardPanel;
    engine::SceneObject& highlightPanel;
    engine::SceneObject& deployPanel;
    /// The tray's offers and buttons. It leaves sideways for a battle phase.
    engine::SceneObject& bottomPanel;
    /// Fills the band along the bottom of the screen, behind the tray, and shows only in a battle
    /// phase: the place for the hold-to-fire button.
    engine::SceneObject& ammoView;
};

/// Adds the workshop wall with the board, the sell button, the tray and its warning.
BoardView AddBoardView();

}  // namespace game
