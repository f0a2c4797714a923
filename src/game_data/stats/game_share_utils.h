#pragma once

#include <string_view>

#include "game_data/player/item_reward_type.h"
#include "game_data/stats/bonus_attribute.h"

namespace game::GameShareUtils {

/// `NONE` for an unknown key. Letter case matters.
TypeStatAttribute ParseCustomDataToTypeStatAttr(std::string_view key);
/// True for the item ids of gems, gold and skill points.
bool IsItemCurrency(std::string_view itemId);
/// Any turret's shard, each as likely as the others.
ItemRewardType GetRandomItemShardReward();

}  // namespace game::GameShareUtils
