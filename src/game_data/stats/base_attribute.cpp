#include "game_data/stats/base_attribute.h"

#include <algorithm>
#include <limits>

#include "foundation/helpers/saturating.h"

namespace game {
namespace {

std::int64_t SaturatingAdd64(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    return b + (b > 0 ? std::min(a, Limits::max() - b) : std::max(a, Limits::min() - b));
}

}  // namespace

void BaseAttribute::AddAttribute(const BaseAttribute& other) {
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
