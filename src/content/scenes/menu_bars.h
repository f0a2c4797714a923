#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

class UIMenuButtons;
class UIUserInfo;

/// The bar along the top of the main menu: avatar, name, level and experience, the currency of the
/// open tab, and the settings button. `slider` is the holder that drops it in from above.
struct TopBar {
    UIUserInfo& info;
    engine::SceneObject& slider;
};

TopBar AddTopBar();

/// The tab bar along the bottom. Entry i of `panels` is the page of tab i; the campaign is tab 2,
/// and the skill tree's tab is locked. Add it after the pages.
UIMenuButtons& AddTabBar(std::vector<engine::Ref<engine::SceneObject>> panels);

}  // namespace game
