#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game_data/config/config_wave_spawn_enemy_record.h"
#include "game_data/player/custom_item_reward.h"

/// Decodes the cells that hold JSON. Member names match in any letter case, unknown members are
/// ignored and absent ones keep their defaults. An empty cell, or `null`, gives nothing; a
/// malformed one throws, which ends the table's post-load step.
namespace game {

/// Wave numbers as they are written, in the cell's order, each with its rewards.
using RewardsByWave = std::vector<std::pair<std::string, std::vector<CustomItemReward>>>;

std::optional<CustomItemReward> ParseRewardCell(std::string_view cell);
std::optional<std::vector<CustomItemReward>> ParseRewardListCell(std::string_view cell);
std::optional<RewardsByWave> ParseRewardsByWaveCell(std::string_view cell);
std::optional<std::vector<ConfigWaveSpawnEnemyRecord>> ParseSpawnListCell(std::string_view cell);

}  // namespace game
