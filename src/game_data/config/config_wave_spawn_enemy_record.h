#pragma once

#include <string>

namespace game {

/// One group of zombies in a wave's spawn list.
struct ConfigWaveSpawnEnemyRecord {
    /// A `prefab` of `ConfigEnemy`.
    std::string unit;
    int level = 0;
    int num = 0;
    /// Seconds between two spawns.
    float interval = 0;
    float delay = 0;
    int pos = 0;
    /// Bounds the random extra count that a battle adds to `num`. 0 or less adds none.
    int randomrate = 0;
};

}  // namespace game
