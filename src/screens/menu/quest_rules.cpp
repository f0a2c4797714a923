/*
 * Orders quests, pays out quest and milestone rewards, and plans how the experience bar moves.
 * Both claims record the claim before they credit anything, and that record makes a second attempt
 * pay nothing. PlanExpShow changes no player data: it works from the experience held before the
 * gain, so it has to be given the values from before the credit.
 */
#include "screens/menu/quest_rules.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "foundation/helpers/saturating.h"
#include "game_data/config/config_account_level.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/client_data_player.h"

namespace game {

namespace {

/// The bar divides by it.
int Needed(const ConfigAccountLevelRecord& row) {
    return std::max(row.exp, 1);
}

}  // namespace

bool CanClaim(const Quest& quest) {
    return quest.isCompleted && !quest.rewardClaimed;
}

std::vector<Quest> OrderQuests(std::vector<Quest> quests) {
    const auto keys = [](const Quest& quest) {
        // False sorts before true: a claimable quest gives (false, true, false), one under way
        // (true, false, false) and a claimed one (true, true, true).
        return std::tuple(!CanClaim(quest), quest.isCompleted, quest.rewardClaimed);
    };
    std::ranges::stable_sort(quests,
                             [&](const Quest& a, const Quest& b) { return keys(a) < keys(b); });
    return quests;
}

std::string QuestClaimToast(const std::vector<CustomItemReward>& rewards) {
    std::vector<std::string> entries;
    for (const CustomItemReward& reward : rewards) {
        entries.push_back(fmt::format("{0}<sprite name={1}>", reward.quantity, reward.itemId));
    }
    return fmt::format("Claimed reward: {}", fmt::join(entries, "   "));
}

bool ClaimQuest(ClientDataPlayer& player, const Quest& quest, std::map<int, bool>& claimed) {
    // A quest without an entry gets one here, set to false. The reference points into the map, so
    // setting it below records the claim.
    bool& mark = claimed[quest.id];
    if (mark) return false;
    mark = true;
    player.ClaimRewards(quest.rewards);
    return true;
}

bool CanClaimMilestone(const KeyActivity& activity, int stage) {
    // A stage without an entry counts as unclaimed.
    const auto claimed = activity.questWeeklyStarClaimed.find(stage);
    const bool done = claimed != activity.questWeeklyStarClaimed.end() && claimed->second;
    return activity.questWeeklyStar.contains(stage) && activity.currentWeeklyStar >= stage && !done;
}

std::optional<CustomItemReward> ClaimMilestone(ClientDataPlayer& player, int stage) {
    KeyActivity& activity = player.Data.KeyActivity;
    if (!CanClaimMilestone(activity, stage)) return std::nullopt;
    // The check above has made sure that the stage exists, so `at` cannot throw.
    const CustomItemReward reward = activity.questWeeklyStar.at(stage);
    activity.questWeeklyStarClaimed[stage] = true;
    player.ClaimReward(reward);
    player.SaveData();
    return reward;
}

std::string MilestoneClaimToast(const CustomItemReward& reward) {
    return fmt::format("Claimed reward: <sprite name={0}>  {1}", reward.itemId, reward.quantity);
}

std::optional<ExpShow> PlanExpShow(int exp, int gained, int level) {
    const auto& levels = GameConfigManager::ConfigAccountLevel();
    const auto* row = levels.GetRecordByLevel(level);
    if (!row) return std::nullopt;
    // With 80 held, 50 gained and 100 needed, the total is 130: the bar runs from 80 to 100, then
    // from 0 to 30 in the next level. A total of exactly 100 also finishes the level, and its
    // second fill runs from 0 to 0.
    const int total = SaturatingAdd(exp, gained);
    if (total < row->exp) return ExpShow{.fill = {exp, total, Needed(*row)}};

    const auto* next = levels.GetRecordByLevel(level + 1);
    // When the table has no next level, a gain that finishes this one gets no show at all.
    if (!next) return std::nullopt;
    // The remainder is not cut to what the next level needs, so `to` may exceed `needed` in the
    // second fill.
    return ExpShow{.fill = {exp, row->exp, Needed(*row)},
                   .nextFill = ExpFill{0, total - row->exp, Needed(*next)},
                   .nextLevel = level + 1};
}

}  // namespace game
