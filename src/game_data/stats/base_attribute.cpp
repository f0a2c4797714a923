/*
 * Does the arithmetic on a unit's stats: adding records, applying flat and percentage bonuses, and
 * scaling. Whole stats saturate at the limits of their type instead of wrapping, while fractional
 * ones are plain float sums.
 */
#include "game_data/stats/base_attribute.h"

#include <fmt/core.h>

#include "foundation/helpers/saturating.h"

namespace game {
namespace {

// Multiplies in double, but the float result holds about seven digits: 100 percent of 16,777,217
// gives 16,777,216.
float Share(float percent, double of) {
    return static_cast<float>(of * percent / 100);
}

}  // namespace

void BaseAttribute::AddBonus(const BonusAttribute& bonus, const BaseAttribute& origin) {
    // Worked out in full before any field changes, so `origin` may be this same record.
    const BaseAttribute added = CreateBonusStatFromOriginStat(origin, bonus);
    maxHP = SaturatingAdd64(maxHP, added.maxHP);
    atkDamage = SaturatingAdd(atkDamage, added.atkDamage);
    defense = SaturatingAdd(defense, added.defense);
    atkSpeed += added.atkSpeed;
}

BaseAttribute BaseAttribute::CreateBonusStatFromOriginStat(const BaseAttribute& origin,
                                                           const BonusAttribute& bonus) {
    BaseAttribute added;
    // With 1000 hit points in `origin`, a flat 50 and 12.5 percent give 50 + 125 = 175.
    added.maxHP = SaturatingAdd64(bonus.bonusMaxHP, SaturatingTruncate<std::int64_t>(Share(
                                                        bonus.bonusMaxHPPercent, origin.maxHP)));
    added.atkDamage = SaturatingAdd(
        bonus.bonusAtkDamage,
        SaturatingTruncate<int>(Share(bonus.bonusAtkDamagePercent, origin.atkDamage)));
    added.defense =
        SaturatingAdd(bonus.bonusDefense,
                      SaturatingTruncate<int>(Share(bonus.bonusDefensePercent, origin.defense)));
    // Attack speed is fractional and is not truncated.
    added.atkSpeed = bonus.bonusAtkSpeed + Share(bonus.bonusAtkSpeedPercent, origin.atkSpeed);
    // Fields not set above keep their defaults, such as 150 `criticalDamage`, so adding this
    // record with `AddAttribute` would add those too.
    return added;
}

// The share is taken from the current value, so calls compound: 10 percent twice turns 100 into
// 110, then 121.
void BaseAttribute::BonusPercentMainStat(float percent) {
    maxHP = SaturatingAdd64(maxHP, SaturatingTruncate<std::int64_t>(Share(percent, maxHP)));
    atkDamage = SaturatingAdd(atkDamage, SaturatingTruncate<int>(Share(percent, atkDamage)));
    defense = SaturatingAdd(defense, SaturatingTruncate<int>(Share(percent, defense)));
}

void BaseAttribute::MulValue(float factor) {
    // Truncated, so 15 scaled by 0.5 gives 7.
    maxHP = SaturatingTruncate<std::int64_t>(static_cast<double>(maxHP) * factor);
    atkDamage = SaturatingTruncate<int>(static_cast<double>(atkDamage) * factor);
    defense = SaturatingTruncate<int>(static_cast<double>(defense) * factor);
    for (float* stat :
         {&atkSpeed, &criticalRate, &criticalDamage, &atkPercent, &defPercent, &hpPercent}) {
        *stat *= factor;
    }
}

std::string BaseAttribute::ToStringBaseStat() const {
    return fmt::format("maxHP:{0}, atk:{1}, def:{2}, atkspd:{3}, critRate:{4} critDmg:{5}", maxHP,
                       atkDamage, defense, atkSpeed, criticalRate, criticalDamage);
}

std::string BaseAttribute::ToStringSimpleBaseStat() const {
    return fmt::format("BaseStat -> HP:{0}, atk:{1}, def:{2}", maxHP, atkDamage, defense);
}

void BaseAttribute::AddAttribute(const BaseAttribute& other) {
    // Each stat is listed by hand; a new field is left out of the sum until it gets a line here.
    maxHP = SaturatingAdd64(maxHP, other.maxHP);
    atkDamage = SaturatingAdd(atkDamage, other.atkDamage);
    defense = SaturatingAdd(defense, other.defense);
    ammo = SaturatingAdd(ammo, other.ammo);
    reloadTime = SaturatingAdd(reloadTime, other.reloadTime);
    penetration = SaturatingAdd(penetration, other.penetration);

    atkSpeed += other.atkSpeed;
    criticalRate += other.criticalRate;
    criticalDamage += other.criticalDamage;
    dodge += other.dodge;
    lifeLeech += other.lifeLeech;
    atkPercent += other.atkPercent;
    defPercent += other.defPercent;
    hpPercent += other.hpPercent;
    atkRadius += other.atkRadius;
}

}  // namespace game
