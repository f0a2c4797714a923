#pragma once

namespace game {

/// Builds `scene_edit_ui`, the developers' layout scene: every widget of the theme at work under a
/// diorama. Each control logs what it receives, as "BtnStart clicked" or "Slider 0.50".
void BuildEditUiScene();

}  // namespace game
