/*
 * Runs the daily claim from two stored values, the time of the last claim and the day to claim
 * next. Whether a claim is open is worked out from the clock whenever it is asked, not stored.
 * Opening the screen reads both values and rebinds the buttons and day cards. A claim pays, stores
 * the new state, redraws the screen and then shows the popup and flying icons. Each frame
 * refreshes the countdown and the campaign's notification.
 */
#include "screens/menu/ui_daily_reward.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/input.h"
#include "engine/core/wall_clock.h"
#include "engine/storage/storage.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/config/config_daily_reward.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/constants/game_sounds.h"
#include "game_data/player/game_data_manager.h"
#include "screens/kit/icons.h"
#include "screens/kit/optional_widgets.h"
#include "screens/kit/reward_claim_popup.h"
#include "screens/kit/ui_floating_text.h"
#include "screens/kit/ui_spawn_collect_item.h"
#include "screens/menu/daily_reward_rules.h"
#include "screens/menu/ui_campaign.h"

namespace game {

using namespace engine;
using optional_widgets::Show;

namespace {

constexpr std::string_view ClaimKey = "LastDailyRewardClaim";
constexpr std::string_view DayKey = "CurrentDailyRewardDay";
constexpr int FlyInIcons = 8;
/// The reward popup's own delay.
constexpr float PopupCloseDelay = -1;

/// The claim is kept in the save, beside the currencies that it pays, so that the two are always
/// written together: were the mark to be lost and the reward kept, a restart would pay it again.
/// The preferences keep a copy, from which players of earlier versions go on.
nlohmann::json SavedClaim(std::string_view key) {
    const std::optional<std::string> text = Saves().Get(key);
    // Parsing without exceptions turns malformed text into a discarded value, and a missing key
    // gives null. Neither passes the type checks of the two readers below, so both cases fall back
    // to the preferences.
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

std::string ClaimText() {
    const nlohmann::json saved = SavedClaim(ClaimKey);
    return saved.is_string() ? saved.get<std::string>() : Preferences().GetText(ClaimKey);
}

int ClaimDay() {
    const nlohmann::json saved = SavedClaim(DayKey);
    return saved.is_number_integer() ? saved.get<int>() : Preferences().GetInt(DayKey, 1);
}

void ForgetClaims() {
    for (const std::string_view key : {ClaimKey, DayKey}) {
        // Both stores are cleared, because with only the save's entry gone the readers would take
        // the copy in the preferences.
        Preferences().SetText(key, "");
        Saves().Delete(key);
    }
}

}  // namespace

void UIDailyReward::OnStart() {
    LoadPlayerData();
    CheckDailyStatus();
}

void UIDailyReward::OnUpdate() {
    UpdateNextRewardTimer();
    UpdateDailyNotification();
    if (Input::KeyDown(Key::L)) ForgetClaims();
}

void UIDailyReward::LoadPlayerData() {
    lastClaimTime = ReadClaimTime(ClaimText(), WallClock::Now());
    currentDay = ReadRewardDay(ClaimDay());
}

void UIDailyReward::SavePlayerData() {
    const std::string claimed = WriteClaimTime(lastClaimTime);
    // The save holds JSON. dump() puts the claim's ticks in quotes, so that they read back as a
    // string; as a bare number ClaimText would pass them over. The day in plain decimals is
    // already a JSON integer.
    Saves().Set(ClaimKey, nlohmann::json(claimed).dump());
    Saves().Set(DayKey, std::to_string(currentDay));
    Preferences().SetText(ClaimKey, claimed);
    Preferences().SetInt(DayKey, currentDay);
    Saves().Flush();
    Preferences().Flush();
}

void UIDailyReward::CheckDailyStatus() {
    canClaim = CanClaimDailyReward(lastClaimTime, WallClock::Now());
}

bool UIDailyReward::CanClaimReward() {
    // The clock is read on each call, so canClaim can turn true while the component runs, without
    // loading the stored values again.
    CheckDailyStatus();
    return canClaim;
}

bool UIDailyReward::HasClaimedToday() {
    return !CanClaimReward();
}

DateTime UIDailyReward::GetNextClaimDate(DateTime time) {
    return game::GetNextClaimDate(time);
}

TimeSpan UIDailyReward::GetTimeUntilNextClaim() {
    if (CanClaimReward()) return TimeSpan::zero();
    // The time that really passes, also when the clocks change in between.
    return GetNextClaimDate(lastClaimTime).ToUtc() - WallClock::UtcNow();
}

std::string UIDailyReward::GetTimeUntilNextRewardFormatted() {
    return FormatTimeLeft(GetTimeUntilNextClaim());
}

void UIDailyReward::UpdateNextRewardTimer() {
    if (CanClaimReward() || !txtNextReward) return;
    // The clock is read again here, so the claim may have opened since the check above. A wait of
    // zero or less is not written to the label.
    if (GetTimeUntilNextClaim() <= TimeSpan::zero()) return;
    txtNextReward->SetText("Next reward in <color=green>" + GetTimeUntilNextRewardFormatted());
}

void UIDailyReward::UpdateDailyNotification() {
    if (UICampaign::IsInstanceValid())
        UICampaign::Instance()->UpdateDailyNotification(CanClaimReward());
}

void UIDailyReward::LoadUI() {
    Show(uiContent, true);
    LoadPlayerData();
    // The handlers of an earlier opening still carry that day's reward and would pile up with the
    // ones bound below.
    for (const Ref<Button>& button : {btnDimmed, btnClaim, btnClose}) {
        if (button) button->OnClick.Clear();
    }
    const bool claimable = CanClaimReward();
    const auto& rows = GameConfigManager::ConfigDailyReward().GetAllDailyReward();
    for (size_t i = 0; i < listDayCards.size(); ++i) {
        UICommonComp& card = *listDayCards[i];
        if (i >= rows.size()) {
            card.Object().SetActive(false);
            continue;
        }
        const std::optional<CustomItemReward>& reward = rows[i].Reward;
        const int day = rows[i].day;
        card.Object().SetActive(true);
        card.listImg.at(DayCardSlot::RewardIcon)->sprite =
            reward ? RewardIcon(reward->itemId) : nullptr;
        card.listText.at(DayCardSlot::Amount)
            ->SetText(reward ? fmt::format("x{}", reward->quantity) : "");
        // Suppose currentDay is 3 and a claim is open: card 3 is today's, and cards 1 and 2 bear
        // the claimed mark. Once day 3 is claimed, currentDay is 4, so card 3 gets the mark and
        // card 4 shows neither sign until the next claim opens.
        const bool today = day == currentDay && claimable;
        card.listImg.at(DayCardSlot::Today)->Object().SetActive(today);
        card.listImg.at(DayCardSlot::ClaimedMark)->Object().SetActive(!today && day < currentDay);
        if (today) {
            for (const Ref<Button>& button : {btnClaim, btnDimmed, btnClose}) {
                if (button) Bind(*button, reward, day);
            }
        }
        // Cards of other days are bound too: their press reaches ClaimDailyReward, which answers
        // with a toast.
        Button& press = *card.listButton.at(DayCardSlot::Card);
        press.OnClick.Clear();
        Bind(press, reward, day);
    }
    Show(uiNextReward, !claimable);
    if (btnClaim) btnClaim->Object().SetActive(claimable);
    // btnClaim gets no closing handler, so a claim through it leaves the screen open. These two
    // close it whether or not a claim was bound to them above.
    for (const Ref<Button>& button : {btnDimmed, btnClose}) {
        if (button) button->OnClick.Add(this, &UIDailyReward::HideUI);
    }
}

void UIDailyReward::Bind(Button& button, const std::optional<CustomItemReward>& reward, int day) {
    // The handler holds its own copies of the reward and the day. The day is compared with
    // currentDay at the press, not when the card was drawn.
    button.OnClick.Add(this, [this, reward, day] { ClaimDailyReward(reward, day); });
}

void UIDailyReward::HideUI() {
    Show(uiContent, false);
}

void UIDailyReward::ClaimDailyReward(const std::optional<CustomItemReward>& reward, int day) {
    // With currentDay 4, day 3 stops here as already claimed, and day 5 stops at the next line as
    // too early. Day 4 passes only if the clock allows it.
    if (day < currentDay) return ShowToast("You already claimed this reward.");
    if (day != currentDay || !CanClaimReward()) return ShowToast("Cannot claim reward yet.");
    if (!reward) return LogError("Reward is null.");

    PlaySfx(GameSFX::COLLECT_COIN);
    lastClaimTime = WallClock::Now();
    const Sprite* sprite = RewardIcon(reward->itemId);
    const std::string name = DailyRewardName(reward->itemId);
    currentDay = NextRewardDay(currentDay);
    // Credited with the claim, so that quitting during the show loses nothing.
    GameDataManager::PlayerMe().ClaimReward(*reward);
    // Has to come after the new time and day are set, since it stores both, and before LoadUI,
    // which reads them back from storage and would otherwise restore the old day.
    SavePlayerData();
    CheckDailyStatus();
    LoadUI();
    if (RewardClaimPopup::IsInstanceValid()) {
        RewardClaimPopup::Instance()->ShowRewardPopup(
            sprite, reward->quantity, name, [this, shown = *reward] { ShowFlyIn(shown); },
            PopupCloseDelay);
    } else {
        ShowFlyIn(*reward);
    }
    LogInfo("Daily reward claimed successfully! Now at day {0}", currentDay);
}

// Only a show: the reward is already credited, so a missing spawner or an id that matches no
// branch costs the player nothing. Shards match by "shard_" anywhere in the id, the other two by
// the whole id.
void UIDailyReward::ShowFlyIn(const CustomItemReward& reward) {
    if (!UISpawnCollectItem::IsInstanceValid()) return;
    UISpawnCollectItem& flyIns = *UISpawnCollectItem::Instance();
    const auto from = flyIns.EmptyCenterRectTransform;
    const int amount = reward.quantity;
    if (reward.itemId == "GE") {
        flyIns.SpawnCollectGem(amount, from, flyIns.gemRectTransform, FlyInIcons);
    } else if (reward.itemId == "SP") {
        flyIns.SpawnCollectSkillPoint(amount, from, flyIns.skillPointRectTransform, FlyInIcons);
    } else if (reward.itemId.find("shard_") != std::string::npos) {
        flyIns.SpawnCollectShard(amount, from, flyIns.shardsRectTransform, FlyInIcons);
    }
}

}  // namespace game
