#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game_data/player/custom_item_reward.h"

namespace game {

struct ClientDataPlayer;

/// The zombie kinds that the campaign preview tries in turn: bosses first, and within each group
/// the kinds already announced to the player first. Otherwise the chapter's order stands. Each kind
/// comes once.
std::vector<std::string> OrderPreviewEnemies(const std::vector<std::string>& chapterUnits,
                                             const std::set<std::string, std::less<>>& notified);

/// "rewards:" and four spaces, then "{quantity} <sprite name={itemId}>" for each reward, two
/// spaces apart.
std::string RewardLine(const std::vector<CustomItemReward>& rewards);

/// What lights the garage's red dot: the first turret, then the first unlocked special piece, that
/// the player can upgrade now, as the line that the log gets. Nothing when there is none.
std::optional<std::string> FindGarageUpgrade(const ClientDataPlayer& player);

/// What lights the skill tree's red dot: the first node that the player can buy now, as the line
/// that the log gets. Nothing when there is none.
std::optional<std::string> FindSkillToUnlock(const ClientDataPlayer& player);

}  // namespace game
