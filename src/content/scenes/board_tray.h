#pragma once

#include "engine/scene/scene_object.h"

namespace game {

class UISetupPipe;

/// Of the band along the bottom of the battle screen.
inline constexpr float TrayHeight = 308;

/// Adds that band with the offers and their buttons on it, and the warning on a canvas of its own.
/// The tray's object holds only what slides away for a battle phase.
UISetupPipe& AddBoardTray(engine::SceneObject& canvas);

}  // namespace game
