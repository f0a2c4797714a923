#pragma once

#include <array>
#include <string_view>

namespace game {

/// The shard rewards, one for each turret.
enum class ItemRewardType {
    NONE,
    shard_gatling_turret,
    shard_canon_turret,
    shard_laser_turret,
    shard_flame_turret,
    shard_tesla_turret,
    shard_missile_turret,
    shard_sniper_turret,
    shard_shotgun_turret,
};

/// By value. All but the first are the item ids of the rewards.
inline constexpr std::array<std::string_view, 9> ItemRewardTypeNames = {
    "NONE",
    "shard_gatling_turret",
    "shard_canon_turret",
    "shard_laser_turret",
    "shard_flame_turret",
    "shard_tesla_turret",
    "shard_missile_turret",
    "shard_sniper_turret",
    "shard_shotgun_turret",
};

constexpr std::string_view ToString(ItemRewardType type) {
    return ItemRewardTypeNames.at(static_cast<size_t>(type));
}

}  // namespace game
