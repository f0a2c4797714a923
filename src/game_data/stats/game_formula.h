#pragma once

#include "game_data/stats/base_attribute.h"

namespace game {

struct ConfigEnemyRecord;
struct ConfigHeroRecord;

/// How units grow with their level, and what upgrades cost. All results saturate.
namespace GameFormula {

/// The share of its level-1 hit points and attack that a unit gains per level.
inline constexpr float LevelStatsFactor = 0.1f;
/// The radius does not grow.
inline constexpr float LevelFactorRadius = 0;
/// The share of a stat that an item gains per level.
inline constexpr float LevelItemFactor = 0.1f;
/// The share of attack, hit points and defence that one upgrade step adds.
inline constexpr float UpgradeFactorStat = 0.1f;
// Not in use.
inline constexpr float LevelFactor = 0.05f;
inline constexpr float LevelFactorATK = 0.025f;
inline constexpr float LevelFactorDEF = 0.025f;
inline constexpr float LevelFactorSpeed = 0.02f;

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

// Not in use.

/// What `GetHeroBaseUpStats` adds to hit points, attack and radius, alone.
BaseAttribute GetHeroUpUpgradeBonus(const BaseAttribute& stats, int level);
/// 3.7 per attack and defence, 0.2 per hit point, rounded up.
int GetPowerRatingBaseAttribute(const BaseAttribute& stats);
/// A tenth of `stat` per level, rounded half to even.
int GetItemUpgradeBonus(int stat, int level);
int GetCostUpgradeGear(int level);
/// A tenth of attack, hit points and defence per step. Each full hundred levels counts 6 steps.
BonusAttribute GetHeroUpStatsUpgrade(const BaseAttribute& stats, int level);

}  // namespace GameFormula
}  // namespace game
