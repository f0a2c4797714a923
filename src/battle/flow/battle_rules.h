#pragma once

#include <vector>

#include "game_data/config/config_wave_spawn_enemy_record.h"
#include "game_data/player/custom_item_reward.h"

namespace game {

struct ConfigChapterRecord;
struct ConfigChapterWaveRecord;

/// The groups of zombies for one attempt at the wave, each with its random extra count. None is
/// empty.
std::vector<ConfigWaveSpawnEnemyRecord> RollWave(const ConfigChapterWaveRecord& wave);

/// What is left of the chapter's rewards after a defeat in that wave. `expShare` is the part of the
/// experience that a defeat in the last wave pays.
std::vector<CustomItemReward> DefeatRewards(const ConfigChapterRecord& chapter, int wave,
                                            int waveCount, float expShare);

/// Every other time, adds shards of a random turret, one for each wave.
void AddLuckyShards(std::vector<CustomItemReward>& rewards, int wave);

}  // namespace game
