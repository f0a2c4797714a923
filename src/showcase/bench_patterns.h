#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

/// Where the staging bench puts what it spawns, and which names it chooses from. Plain rules.
namespace game {

/// The turrets' template names, in table order, each once.
std::vector<std::string> TurretNames();
/// The zombies' template names, in table order, each once; `bosses` picks those with "_boss" in
/// the name, or those without.
std::vector<std::string> CreepNames(bool bosses);
/// Every zombie's template name, bosses included.
std::vector<std::string> AllCreepNames();

/// A line of `count` bosses, 4 apart and centred on the spawn point; one at least.
std::vector<engine::Vec3> BossLineOffsets(int count);

struct ArmyPlace {
    engine::Vec3 offset;
    /// How far it walks ahead.
    float march = 0;
};

/// A grid of `rows` by `cols`, 3 apart and centred on the spawn point, row by row. Each row walks
/// 3 further than the one before it.
std::vector<ArmyPlace> ArmyPlaces(int rows, int cols);

/// 3 wraps to 1.
int NextTier(int tier);

}  // namespace game
