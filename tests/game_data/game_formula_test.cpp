/*
 * Pins the arithmetic that grows, prices and adds up stats, above all its rounding and its limits.
 * Growth takes a BaseAttribute in place or builds one from a hero or enemy row, and most results
 * are compared as whole structs, so a change to an unrelated stat also fails. Bonuses go two
 * steps: named amounts are gathered in a BonusAttribute, and AddBonus then applies them to the
 * stats with an origin as the base for percentages.
 */
#include "game_data/stats/game_formula.h"

#include <climits>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_data/config/config_enemy.h"
#include "game_data/config/config_hero.h"
#include "game_data/stats/game_share_utils.h"

namespace game {
namespace {

using namespace GameFormula;

TEST(GameFormula, GrowthRoundsHalvesToEvenAndLeavesTheOtherStats) {
    // Each level above the first adds a tenth of the starting value: 100 at level 5 gives 140.
    // Halves go to the even neighbour, so 137.5 becomes 138 and 148.5 becomes 148. The radius does
    // not grow but is rounded at every level. Levels below 1 count as level 1; for INT_MIN a plain
    // level - 1 would overflow.
    const struct {
        int level, value, grown;
        float radius, rounded;
    } cases[] = {{5, 100, 140, 3, 3},    {2, 125, 138, 2.5f, 2}, {2, 135, 148, 3.5f, 4},
                 {1, 135, 135, 3.4f, 3}, {0, 135, 135, 3.6f, 4}, {INT_MIN, 135, 135, 0, 0}};
    for (const auto& c : cases) {
        BaseAttribute stats{
            .maxHP = c.value, .atkDamage = c.value, .defense = 7, .atkRadius = c.radius};
        const BaseAttribute expected{
            .maxHP = c.grown, .atkDamage = c.grown, .defense = 7, .atkRadius = c.rounded};
        GetHeroBaseUpStats(stats, c.level);
        EXPECT_EQ(stats, expected) << c.value << " at level " << c.level;
    }
}

TEST(GameFormula, TurretAndZombieRowsGrowAlike) {
    ConfigHeroRecord turret;
    ConfigEnemyRecord zombie;
    turret.maxHP = zombie.maxHP = 100;
    turret.atkDamage = zombie.atkDamage = 20;
    const BaseAttribute stats = GetHeroBaseUpStats(turret, 5);
    EXPECT_EQ(stats.maxHP, 140);
    EXPECT_EQ(stats.atkDamage, 28);
    EXPECT_EQ(GetEnemyBaseUpStats(zombie, 5), stats);
}

TEST(GameFormula, CostsHaveTheirSteps) {
    for (const int level : {0, 1, 2}) EXPECT_EQ(GetCostUpgradeDeploy(level), 10);
    EXPECT_EQ(GetCostUpgradeDeploy(3), 30);
    EXPECT_EQ(GetTierUpgrade(1), 5);
    EXPECT_EQ(GetTierUpgrade(2), 10);
    EXPECT_EQ(GetTierUpgrade(3), 0);
    EXPECT_EQ(GetBaseFortressUpgradeHP(1), 100);
}

TEST(GameFormula, HugeLevelsSaturate) {
    BaseAttribute stats{.maxHP = INT64_MAX / 2, .atkDamage = 1000};
    GetHeroBaseUpStats(stats, INT_MAX);
    // The argument is the object itself, already at its limits, so the sum has to saturate as well
    // as the growth.
    stats.AddAttribute(stats);
    EXPECT_EQ(stats.maxHP, INT64_MAX);
    EXPECT_EQ(stats.atkDamage, INT_MAX);
    EXPECT_EQ(GetCostUpgradeTurret(INT_MAX), INT_MAX);
}

TEST(BaseAttribute, AddingLeavesPaceAndTimingAlone) {
    BaseAttribute stats{.maxHP = 10, .atkInterval = 2, .atkRadius = 3};
    stats.AddAttribute(
        {.level = 4, .maxHP = 5, .atkInterval = 1, .atkHitDelay = 1, .atkRadius = 1});
    // Neither operand sets criticalDamage, so the 300 is the sum of two defaults. The level,
    // interval and hit delay of the added stats are ignored.
    const BaseAttribute expected{
        .maxHP = 15, .atkInterval = 2, .criticalDamage = 300, .atkRadius = 4};
    EXPECT_EQ(stats, expected);
}

TEST(GameShareUtils, StatKeysAreExactAndEveryShardCanBeDrawn) {
    EXPECT_EQ(GameShareUtils::ParseCustomDataToTypeStatAttr("ATS"), TypeStatAttribute::ATK_SPD);
    EXPECT_EQ(GameShareUtils::ParseCustomDataToTypeStatAttr("hp"), TypeStatAttribute::NONE);

    std::set<ItemRewardType> drawn;
    // With eight equally likely kinds, the chance that 500 draws miss a given one is (7/8)^500,
    // which is negligible.
    for (int i = 0; i < 500; ++i) drawn.insert(GameShareUtils::GetRandomItemShardReward());
    EXPECT_EQ(drawn.size(), 8u);
    EXPECT_FALSE(drawn.contains(ItemRewardType::NONE));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(Bonuses, AddFlatAmountsAndShareOfTheOriginTruncated) {
    const BaseAttribute origin{.maxHP = 99, .atkDamage = 10, .atkSpeed = 2, .defense = 3};
    // Keys match exactly, so hp with 50 adds nothing, and the negative DEF amount leaves defense
    // at 3.
    BonusAttribute bonus = BonusAttribute::CreateAttributeByCustomBonus(
        {{"HP", 1}, {"ATK_PERCENT", 15}, {"DEF", -4}, {"hp", 50}});
    bonus.AddBonusAttribute({{"bonusMaxHPPercent", 10.004f}, {"bonusAtkSpeed", 0.5f}});
    EXPECT_EQ(bonus.bonusMaxHPPercent, 10);
    BaseAttribute stats = origin;
    // Percentages are taken from origin and not from the running sum, and the share is cut to a
    // whole number: 99 + 1 + 9 (from 9.9) gives 109. Ten percent of the running 100 would give
    // 110.
    stats.AddBonus(bonus, origin);
    EXPECT_EQ(stats,
              (BaseAttribute{.maxHP = 109, .atkDamage = 11, .atkSpeed = 2.5f, .defense = 3}));
    EXPECT_EQ(stats.ToStringSimpleBaseStat(), "BaseStat -> HP:109, atk:11, def:3");
    EXPECT_THAT(bonus.ToString(), testing::StartsWith("bonusMaxHP:1\nbonusMaxHPPercent:10\n"));

    EXPECT_EQ(GameFormula::GetPowerRatingBaseAttribute(origin), 68);
    const BonusAttribute upgrade = GameFormula::GetHeroUpStatsUpgrade(origin, 105);
    EXPECT_EQ(upgrade.bonusAtkDamage, 11);
    EXPECT_EQ(GameFormula::GetHeroUpStatsUpgrade(origin, -1), BonusAttribute());
    // The bonus is the difference between the grown and the starting value: 137.5 rounds to 138,
    // and 138 - 125 is 13. Rounding the gain of 12.5 to even would give 12.
    EXPECT_EQ(GameFormula::GetHeroUpUpgradeBonus({.maxHP = 125, .atkRadius = 2.5f}, 2).maxHP, 13);

    // A huge factor stops at the ends of the whole numbers instead of wrapping round.
    BonusAttribute scaled;
    scaled.bonusAtkDamage = 1000;
    scaled.bonusDefense = -1000;
    scaled.MulValue(1e9f);
    EXPECT_EQ(scaled.bonusAtkDamage, INT_MAX);
    EXPECT_EQ(scaled.bonusDefense, INT_MIN);
    // As a float INT_MAX becomes 2147483648, and half of that is the number expected below;
    // halving the integer would give 1073741823.
    scaled.MulValue(0.5f);
    EXPECT_EQ(scaled.bonusAtkDamage, 1073741824);
}

}  // namespace
}  // namespace game
