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
    const float share = std::min(std::max(left, mindecreasePercent / 100), 1.0f);
    const float critOverwrite = unitsPierced == 0 ? 100 : 0;
    DamageDealer::ApplyNormalAttack(shooter, tgt, DamageOverwrite * share, critOverwrite);
    ++unitsPierced;
}

}  // namespace game
