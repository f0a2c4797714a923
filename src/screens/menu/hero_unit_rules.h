#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

struct ItemInventoryData;
class PlayerCurrency;

/// The hero units' upgrades, paid in gems. Three units climb each level in paid steps and then
/// evolve to the next; each also has a cooldown level. The archer has a stat level and a unit-count
/// level, the base fortress a hit-point level. A purchase changes the entry and the gems, or
/// nothing when the gems are short; none saves.
inline constexpr std::array<std::string_view, 3> HeroUnitIds{"swordman", "spearman", "axeman"};
inline constexpr std::string_view ArcherId = "archer";
inline constexpr std::string_view BaseFortressId = "baseFortress";

struct HeroUnitNumbers {
    int level = 1;
    /// Paid towards the next level.
    int steps = 1;
    int stepsPerLevel = 0;
    /// Of one step, and of the evolve.
    int stepPrice = 0;
    int cooldownLevel = 1;
    int cooldownPrice = 0;
    float cooldownSeconds = 0;

    bool ReadyToEvolve() const { return steps >= stepsPerLevel; }
};

HeroUnitNumbers ReadHeroUnit(const ItemInventoryData& unit);
float HeroCooldownSeconds(int cooldownLevel);
/// The template name of a unit's table row at a level, such as "swordman_lv1".
std::string HeroUnitPrefab(std::string_view unit, int level);

/// One step towards the next level. Refused too once every step is paid.
bool PayHeroUnitStep(PlayerCurrency& purse, ItemInventoryData& unit);
/// To the next level, with no step paid. Refused too while steps are missing.
bool EvolveHeroUnit(PlayerCurrency& purse, ItemInventoryData& unit);
bool UpgradeHeroCooldown(PlayerCurrency& purse, ItemInventoryData& unit);
bool UpgradeArcherStat(PlayerCurrency& purse, ItemInventoryData& archer);
bool UpgradeArcherUnit(PlayerCurrency& purse, ItemInventoryData& archer);
bool UpgradeBaseHP(PlayerCurrency& purse, ItemInventoryData& fortress);

}  // namespace game
