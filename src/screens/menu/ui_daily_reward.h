#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/lists/ui_common_comp.h"
#include "game_data/player/custom_item_reward.h"
#include "screens/menu/daily_reward_rules.h"

namespace game {

/// The parts of a day card's `UICommonComp`, by list.
namespace DayCardSlot {
enum Images { RewardIcon, Today, ClaimedMark };
enum Texts { Amount };
enum Buttons { Card };
}  // namespace DayCardSlot

/// The main menu's seven-day reward for coming back: one claim a local calendar day, each of the
/// next day of the table, after the seventh the first again. A missed day neither resets nor skips
/// the count. The reward is credited as it is claimed; its popup and its flying icons follow.
///
/// The claim time and the day live in the preferences, "LastDailyRewardClaim" as the claim's ticks
/// in decimal and "CurrentDailyRewardDay". Keep the component on an object that stays active,
/// apart from `uiContent`: every frame it keeps the campaign's red dot and the countdown current.
/// L forgets the stored claim and day, from the next opening on.
class UIDailyReward : public engine::Component {
public:
    static constexpr int DAYS_IN_WEEK = DaysInWeek;

    engine::Ref<engine::SceneObject> uiContent;
    /// Shown while nothing can be claimed, with its countdown.
    engine::Ref<engine::SceneObject> uiNextReward;
    engine::Ref<engine::Label> txtNextReward;
    /// Shown only while a claim can be made.
    engine::Ref<engine::Button> btnClaim;
    /// While a claim can be made, both of these claim before they close the screen.
    engine::Ref<engine::Button> btnDimmed;
    engine::Ref<engine::Button> btnClose;
    /// Card i shows row i of the table.
    std::vector<engine::Ref<UICommonComp>> listDayCards;

    /// Local time.
    engine::DateTime lastClaimTime;
    /// The day of the table whose reward is claimed next, 1 to 7.
    int currentDay = 1;
    /// The answer of the last `CheckDailyStatus`.
    bool canClaim = false;

    void LoadUI();
    void HideUI();
    /// The claim of the card of `day`. Refused, with a toast, for an earlier or a later day, and
    /// before the next midnight.
    void ClaimDailyReward(const std::optional<CustomItemReward>& reward, int day);

    void LoadPlayerData();
    void SavePlayerData();
    void CheckDailyStatus();
    bool CanClaimReward();
    bool HasClaimedToday();
    static engine::DateTime GetNextClaimDate(engine::DateTime time);
    /// Zero while a claim can be made.
    engine::TimeSpan GetTimeUntilNextClaim();
    std::string GetTimeUntilNextRewardFormatted();

    void UpdateNextRewardTimer();
    void UpdateDailyNotification();

private:
    void OnStart() override;
    void OnUpdate() override;

    void Bind(engine::Button& button, const std::optional<CustomItemReward>& reward, int day);
    void ShowFlyIn(const CustomItemReward& reward);
};

}  // namespace game
