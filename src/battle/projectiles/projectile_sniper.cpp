#include "battle/projectiles/projectile_sniper.h"

#include <algorithm>

#include "battle/effects/damage_dealer.h"
#include "battle/units/unit.h"

namespace game {

void ProjectileSniper::OnEnable() {
    Projectile::OnEnable();
    unitsPierced = 0;
}

void ProjectileSniper::OnHitTarget(Unit& tgt) {
    const engine::Ref<Unit> shooter = Shooter();
    if (!shooter) return;
    DamageOverwrite = shooter->GetDamage();
    const float left = 1 - decreasePerUnitPiercing * static_cast<float>(unitsPierced) / 100;
    // The floor is a share of the damage itself: 50 at 59 percent is 29.5, which rounds up.
    const float floor = DamageOverwrite * mindecreasePercent / 100;
    const float damage = std::min(std::max(DamageOverwrite * left, floor), DamageOverwrite);
    const float critOverwrite = unitsPierced == 0 ? 100 : 0;
    DamageDealer::ApplyNormalAttack(shooter, tgt, damage, critOverwrite);
    ++unitsPierced;
}

}  // namespace game
