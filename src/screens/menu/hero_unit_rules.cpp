/*
 * Sells upgrades of hero units, the archer and the fortress for gems. Each purchase reads the
 * present number from the inventory entry, gets its price from `GameFormula`, and raises the
 * number only after `Pay` succeeds; a refusal returns false and changes nothing. A hero unit
 * advances by bought steps until it is ready to evolve, and evolving raises its level and starts
 * the steps again.
 */
#include "screens/menu/hero_unit_rules.h"

#include <fmt/core.h>

#include "game_data/player/item_inventory_data.h"
#include "game_data/player/player_currency.h"
#include "game_data/stats/game_formula.h"

namespace game {

namespace {

constexpr float FullCooldownSeconds = 10;
constexpr float CooldownStepSeconds = 0.1f;

// Tests and takes in one call. A purse with exactly the price pays and is left with 0.
bool Pay(PlayerCurrency& purse, int price) {
    if (purse.Gem() < price) return false;
    purse.SetGem(purse.Gem() - price);
    return true;
}

}  // namespace

// Level 1 gives the full 10 seconds; level 11 gives 10 - 0.1 * 10 = 9.
float HeroCooldownSeconds(int cooldownLevel) {
    return FullCooldownSeconds - CooldownStepSeconds * static_cast<float>(cooldownLevel - 1);
}

HeroUnitNumbers ReadHeroUnit(const ItemInventoryData& unit) {
    HeroUnitNumbers numbers{.level = ItemHero::GetLevel(&unit),
                            .steps = ItemHero::GetEvolve(&unit),
                            .cooldownLevel = ItemHero::GetLevelCooldown(&unit)};
    // The prices depend on the levels read above, so those must be filled in first.
    numbers.stepsPerLevel = GameFormula::GetEvolveUpgrade(numbers.level);
    numbers.stepPrice = GameFormula::GetCostUpgradeDeploy(numbers.level);
    numbers.cooldownPrice = GameFormula::GetCostUpgradeCooldown(numbers.cooldownLevel);
    numbers.cooldownSeconds = HeroCooldownSeconds(numbers.cooldownLevel);
    return numbers;
}

// Unit "knight" at level 3 gives "knight_lv3".
std::string HeroUnitPrefab(std::string_view unit, int level) {
    return fmt::format("{}_lv{}", unit, level);
}

bool PayHeroUnitStep(PlayerCurrency& purse, ItemInventoryData& unit) {
    const HeroUnitNumbers numbers = ReadHeroUnit(unit);
    // Readiness is tested before `Pay`, so a unit that must evolve first loses no gems.
    if (numbers.ReadyToEvolve() || !Pay(purse, numbers.stepPrice)) return false;
    ItemHero::SetEvolve(unit, numbers.steps + 1);
    return true;
}

bool EvolveHeroUnit(PlayerCurrency& purse, ItemInventoryData& unit) {
    const HeroUnitNumbers numbers = ReadHeroUnit(unit);
    // Evolving costs one more step price, that of the level being left.
    if (!numbers.ReadyToEvolve() || !Pay(purse, numbers.stepPrice)) return false;
    ItemHero::SetEvolve(unit, 0);
    ItemHero::SetLevel(unit, numbers.level + 1);
    return true;
}

bool UpgradeHeroCooldown(PlayerCurrency& purse, ItemInventoryData& unit) {
    const int level = ItemHero::GetLevelCooldown(&unit);
    if (!Pay(purse, GameFormula::GetCostUpgradeCooldown(level))) return false;
    ItemHero::SetLevelCooldown(unit, level + 1);
    return true;
}

// The archer has two separate levels: this one raises its stat level, `UpgradeArcherUnit` its unit
// level, each with its own price.
bool UpgradeArcherStat(PlayerCurrency& purse, ItemInventoryData& archer) {
    const int level = ItemHero::GetLevel(&archer);
    if (!Pay(purse, GameFormula::GetCostUpgradeArcherStat(level))) return false;
    ItemHero::SetLevel(archer, level + 1);
    return true;
}

bool UpgradeArcherUnit(PlayerCurrency& purse, ItemInventoryData& archer) {
    const int level = ItemHero::GetLevelUnit(&archer);
    if (!Pay(purse, GameFormula::GetCostUpgradeArcherUnit(level))) return false;
    ItemHero::SetLevelUnit(archer, level + 1);
    return true;
}

bool UpgradeBaseHP(PlayerCurrency& purse, ItemInventoryData& fortress) {
    const int level = ItemHero::GetLevel(&fortress);
    if (!Pay(purse, GameFormula::GetCostUpgradeBaseStat(level))) return false;
    ItemHero::SetLevel(fortress, level + 1);
    return true;
}

}  // namespace game
