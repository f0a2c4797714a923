#pragma once

#include "battle/projectiles/projectile.h"

namespace game {

/// A piercing round that ignores defence. Its first hit is critical, and each later one is weaker.
class ProjectileSniper : public Projectile {
public:
    /// Percent of the damage lost for each unit already pierced.
    float decreasePerUnitPiercing = 5;
    /// Percent of the damage that always remains.
    float mindecreasePercent = 50;

private:
    void OnEnable() override;
    void OnHitTarget(Unit& tgt) override;

    int unitsPierced = 0;
};

}  // namespace game
