/*
 * Works out what a wave spawns and what a defeat pays. Both start from configuration records,
 * which are read and left unchanged, and quantities are kept within the range of an int by
 * saturating.
 */
#include "battle/flow/battle_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "foundation/helpers/saturating.h"
#include "game_data/config/config_chapter.h"
#include "game_data/config/config_chapter_wave.h"
#include "game_data/player/item_reward_type.h"

namespace game {
namespace {

constexpr int MaxRolledCount = 1000;
constexpr int GemsPerWave = 10;

int DefeatExp(int fullExp, int wave, int waveCount, float share) {
    // Without waves there is no progress to divide by. Otherwise the result is rounded down: 150
    // points at a share of 0.5, lost at wave 1 of 4, give 0.25 * 75 = 18.75, so 18.
    if (waveCount <= 0) return 0;
    const float progress = static_cast<float>(wave) / static_cast<float>(waveCount);
    const float exp = std::floor(progress * (share * static_cast<float>(fullExp)));
    return SaturateToInt(std::llround(exp));
}

}  // namespace

std::vector<ConfigWaveSpawnEnemyRecord> RollWave(const ConfigChapterWaveRecord& wave) {
    if (!wave.Enemies) return {};
    std::vector<ConfigWaveSpawnEnemyRecord> groups = *wave.Enemies;
    for (ConfigWaveSpawnEnemyRecord& group : groups) {
        // A group without a random part keeps its configured number, and the cap below does not
        // apply to it.
        if (group.randomrate < 1) continue;
        const int extra = engine::Random().Range(0, group.randomrate);
        // 990 with an extra 20 stops at 1000, and a negative sum becomes 0, which drops the group
        // below.
        group.num = std::clamp(SaturatingAdd(group.num, extra), 0, MaxRolledCount);
    }
    std::erase_if(groups, [](const auto& group) { return group.num < 1; });
    return groups;
}

std::vector<CustomItemReward> DefeatRewards(const ConfigChapterRecord& chapter, int wave,
                                            int waveCount, float expShare) {
    std::vector<CustomItemReward> rewards;
    if (!chapter.ListRewards) return rewards;
    // The chapter's list decides which kinds are paid. Its quantity counts only for `EXP`, and an
    // id that fits no branch is left out.
    for (const CustomItemReward& full : *chapter.ListRewards) {
        const std::string& id = full.itemId;
        if (id == "EXP") {
            rewards.push_back({id, DefeatExp(full.quantity, wave, waveCount, expShare)});
        } else if (id == "GE") {
            // Multiplied in 64 bits, so that a huge wave saturates instead of overflowing; wave 7
            // pays 70.
            rewards.push_back({id, SaturateToInt(std::int64_t{wave} * GemsPerWave)});
        } else if (id == "SP" || id.find("shard") != std::string::npos) {
            rewards.push_back({id, wave});
        }
    }
    return rewards;
}

void AddLuckyShards(std::vector<CustomItemReward>& rewards, int wave) {
    if (engine::Random().Range(0, 2) == 0) return;
    // Starts at 1, so the name at index 0 is not drawn.
    const int kind = engine::Random().Range(1, static_cast<int>(ItemRewardTypeNames.size()));
    rewards.push_back({std::string(ItemRewardTypeNames[kind]), wave});
}

}  // namespace game
