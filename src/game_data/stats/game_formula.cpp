/*
 * Holds the number rules for levels: how stats grow, what upgrades cost and how strong a record
 * rates. Turrets and enemies share one growth rule, which `GetHeroUpUpgradeBonus` also uses to get
 * the gain alone. Most costs are straight lines in the level, worked out by `Linear`.
 */
#include "game_data/stats/game_formula.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/math.h"
#include "foundation/helpers/saturating.h"
#include "game_data/config/config_enemy.h"
#include "game_data/config/config_hero.h"

namespace game::GameFormula {
namespace {

/// Single precision in just this order: another order moves results that lie near a half.
float Grown(float value, int level) {
    // Level 1 is the base, so it and anything below leave the value unchanged; level 3 adds two
    // steps.
    const auto steps = static_cast<float>(std::max(level, 1) - 1);
    return value * LevelStatsFactor * steps + value;
}

std::int64_t RoundToInt64(float value) {
    using Limits = std::numeric_limits<std::int64_t>;
    // As a float the limit rounds up to 2^63, which no longer fits, so `>=` is needed to keep it
    // away from `llrint`.
    if (std::abs(value) >= static_cast<float>(Limits::max()))
        return value > 0 ? Limits::max() : Limits::min();
    return std::llrint(value);
}

int Linear(std::int64_t perLevel, int level, int base = 0) {
    // The 64-bit product cannot wrap for the small factors used here: 100 at level 30,000,000 is
    // cut to the largest int. The level is not raised to 1, so level 0 gives just `base`.
    return SaturateToInt(perLevel * level + base);
}

}  // namespace

// Changes `stats` in place and returns it; calling it twice grows the record twice. Defence and
// the other stats do not grow.
BaseAttribute& GetHeroBaseUpStats(BaseAttribute& stats, int level) {
    stats.maxHP = RoundToInt64(Grown(static_cast<float>(stats.maxHP), level));
    stats.atkDamage = engine::RoundToInt(Grown(static_cast<float>(stats.atkDamage), level));
    const auto steps = static_cast<float>(std::max(level, 1) - 1);
    // Rounded to a whole number even without growth: a radius of 2.6 becomes 3 at level 1.
    stats.atkRadius = std::nearbyint(stats.atkRadius + stats.atkRadius * LevelFactorRadius * steps);
    return stats;
}

BaseAttribute GetHeroBaseUpStats(const ConfigHeroRecord& turret, int level) {
    BaseAttribute stats = turret.ToBaseAttribute();
    return GetHeroBaseUpStats(stats, level);
}

BaseAttribute GetEnemyBaseUpStats(const ConfigEnemyRecord& zombie, int level) {
    BaseAttribute stats = zombie.ToBaseAttribute();
    return GetHeroBaseUpStats(stats, level);
}

int GetCostUpgradeTurret(int level) {
    return Linear(100, level);
}

int GetCostUpgradeItem(int level) {
    return Linear(100, level);
}

int GetShardUpgradeHero(int level) {
    return Linear(5, level);
}

int GetTierUpgrade(int level) {
    // Gives 5 and 10 for levels 1 and 2, and 0 for any other.
    return level == 1 || level == 2 ? 5 * level : 0;
}

int GetEvolveUpgrade(int level) {
    return Linear(10, level);
}

int GetCostUpgradeDeploy(int level) {
    // Flat up to level 2 and linear from there: 10, 10, 30, 40.
    return level < 3 ? 10 : Linear(10, level);
}

int GetCostUpgradeCooldown(int level) {
    return Linear(10, level);
}

int GetCostUpgradeArcherUnit(int level) {
    return Linear(20, level);
}

int GetCostUpgradeArcherStat(int level) {
    return Linear(10, level);
}

int GetArcherStatUpgrade(int level) {
    return Linear(5, level, 5);
}

int GetCostUpgradeBaseStat(int level) {
    return Linear(5, level);
}

int GetBaseFortressUpgradeHP(int level) {
    // Level 1 gives 100, level 2 gives 125.
    return Linear(25, level, 75);
}

BaseAttribute GetHeroUpUpgradeBonus(const BaseAttribute& stats, int level) {
    BaseAttribute grown = stats;
    GetHeroBaseUpStats(grown, level);
    BaseAttribute bonus;
    bonus.maxHP = grown.maxHP - stats.maxHP;
    bonus.atkDamage = SaturatingSubtract(grown.atkDamage, stats.atkDamage);
    // Includes the rounding of the radius, so 2.6 yields about 0.4 even at level 1.
    bonus.atkRadius = grown.atkRadius - stats.atkRadius;
    return bonus;
}

int GetPowerRatingBaseAttribute(const BaseAttribute& stats) {
    // Rounded up: 11 attack and 12 hit points make 40.7 + 2.4 = 43.1, so 44.
    return engine::CeilToInt(3.7f * static_cast<float>(stats.atkDamage) +
                             0.2f * static_cast<float>(stats.maxHP) +
                             3.7f * static_cast<float>(stats.defense));
}

int GetItemUpgradeBonus(int stat, int level) {
    // Counts the level itself, not the steps above 1, so level 1 already gives a bonus and level 0
    // gives none.
    return engine::RoundToInt(static_cast<float>(stat) * LevelItemFactor *
                              static_cast<float>(level));
}

int GetCostUpgradeGear(int) {
    return 100;
}

BonusAttribute GetHeroUpStatsUpgrade(const BaseAttribute& stats, int level) {
    // Each full hundred counts as 6 steps and the rest as one each: 203 gives 2 * 6 + 3 = 15. A
    // negative level gives none.
    const int steps = level < 0 ? 0 : level / 100 * 6 + level % 100;
    const auto share = [&](auto value) {
        return static_cast<float>(value) * UpgradeFactorStat * static_cast<float>(steps);
    };
    BonusAttribute bonus;
    bonus.bonusAtkDamage = engine::RoundToInt(share(stats.atkDamage));
    bonus.bonusMaxHP = RoundToInt64(share(stats.maxHP));
    bonus.bonusDefense = engine::RoundToInt(share(stats.defense));
    return bonus;
}

}  // namespace game::GameFormula
