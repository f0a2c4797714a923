/*
 * Provides the shared frames for the main menu's popups and full pages, fitted around the top bar,
 * and wires the reward icons to the places they fly to. The popup builders take a centred theme
 * popup, uncover the top bar and then overwrite the panel's placement, so AddTopBar must have run
 * first.
 */
#include "content/scenes/menu_popup.h"

#include "battle/flow/game_prefab_utils.h"
#include "content/scenes/kit.h"
#include "content/scenes/menu_bars.h"
#include "content/theme/theme.h"
#include "engine/scene/world.h"
#include "screens/kit/ui_spawn_collect_item.h"
#include "screens/menu/ui_user_info.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

/// Below the top bar.
constexpr float PageTitleTop = 196;

/// Room above the panel for its title ribbon, and below it.
constexpr float TitleRoom = 76;
constexpr float BottomRoom = 40;

// Looks the band up by the name AddTopBar gives it; renaming it there breaks this lookup.
float BandHeight(const TopBar& top) {
    return top.slider.Find("Band")->Rect().Size().y;
}

/// Leaves the top bar bright, and keeps presses from it.
void UncoverTopBar(const Popup& popup, float barHeight) {
    Stretched(0, barHeight, 0, 0).ApplyTo(popup.dimmer.Object().Rect());
    AddPicture(popup.root, "TopBarCover", AcrossTop(0, barHeight), {}, colors::Clear).takesPointer =
        true;
}

// The object around a label, so that icons fly to the whole counter or badge; an unset label gives
// null.
Ref<SceneObject> Holder(const Ref<Label>& label) {
    return label ? label->Object().Parent() : nullptr;
}

}  // namespace

Popup AddMenuPopup(Parent canvas, std::string name, const TopBar& top, Vec2 size,
                   std::string title) {
    const Popup popup = AddPopup(canvas, std::move(name), size, std::move(title));
    const float barHeight = BandHeight(top);
    UncoverTopBar(popup, barHeight);
    // Moves the panel down by half the bar's height, which centres it in the space below the bar:
    // 82 for a bar of 164.
    Centered(size.x, size.y, 0, barHeight / 2).ApplyTo(popup.panel.Rect());
    return popup;
}

Popup AddTallMenuPopup(Parent canvas, std::string name, const TopBar& top, float width,
                       std::string title) {
    const Popup popup = AddPopup(canvas, std::move(name), {width, width}, std::move(title));
    const float barHeight = BandHeight(top);
    UncoverTopBar(popup, barHeight);
    // The square size passed above is a placeholder that this placement replaces. On a canvas 1080
    // wide, a width of 1024 gives sides of 28, and a bar of 164 puts the panel's top at 240.
    const float side = (canvas.object.Rect().Size().x - width) / 2;
    Stretched(side, barHeight + TitleRoom, side, BottomRoom).ApplyTo(popup.panel.Rect());
    return popup;
}

UISpawnCollectItem& AddMenuRewardShows(const TopBar& top) {
    AddRewardPopup();
    auto& prefabs = CreateObject("GamePrefabUtils").Add<GamePrefabUtils>();
    UISpawnCollectItem& flyIns = AddFlyIns(prefabs);
    flyIns.gemRectTransform = Holder(top.info.textGemOwned);
    flyIns.skillPointRectTransform = Holder(top.info.textSkillPointOwned);
    flyIns.expRectTransform = Holder(top.info.textLevel);
    // Found by name in the scene, so the tab bar has to be added before this runs.
    flyIns.shardsRectTransform = FindObject("TabGarage");
    return flyIns;
}

MenuPage AddMenuPage(Parent canvas, std::string name, std::string title, std::string backName) {
    SceneObject& screen = AddGroup(canvas, std::move(name));
    AddBackdrop(screen);
    AddRibbon(screen, "Title", TopCenter(PageTitleTop, 700, 124), std::move(title));
    Button& back = AddIconButton(screen, std::move(backName), At(26, PageTitleTop + 10, 104, 104),
                                 Hue::Red, "icon_arrow_left")
                       .button;
    return {screen, back};
}

}  // namespace game
