/*
 * Checks the prices and payments for hero units, the archer and the fortress on loose inventory
 * entries and a purse, with no scene or tables. Steps are bought one at a time until the level is
 * full, and only then can the unit evolve, which raises its level and empties its steps.
 */
#include "screens/menu/hero_unit_rules.h"

#include <gtest/gtest.h>

#include "game_data/player/item_inventory_data.h"
#include "game_data/player/player_currency.h"

namespace {

using namespace game;

ItemInventoryData Unit(int level, int steps, int cooldown = 1) {
    ItemInventoryData unit{.itemId = "swordman"};
    ItemHero::SetLevel(unit, level);
    ItemHero::SetEvolve(unit, steps);
    ItemHero::SetLevelCooldown(unit, cooldown);
    return unit;
}

// A level holds ten steps times its number, and the cooldown price is ten times the cooldown
// level. Each cooldown level after the first takes off 0.1 seconds: level 11 gives 10 - 1 = 9.
TEST(HeroUnitRules, PricesStepsAndCooldownFollowTheLevels) {
    struct Case {
        int level, cooldown, stepPrice, stepsPerLevel, cooldownPrice;
        float seconds;
    };
    for (const Case& c :
         {Case{1, 1, 10, 10, 10, 10}, Case{2, 2, 10, 20, 20, 9.9f}, Case{3, 11, 30, 30, 110, 9}}) {
        SCOPED_TRACE(c.level);
        const HeroUnitNumbers numbers = ReadHeroUnit(Unit(c.level, 0, c.cooldown));
        EXPECT_EQ(numbers.stepPrice, c.stepPrice);
        EXPECT_EQ(numbers.stepsPerLevel, c.stepsPerLevel);
        EXPECT_EQ(numbers.cooldownPrice, c.cooldownPrice);
        EXPECT_FLOAT_EQ(numbers.cooldownSeconds, c.seconds);
    }
    // An entry with nothing stored reads as one step, not zero.
    EXPECT_EQ(ReadHeroUnit(ItemInventoryData{}).steps, 1);
}

TEST(HeroUnitRules, AStepOrAnEvolveIsPaidOnlyWhenItIsDueAndAffordable) {
    PlayerCurrency purse;
    purse.SetGem(25);
    // One step short of the ten that level 1 holds, so the first evolve is refused. The step paid
    // next fills the level, and a further one is refused although 15 gems remain.
    ItemInventoryData unit = Unit(1, 9);
    EXPECT_FALSE(EvolveHeroUnit(purse, unit));
    EXPECT_TRUE(PayHeroUnitStep(purse, unit));
    EXPECT_FALSE(PayHeroUnitStep(purse, unit));
    EXPECT_EQ(purse.Gem(), 15);

    EXPECT_TRUE(EvolveHeroUnit(purse, unit));
    EXPECT_EQ(ItemHero::GetLevel(&unit), 2);
    EXPECT_EQ(ItemHero::GetEvolve(&unit), 0);
    EXPECT_EQ(purse.Gem(), 5);

    // Here the steps are complete, but 5 gems do not cover the evolve.
    ItemInventoryData ready = Unit(1, 10);
    EXPECT_FALSE(EvolveHeroUnit(purse, ready));
    EXPECT_EQ(ItemHero::GetLevel(&ready), 1);
    EXPECT_EQ(purse.Gem(), 5);
}

TEST(HeroUnitRules, TheArcherAndTheFortressCostByTheirLevels) {
    PlayerCurrency purse;
    purse.SetGem(45);
    ItemInventoryData archer{.itemId = "archer"};
    ItemInventoryData fortress{.itemId = "baseFortress"};
    ItemHero::SetLevel(fortress, 4);
    // The two archer upgrades cost 30 gems together and raise separate levels.
    EXPECT_TRUE(UpgradeArcherUnit(purse, archer));
    EXPECT_TRUE(UpgradeArcherStat(purse, archer));
    EXPECT_FALSE(UpgradeBaseHP(purse, fortress));
    EXPECT_EQ(purse.Gem(), 15);
    EXPECT_EQ(ItemHero::GetLevelUnit(&archer), 2);
    EXPECT_EQ(ItemHero::GetLevel(&archer), 2);
    EXPECT_EQ(ItemHero::GetLevel(&fortress), 4);
}

}  // namespace
