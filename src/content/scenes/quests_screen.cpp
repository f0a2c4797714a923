/*
 * Builds the quest popup with its daily, weekly and achievement lists, and connects it to the
 * UITask component on the canvas. AddTabs makes the three switches and AddLists makes the three
 * sections in the same area, with the daily one chosen in both. The widgets reach UITask as
 * references, and those of a quest row or milestone as index-ordered lists in a UICommonComp, so
 * the order of those lists is a contract with the code that fills them. The popup starts hidden,
 * and the campaign page's quest button opens it.
 */
#include "content/scenes/quests_screen.h"

#include <array>

#include "content/scenes/menu_popup.h"
#include "content/theme/pressable_face.h"
#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "screens/kit/ui_spawn_collect_item.h"
#include "screens/menu/ui_task.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

constexpr float PopupWidth = 1024;
/// Below the title ribbon.
constexpr float TabsTop = 104;
/// The tabs' widths follow their captions.
constexpr float TabHeight = 112;
constexpr float TabSpacing = 12;
// 104 + 112 + 20 = 236, measured from the panel's top, so the lists begin 20 below the tabs.
constexpr float ListsTop = TabsTop + TabHeight + 20;
constexpr float Rim = 24;

constexpr float CountdownHeight = 64;
constexpr float CountdownWidth = 660;
constexpr float StarTrackTop = CountdownHeight + 20;
constexpr float StarTrackHeight = 236;
constexpr float RowSpacing = 14;

constexpr float RowHeight = 184;
constexpr float RowTextWidth = 470;
constexpr Vec2 RewardSize{102, 108};
constexpr float RewardSpacing = 8;
constexpr Vec2 ClaimSize{190, 112};
constexpr std::string_view ClaimWord = "CLAIM";

/// Along the star bar: where it begins and how long it is, in the track.
constexpr float StarBarLeft = 84;
constexpr float StarBarWidth = 806;
constexpr float StarBarMiddle = 112;
constexpr float ChestSide = 112;
// Fractions of the star bar's length, in rising order. They set where the chests stand and,
// through AddStarTrack, the order of `weeklyStarRewards`.
constexpr std::array MilestoneAt{0.25f, 0.5f, 0.75f, 1.0f};

struct ListTab {
    const char* name;
    const char* icon;
    const char* caption;
    float width;
};

constexpr ListTab Tabs[] = {{"TabDaily", "icon_clock", "DAILY", 272},
                            {"TabWeekly", "icon_reward_star", "WEEKLY", 290},
                            {"TabAchievements", "icon_cup", "ACHIEVEMENTS", 390}};

// The pieces of a tab that AddTabs passes on. They are references to scene objects, not copies.
struct TabParts {
    Toggle& toggle;
    Image& icon;
    SceneObject& dot;
};

/// A switch that looks like a button, slate when off and gold when on.
TabParts AddListTab(Parent row, const ListTab& tab) {
    auto& toggle = AddGroup(row, tab.name, Sized(tab.width, TabHeight)).Add<Toggle>();
    SceneObject& face = AddPressableFace(toggle);
    const Place body = Stretched(-3, -3, -3, -7);
    AddPicture(face, "Off", body, SpriteName("button", Hue::Slate));
    // "On" has the same shape as "Off" and lies over it, so showing or hiding the checkmark is
    // enough to turn the tab from slate to gold.
    toggle.checkmark = AddPicture(face, "On", body, SpriteName("button", Hue::Gold)).Object();
    toggle.checkmark->SetActive(false);
    Image& icon = AddIcon(face, "Icon", LeftCenter(16, 64, 64), tab.icon);
    // The left inset of 88 clears the icon, which ends at 16 + 64 = 80.
    AddText(face, "Caption", Stretched(88, 10, 14, 18), tab.caption, text::Body.Sized(36));
    SceneObject& dot = AddRedDot(toggle);
    dot.SetActive(false);
    return {toggle, icon, dot};
}

Counter AddCountdown(Parent panel) {
    return AddCounter(panel, "Countdown", TopCenter(0, CountdownWidth, CountdownHeight),
                      "icon_clock");
}

/// One reward of a row: its icon and its quantity.
ItemSlot AddReward(Parent rewards, std::string name) {
    return AddItemSlot(rewards, std::move(name), Sized(RewardSize.x, RewardSize.y));
}

/// The row that the list copies for each quest.
void AddQuestRow(Parent content) {
    Image& panel = AddPanel(content, "QuestRow", Sized(0, RowHeight));
    auto& row = panel.Object().Add<UICommonComp>();

    Label& description = AddText(panel, "Description", At(28, 26, RowTextWidth, 52), "",
                                 text::Body.Sized(36).Left());
    const LabelledBar progress =
        AddLabelledBar(panel, "Progress", At(28, 102, RowTextWidth, 52), Hue::Green);

    // Two rewards need 2 * 102 + 8 = 212. They start at x 28 + 470 + 18 = 516 and end at 728; in a
    // row 976 wide the claim button starts at 976 - 22 - 190 = 764, which leaves 36 between them.
    const float rewardsWidth = 2 * RewardSize.x + RewardSpacing;
    auto& rewards = AddRow(
        panel, "Rewards",
        At(28 + RowTextWidth + 18, (RowHeight - RewardSize.y) / 2, rewardsWidth, RewardSize.y),
        RewardSpacing);
    const ItemSlot first = AddReward(rewards, "FirstReward");
    const ItemSlot second = AddReward(rewards, "SecondReward");

    const TextButton claim = AddButton(panel, "BtnClaim", RightCenter(22, ClaimSize.x, ClaimSize.y),
                                       Hue::Green, std::string(ClaimWord));

    // In the order of `QuestRowSlot`.
    row.listText = {description, first.amount, progress.label, second.amount, claim.caption};
    // The row's own panel is image 3 and the claim button's body image 4, so the code that fills
    // the row can restyle both.
    row.listImg = {first.icon, progress.fill, second.icon, panel, claim.body};
    // Sprite 0 is the green button and sprite 1 the grey one, two looks for the claim button's
    // body.
    row.listSprites = {LoadSprite(SpriteName("button", Hue::Green)),
                       LoadSprite(SpriteName("button", Hue::Grey))};
    row.listGameObject = {first.slot.Object(), second.slot.Object()};
    row.listButton = {claim.button};
    // Keeps the button's usual word with the row, so a caption that has been replaced can be put
    // back.
    row.listString = {std::string(ClaimWord)};
}

// Returns the scroll area's content, the parent of the rows, and not the area itself. The template
// row is already inside it.
SceneObject& AddList(Parent panel, Place place) {
    const ScrollArea list = AddScrollList(panel, "List", place, RowSpacing);
    AddQuestRow(list.content);
    return list.content;
}

/// A chest on the star bar, with its stars under it and its reward in a bubble over it.
UICommonComp& AddMilestone(Parent track, float along) {
    // `along` runs from 0 to 1 over the bar. For 0.25 the middle is 84 + 0.25 * 806 = 285.5 and
    // the chest's left edge 229.5; for 1 the middle is 890, the bar's right end.
    const float middle = StarBarLeft + along * StarBarWidth;
    SceneObject& place =
        AddGroup(track, "Milestone",
                 At(middle - ChestSide / 2, StarBarMiddle - ChestSide / 2, ChestSide, ChestSide));
    auto& slot = place.Add<UICommonComp>();

    // The rays are 220 wide against the chest's 112 and are created before it, so they form a glow
    // behind the chest and stick out 54 on every side.
    SceneObject& marker =
        AddPicture(place, "Ready", Centered(220, 220), "rays", palette::Brass.WithAlpha(0.8f))
            .Object();
    const Pressable press = AddPressable(place, "BtnMilestone", Stretched());
    Image& state = AddIcon(press.face, "Chest", Stretched(), "icon_chest");
    const Counter stars =
        AddCounter(place, "Stars", Centered(108, 42, 8, ChestSide / 2 + 28), "icon_reward_star");

    // The bubble's centre is 56 + 48 = 104 above the chest's, so with a height of 78 its lower
    // edge is 9 above the chest. It starts hidden.
    Image& bubble =
        AddPanel(place, "Detail", Centered(176, 78, 0, -ChestSide / 2 - 48), Surface::Cream);
    Image& icon = AddIcon(bubble, "Icon", LeftCenter(14, 56, 56), "");
    Label& quantity = AddText(bubble, "Quantity", Stretched(74, 6, 14, 6), "", text::Print);
    bubble.Object().SetActive(false);

    slot.listText = {stars.label, quantity};
    slot.listImg = {state, icon};
    // Sprite 0 is the closed chest and sprite 1 the open one, both for image 0.
    slot.listSprites = {LoadSprite("icon_chest"), LoadSprite("icon_chest_open")};
    slot.listGameObject = {bubble.Object(), marker};
    slot.listButton = {press.button};
    return slot;
}

void AddStarTrack(UITask& screen, Parent panel) {
    Image& track =
        AddPanel(panel, "StarTrack", AcrossTop(StarTrackTop, StarTrackHeight), Surface::Dark);
    // The bar is 40 high and starts 20 above StarBarMiddle, so its centre line is the one the
    // chests are centred on.
    const Bar bar =
        AddBar(track, "Stars", At(StarBarLeft, StarBarMiddle - 20, StarBarWidth, 40), Hue::Gold);
    AddEndIcon(bar.track, "icon_reward_star");
    screen.weeklyStarProgress = bar.fill;
    // Both fields refer to the same fill, so a change made through one shows through the other.
    screen.weeklyStarProgressReward = bar.fill;
    for (const float along : MilestoneAt)
        screen.weeklyStarRewards.push_back(AddMilestone(track, along));
}

void AddLists(UITask& screen, Parent panel) {
    // The three sections lie on top of one another in this area, so one at a time should be
    // active.
    const Place area = Stretched(Rim, ListsTop, Rim, Rim);

    SceneObject& daily = AddGroup(panel, "DailyQuests", area);
    screen.uiDailyTask = daily;
    screen.txtResetDailyTime = AddCountdown(daily).label;
    screen.rectDailyQuest = AddList(daily, Stretched(0, StarTrackTop, 0, 0));

    SceneObject& weekly = AddGroup(panel, "WeeklyQuests", area);
    screen.uiWeeklyTask = weekly;
    screen.txtResetWeeklyTime = AddCountdown(weekly).label;
    AddStarTrack(screen, weekly);
    // The weekly list starts below the star track, at 84 + 236 + 12 = 332, while the daily one
    // starts at 84.
    screen.rectWeeklyQuest =
        AddList(weekly, Stretched(0, StarTrackTop + StarTrackHeight + 12, 0, 0));

    SceneObject& achievements = AddGroup(panel, "Achievements", area);
    screen.uiAchievement = achievements;
    screen.rectAchievementQuest = AddList(achievements, Stretched());

    // The daily section stays on, to match the daily switch that AddTabs turns on.
    weekly.SetActive(false);
    achievements.SetActive(false);
}

void AddTabs(UITask& screen, UISpawnCollectItem& flyIns, Parent panel) {
    // Three tabs have two gaps between them: 2 * 12 + 272 + 290 + 390 = 976. That is exactly the
    // popup's 1024 less a rim of 24 on each side, so a wider tab needs room taken from another.
    float width = 2 * TabSpacing;
    for (const ListTab& tab : Tabs) width += tab.width;
    auto& row = AddRow(panel, "Tabs", TopCenter(TabsTop, width, TabHeight), TabSpacing);
    row.Object().Add<ToggleGroup>();
    const TabParts daily = AddListTab(row, Tabs[0]);
    const TabParts weekly = AddListTab(row, Tabs[1]);
    const TabParts achievements = AddListTab(row, Tabs[2]);
    screen.toggleDaily = daily.toggle;
    screen.toggleWeekly = weekly.toggle;
    screen.toggleAchievement = achievements.toggle;
    screen.dailyNofication = daily.dot;
    screen.weeklyNotification = weekly.dot;
    screen.achievementNotification = achievements.dot;
    // Turns the daily switch on without raising its change event, since this is the starting state
    // and not a choice by the player.
    daily.toggle.SetIsOnWithoutNotify(true);
    flyIns.weeklyStarRectTransform = weekly.icon.Object();
}

}  // namespace

void AddQuestsScreen(SceneObject& campaignPage, const TopBar& top, UISpawnCollectItem& flyIns) {
    SceneObject& canvas = CreateCanvas("Quests", order::Popup);
    // UITask goes on the canvas and not on the popup's root, so it stays active while the popup is
    // hidden and can still answer the opening button.
    auto& screen = canvas.Add<UITask>();
    const Popup popup = AddTallMenuPopup(canvas, "QuestsPopup", top, PopupWidth, "QUESTS");
    screen.uiContent = popup.root;
    screen.btnClose = popup.close;
    AddTabs(screen, flyIns, popup.panel);
    AddLists(screen, popup.panel);
    popup.root.SetActive(false);

    // The button is optional: without one on the campaign page, the screen is still built but gets
    // no opener here.
    if (const auto open = campaignPage.FindDescendant("BtnQuests")) {
        open->Get<Button>()->OnClick.Add(&screen, &UITask::LoadUI);
    }
}

}  // namespace game
