/*
 * Builds the popup with a week of day cards in two rows and, below them, a claim button and a
 * countdown. Each card is a pressable with a UICommonComp that lists its pictures, text and button
 * by position, and UIDailyReward keeps the cards in day order. The whole popup is closed once it
 * is filled, and the daily button on the campaign page is then wired to open it, so that page has
 * to be built first.
 */
#include "content/scenes/daily_reward_screen.h"

#include <fmt/core.h>

#include "content/scenes/menu_popup.h"
#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "screens/menu/ui_daily_reward.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

constexpr Vec2 PopupSize{980, 1010};
constexpr Vec2 CardSize{208, 300};
// Four cards take 4 * 208 + 3 * 14 = 874 of the 920 that a row has.
constexpr float CardSpacing = 14;
// The cards end at 116 + 300 + 28 + 300 = 744, and the claim button begins at 1010 - 56 - 150 =
// 804.
constexpr float WeekTop = 116;
/// The first row holds four days, the second the other three.
constexpr int FirstRowDays = 4;
constexpr Vec2 ClaimSize{460, 150};
constexpr float ClaimBottom = 56;
// How far the outline stands out around the card. It has to stay below the spacing of 14, or it
// would touch the next card.
constexpr float TodayRing = 8;

/// A card of one day: the reward in the window, its amount in the foot.
UICommonComp& AddDayCard(Parent row, int day) {
    const Pressable press =
        AddPressable(row, fmt::format("Day{}", day), Sized(CardSize.x, CardSize.y));
    auto& slot = press.button.Object().Add<UICommonComp>();
    const bool last = day == UIDailyReward::DAYS_IN_WEEK;
    const Card card = AddCard(press.face, "Card", Stretched(), last ? Hue::Gold : Hue::Blue, "",
                              fmt::format("DAY {}", day));
    Label& amount = AddText(card.foot, "Amount", Stretched(), "", text::Counter.Golden());
    Image& today =
        AddPicture(press.face, "Today", Stretched(-TodayRing), "outline", palette::Brass);
    AddTag(today, "TodayTag", TopCenter(-20, 150, 48), "TODAY");

    Image& claimed = AddPicture(card.body, "Claimed", Stretched(), "rounded", palette::Veil);
    AddIcon(claimed, "Check", Centered(120, 120), "icon_check");
    // Both marks start hidden, so a fresh card shows neither state.
    today.Object().SetActive(false);
    claimed.Object().SetActive(false);

    // In the order of `DayCardSlot`.
    slot.listImg = {card.picture, today, claimed};
    slot.listText = {amount};
    slot.listButton = {press.button};
    return slot;
}

void AddCards(UIDailyReward& screen, Parent panel) {
    const float rowWidth = PopupSize.x - 60;
    auto& first = AddRow(panel, "FirstDays", TopCenter(WeekTop, rowWidth, CardSize.y), CardSpacing);
    auto& second = AddRow(panel, "LastDays",
                          TopCenter(WeekTop + CardSize.y + CardSpacing * 2, rowWidth, CardSize.y),
                          CardSpacing);
    // Days count from 1 but the list from 0, so day 5 opens the second row and is entry 4 of the
    // list.
    for (int day = 1; day <= UIDailyReward::DAYS_IN_WEEK; ++day) {
        screen.listDayCards.push_back(AddDayCard(day <= FirstRowDays ? first : second, day));
    }
}

void AddFooter(UIDailyReward& screen, Parent panel) {
    const Place footer = BottomCenter(ClaimBottom, ClaimSize.x, ClaimSize.y);
    screen.btnClaim = AddButton(panel, "BtnClaim", footer, Hue::Green, "CLAIM").button;
    // Takes the same spot as the claim button, so the two would overlap if both were shown.
    SceneObject& next = AddGroup(panel, "NextReward", BottomCenter(ClaimBottom, 720, ClaimSize.y));
    screen.uiNextReward = next;
    screen.txtNextReward = AddCounter(next, "Countdown", Centered(660, 76), "icon_clock").label;
}

}  // namespace

void AddDailyRewardScreen(SceneObject& campaignPage, const TopBar& top) {
    SceneObject& canvas = CreateCanvas("DailyReward", order::Popup);
    auto& screen = canvas.Add<UIDailyReward>();
    const Popup popup = AddMenuPopup(canvas, "DailyRewardPopup", top, PopupSize, "DAILY REWARD");
    screen.uiContent = popup.root;
    screen.btnClose = popup.close;
    // Gives the dimmer a button of its own, so that a tap beside the popup can be handled too.
    screen.btnDimmed = popup.dimmer.Object().Add<Button>();
    AddCards(screen, popup.panel);
    AddFooter(screen, popup.panel);
    popup.root.SetActive(false);

    // Found by its object name, which must match the one that the campaign page gives it. Without
    // a match nothing is wired, and no error is raised here.
    if (const auto open = campaignPage.FindDescendant("BtnDaily")) {
        open->Get<Button>()->OnClick.Add(&screen, &UIDailyReward::LoadUI);
    }
}

}  // namespace game
