/*
 * Builds the two bars that frame the main menu and hands references to their widgets to the
 * UIUserInfo and UIMenuButtons components. AddTopBar hangs a band from a holder and returns both
 * the component and that holder, so that callers can reach the labels and move the bar as one
 * piece. AddTabBar lays out one button per entry of the Tabs table, and the position in that table
 * ties together a tab, its page in `panels` and its red dot.
 */
#include "content/scenes/menu_bars.h"

#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "engine/ui/layouts.h"
#include "screens/menu/ui_button_menu.h"
#include "screens/menu/ui_menu_buttons.h"
#include "screens/menu/ui_user_info.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

/// The holder's resting place below the screen's top edge, which the campaign's entrance knows.
constexpr float SliderRest = 50;

/// The highlight keeps this far inside its tab on both sides.
constexpr float SelectedInset = 8;

// One entry of the table below. `name` becomes the scene object's name, by which other code can
// find the tab, as the menu's reward icons do with "TabGarage".
struct Tab {
    const char* name;
    const char* icon;
    const char* caption;
    bool locked;
};

/// The first waits, switched off, for the hero-unit panel.
constexpr Tab Tabs[] = {{"TabUnits", "icon_sword", "Units", true},
                        {"TabGarage", "icon_wrench", "Garage", false},
                        {"TabCampaign", "icon_map", "Campaign", false},
                        {"TabSkills", "icon_reward_SP", "Skills", false}};

// The campaign group holds two counters and the others one, so a lone counter takes the slot
// nearest the settings button. Measured from the right edge, that slot runs from 128 to 324 and
// the second begins at 360, which leaves 36 between them.
void AddCurrencies(UIUserInfo& info, Parent band) {
    const Place gems = AtRight(360, 46, 236, 64);
    const Place points = AtRight(128, 46, 196, 64);

    SceneObject& campaign = AddGroup(band, "CampaignCurrency");
    info.campaignCurrency = campaign;
    info.textGemOwned = AddCounter(campaign, "Gems", gems, "icon_reward_GE").label;
    info.textSkillPointOwned = AddCounter(campaign, "SkillPoints", points, "icon_reward_SP").label;

    SceneObject& garage = AddGroup(band, "GarageCurrency");
    info.garageCurrency = garage;
    info.garage_textGemOwned = AddCounter(garage, "Gems", points, "icon_reward_GE").label;

    SceneObject& skills = AddGroup(band, "SkillsCurrency");
    info.skillsCurrency = skills;
    info.skill_textSkillPointOwned =
        AddCounter(skills, "SkillPoints", points, "icon_reward_SP").label;

    // The three groups share the same slots, so two of them shown together would overlap. The
    // campaign's is the one that starts switched on.
    garage.SetActive(false);
    skills.SetActive(false);
}

/// The frame, the icon and the caption rest at an anchored y of 0 in the default look, and rise
/// from there into the selected one.
UIButtonMenu& AddTab(Parent row, const Tab& tab) {
    const Pressable pressable = AddPressable(row, tab.name, Sized(0, TabBarHeight));
    // The row shares out its width on top of the preferred sizes, which the bar tweens as it
    // selects a tab: the selected one comes out a little wider.
    pressable.button.Object().Add<LayoutItem>().SetPreferredSize(Vec2{0});
    auto& button = pressable.button.Object().Add<UIButtonMenu>();
    button.btn = pressable.button;
    button.isLock = tab.locked;

    button.bgImage = AddStrip(pressable.face, "Background", Stretched(), "band_bottom");
    Image& selected = AddPicture(pressable.face, "Selected", AcrossBottom(-42, 250, SelectedInset),
                                 "tab_selected");
    selected.Object().SetActive(false);
    button.bgSelected = selected.Object();

    SceneObject& frame = AddGroup(pressable.face, "Frame");
    button.buttonRect = frame;
    SceneObject& icon = AddGroup(frame, "IconPlace", Centered(112, 112, 0, -22));
    // The picture sits inside a place of its own. Moving `iconRect` therefore leaves the lock and
    // the red dot where they are, since those are children of the place.
    button.iconRect = AddIcon(icon, "Icon", Stretched(), tab.icon).Object();
    SceneObject& caption = AddGroup(frame, "CaptionPlace", Centered(330, 56, 0, 20));
    Label& label = AddText(caption, "Caption", Stretched(), tab.caption, text::Body.Sized(44));
    // The caption starts fully transparent and the "Selected" picture switched off, so a new tab
    // has the unselected look until the bar selects it.
    label.color.a = 0;
    button.buttonText = label;

    SceneObject& lock =
        AddIcon(icon, "Lock", AtBottomRight(-18, -14, 60, 60), "icon_lock").Object();
    button.lockObj = lock;
    return button;
}

}  // namespace

TopBar AddTopBar() {
    SceneObject& canvas = CreateCanvas("TopBar", order::Hud);
    // The anchors span the screen's width, so a zero width in sizeDelta means full width. The
    // height is 2 * 50 = 100, less than the 164 of the band it carries, so code that needs the
    // bar's height has to measure the band.
    const Place holder{.anchorMin = {0, 1},
                       .anchorMax = {1, 1},
                       .position = {0, -SliderRest},
                       .sizeDelta = {0, 2 * SliderRest}};
    SceneObject& slider = AddGroup(canvas, "PlayerInfo", holder);
    auto& info = slider.Add<UIUserInfo>();

    Image& band = AddPanel(slider, "Band", AcrossTop(0, TopBarHeight), Surface::TopBand);
    // Presses on the band stop here instead of reaching the page that lies under it.
    band.takesPointer = true;
    Image& avatar = AddPanel(band, "Avatar", At(19, 13, 118, 118), Surface::Avatar);
    info.imgAvatar = AddIcon(avatar, "Picture", Stretched(12), "");
    info.textUsername =
        AddText(band, "Name", At(154, 20, 300, 48), "", text::Body.Sized(34).Left());
    const LabelledBar experience =
        AddLabelledBar(band, "Experience", At(178, 78, 264, 40), Hue::Blue);
    info.textLevelProgress = experience.label;
    info.sliderLevelProgress = experience.fill;
    // The badge spans x 144 to 212 and the experience bar starts at 178, so the badge covers the
    // bar's first 34 units.
    Image& badge = AddIcon(band, "Level", At(144, 64, 68, 68), "gear_badge");
    info.textLevel = AddText(badge, "Text", Stretched(), "", text::Small);

    AddCurrencies(info, band);
    AddIconButton(band, "BtnSettings", AtRight(20, 36, 88, 88), Hue::Blue, "icon_gear");
    return {info, slider};
}

UIMenuButtons& AddTabBar(std::vector<Ref<SceneObject>> panels) {
    SceneObject& canvas = CreateCanvas("TabBar", order::Hud);
    SceneObject& row = AddGroup(canvas, "Tabs", AcrossBottom(0, TabBarHeight));
    auto& layout = row.Add<RowLayout>();
    layout.stretch = layout.expand = true;
    std::vector<Ref<UIButtonMenu>> tabs;
    for (const Tab& tab : Tabs) tabs.push_back(AddTab(row, tab));
    // Switched off but kept in the vector, so the indices below still mean the garage (1) and the
    // skills (3). Reordering the Tabs table means changing them too.
    tabs.front()->Object().SetActive(false);

    auto& bar = canvas.Add<UIMenuButtons>();
    bar.buttons = row;
    bar.listUIDisplay = std::move(panels);
    bar.notificationGarage = AddRedDot(*tabs[1]->iconRect->Parent());
    bar.notificationSkill = AddRedDot(*tabs[3]->iconRect->Parent());
    bar.notificationGarage->SetActive(false);
    bar.notificationSkill->SetActive(false);
    return bar;
}

}  // namespace game
