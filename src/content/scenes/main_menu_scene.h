#pragma once

namespace game {

/// Builds `scene_main_menu`: the campaign page with the chapter's island, the top bar, the tab bar
/// and the offer to continue an unfinished battle, under the curtain and the iris.
void BuildMainMenuScene();

}  // namespace game
