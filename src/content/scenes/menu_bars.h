#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

class UIMenuButtons;
class UIUserInfo;

/// The bars lie over every page, which keeps its own widgets clear of them.
inline constexpr float TopBarHeight = 164;
inline constexpr float TabBarHeight = 168;

/// The bar along the top of the main menu: avatar, name, level and experience, the currency of the
/// open tab, and the settings button. `slider` is the holder that drops it in from above.
struct TopBar {
    UIUserInfo& info;
    engine::SceneObject& slider;
};

TopBar AddTopBar();

/// The tab bar along the bottom. Entry i of `panels` is the page of tab i: the campaign is tab 2,
/// the garage tab 1 and the skill tree tab 3. Add it after the pages.
UIMenuButtons& AddTabBar(std::vector<engine::Ref<engine::SceneObject>> panels);

}  // namespace game
