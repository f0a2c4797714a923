/*
 * Clamps the numbers of a player record in place. KeepWithinLimits picks the range for each
 * statistic and stat bonus, and hands the inventory lists and the unfinished battle to Limit
 * overloads that go through their parts. Currency totals are not touched.
 */
#include "game_data/player/player_limits.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

constexpr int MaxProgress = PlayerStatistics::MaxProgress;
constexpr int MaxItemLevel = 9999;
constexpr int NoMaximum = std::numeric_limits<int>::max();
constexpr float MaxCoordinate = 1e6f;

void Limit(int& value, int low, int high) {
    value = std::clamp(value, low, high);
}

void Limit(ItemInventoryData& item, std::string_view key, int low, int high) {
    // With `low` as the default, a missing key or a text that does not parse counts as in range
    // and is not written. A level of "-4" becomes "1".
    const int value = ItemInstanceExtend::GetInt(&item, key, low);
    const int limited = std::clamp(value, low, high);
    if (limited != value) ItemInstanceExtend::SetInt(item, key, limited);
}

void Limit(std::vector<ItemInventoryData>& items) {
    for (ItemInventoryData& item : items) {
        Limit(item, ItemHero::KEY_LEVEL, 1, MaxItemLevel);
        Limit(item, ItemHero::KEY_TIER, 1, MaxItemLevel);
        // Without a real maximum, only a negative count changes.
        Limit(item, ItemHero::KEY_SHARDS, 0, NoMaximum);
    }
}

void Limit(std::vector<DataPipeBattle::PipeData>& pieces) {
    for (DataPipeBattle::PipeData& piece : pieces) {
        // Works on each component separately, so one far-off coordinate does not disturb the
        // others.
        piece.pos = glm::clamp(piece.pos, -MaxCoordinate, MaxCoordinate);
        piece.rot = glm::clamp(piece.rot, -MaxCoordinate, MaxCoordinate);
        Limit(piece.level, 1, MaxItemLevel);
    }
}

void Limit(KeyBattle& battle) {
    DataPipeBattle& board = battle.lastbattleData;
    // A board that holds something has chapter and wave raised to at least 1, while an empty one
    // may stay at 0.
    const int first = board.IsNullOrEmpty() ? 0 : 1;
    Limit(board.chapter, first, MaxProgress);
    Limit(board.wave, first, MaxProgress);
    Limit(board.currentRoll, 0, MaxProgress);
    Limit(board.pipeSetupData);
    Limit(board.pipeOnCreate);
    Limit(battle.lastHP, 0, MaxProgress);
}

}  // namespace

void KeepWithinLimits(ClientDataPlayer& player) {
    PlayerStatistics& statistic = player.Statistic;
    Limit(statistic.LevelMap, 1, MaxProgress);
    Limit(statistic.Wave, 1, MaxProgress);
    Limit(statistic.LongestWave, 1, MaxProgress);
    Limit(statistic.Level, 1, MaxProgress);
    Limit(statistic.Exp, 0, NoMaximum);
    Limit(player.Inventory.listHeroes);
    Limit(player.Inventory.listItems);
    Limit(player.Data.KeyBattle);
    // `auto&` reaches the map's own values; a copy would leave the record unclamped.
    for (auto& [stat, bonus] : player.Data.KeySkillTree.totalSkillPoints)
        Limit(bonus, 0, MaxProgress);
}

}  // namespace game
