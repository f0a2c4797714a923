#pragma once

#include <string>

#include "content/theme/popups.h"
#include "engine/ui/button.h"

namespace game {

struct TopBar;
class UISpawnCollectItem;

/// A popup of the main menu that leaves the top bar in sight, since what it pays flies there. The
/// popup's panel goes to `panel`; presses on the top bar stop short of it.
theme::Popup AddMenuPopup(theme::Parent canvas, std::string name, const TopBar& top,
                          engine::Vec2 size, std::string title);
/// The same, with the panel stretched between the top bar and the bottom of the screen.
theme::Popup AddTallMenuPopup(theme::Parent canvas, std::string name, const TopBar& top,
                              float width, std::string title);

/// A screen of the main menu that covers it whole, under the top bar: a backdrop, a title ribbon
/// and a back button at its top left.
struct MenuPage {
    engine::SceneObject& screen;
    engine::Button& back;
};
MenuPage AddMenuPage(theme::Parent canvas, std::string name, std::string title,
                     std::string backName);
/// Where a menu page's content may begin, below its title.
inline constexpr float MenuPageContentTop = 350;

/// The reward popup and the icons that fly to the top bar's counters, for the menu's screens that
/// pay. Shards fly to the garage's tab.
UISpawnCollectItem& AddMenuRewardShows(const TopBar& top);

}  // namespace game
