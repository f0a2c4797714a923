#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game_data/player/player_currency.h"
#include "game_data/player/player_data.h"
#include "game_data/player/player_inventory.h"

namespace game {

/// How the player appears to others.
struct PlayerProfile {
    std::string displayName;
    std::string avatar = "rank1";

    bool operator==(const PlayerProfile&) const = default;
};

/// The player's place in the campaign, and the account level.
struct PlayerStatistics {
    /// Loading holds chapters, waves and the account level to this, so sums with them are safe.
    static constexpr int MaxProgress = 1'000'000;

    /// The current chapter.
    int LevelMap = 1;
    int Wave = 1;
    /// The furthest wave reached in the current chapter.
    int LongestWave = 1;
    int GameCoin = 0;
    std::int64_t ExpBattle = 0;
    int LevelBattle = 0;
    int Level = 1;
    /// Gathered towards the next level.
    int Exp = 0;
    /// 1 once the free change of name is used up.
    int changedName = 0;

    bool operator==(const PlayerStatistics&) const = default;
};

/// The player's whole progress; the live one is `GameDataManager::PlayerMe()`. Whoever changes a
/// field calls `SaveData`. The operations here save by themselves, and their sums saturate.
struct ClientDataPlayer {
    std::string PlayerId;
    PlayerProfile Profile;
    PlayerStatistics Statistic;
    PlayerCurrency Currency;
    PlayerData Data;
    PlayerInventory Inventory;

    /// Replaces the stored record. It costs one copy: the text is made and written in the
    /// background.
    void SaveData() const;

    /// Credits "GO", "GE", "SP", "star", "EXP", or "shard_" and a turret's template name. Any other
    /// id credits nothing.
    void ClaimReward(const CustomItemReward& reward);
    void ClaimRewards(const std::vector<CustomItemReward>& rewards);

    /// Moves on to the next wave. True when that is the first of a new chapter.
    bool IncreaseWave();
    /// Also counts for the quests.
    void IncreaseGoldBattle(int amount);
    /// The caller checks that the player can pay.
    void DecreaseGoldBattle(int amount);

    bool operator==(const ClientDataPlayer&) const = default;
};

}  // namespace game
