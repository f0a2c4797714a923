#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game_data/quests/quest.h"

namespace game {

struct ClientDataPlayer;
struct KeyActivity;

/// Completed and not yet claimed.
bool CanClaim(const Quest& quest);

/// Claimable quests first, then those under way, then the claimed ones. Within each group the
/// table's order stands.
std::vector<Quest> OrderQuests(std::vector<Quest> quests);

/// "Claimed reward: " and "{quantity}<sprite name={itemId}>" for each reward, three spaces apart.
std::string QuestClaimToast(const std::vector<CustomItemReward>& rewards);

/// Marks the quest claimed in `claimed`, the claim map of its list, and credits all its rewards in
/// order. A quest pays once: false, and nothing changes, when `claimed` holds it as claimed.
bool ClaimQuest(ClientDataPlayer& player, const Quest& quest, std::map<int, bool>& claimed);

/// The week's stars have reached the milestone, which is not claimed yet.
bool CanClaimMilestone(const KeyActivity& activity, int stage);

/// Marks the milestone claimed, credits its reward and saves, all at once, so that quitting right
/// after cannot lose the reward. Nothing, and no change, when it cannot be claimed.
std::optional<CustomItemReward> ClaimMilestone(ClientDataPlayer& player, int stage);

/// "Claimed reward: <sprite name={itemId}>  {quantity}".
std::string MilestoneClaimToast(const CustomItemReward& reward);

/// One fill of the experience bar: from `from` to `to` of the `needed` of a level.
struct ExpFill {
    int from = 0;
    int to = 0;
    int needed = 1;

    bool operator==(const ExpFill&) const = default;
};

/// How the top bar shows experience that a claim is about to credit. Experience that finishes the
/// level fills the bar to its end, and then fills it again from 0 in `nextLevel`; only one step is
/// shown, even when the experience finishes more levels.
struct ExpShow {
    ExpFill fill;
    std::optional<ExpFill> nextFill;
    int nextLevel = 0;

    bool operator==(const ExpShow&) const = default;
};

/// Nothing for a level that the table does not know.
std::optional<ExpShow> PlanExpShow(int exp, int gained, int level);

}  // namespace game
