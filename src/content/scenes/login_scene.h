#pragma once

namespace game {

/// Builds `scene_login`, the boot screen that the game opens with.
void BuildLoginScene();

}  // namespace game
