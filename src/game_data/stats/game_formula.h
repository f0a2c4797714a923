#pragma once

#include "game_data/stats/base_attribute.h"

namespace game {

struct ConfigEnemyRecord;
struct ConfigHeroRecord;

/// How units grow with their level, and what upgrades cost. All results saturate.
namespace GameFormula {

/// The share of its level-1 hit points and attack that a unit gains per level.
inline constexpr float LevelStatsFactor = 0.1f;

/// Grows `stats` in place to `level` and returns it. Hit points and attack are rounded half to
/// even; the radius does not grow but is rounded likewise, at every level.
BaseAttribute& GetHeroBaseUpStats(BaseAttribute& stats, int level);
BaseAttribute GetHeroBaseUpStats(const ConfigHeroRecord& turret, int level);
BaseAttribute GetEnemyBaseUpStats(const ConfigEnemyRecord& zombie, int level);

// Below, `level` is the current level of what is upgraded.

/// Gold.
int GetCostUpgradeTurret(int level);
/// Gold.
int GetCostUpgradeItem(int level);
int GetShardUpgradeHero(int level);
/// What the next tier requires; 0 when there is none.
int GetTierUpgrade(int level);
int GetEvolveUpgrade(int level);
int GetCostUpgradeDeploy(int level);
int GetCostUpgradeCooldown(int level);
int GetCostUpgradeArcherUnit(int level);
int GetCostUpgradeArcherStat(int level);
int GetArcherStatUpgrade(int level);
int GetCostUpgradeBaseStat(int level);
int GetBaseFortressUpgradeHP(int level);

}  // namespace GameFormula
}  // namespace game
