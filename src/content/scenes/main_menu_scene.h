#pragma once

namespace game {

/// Builds `scene_main_menu`.
void BuildMainMenuScene();

}  // namespace game
