#pragma once

#include "battle/turrets/unit_turret.h"

namespace game {

class Projectile;

/// A turret that keeps one continuous projectile, a flame or a beam, on its attack point and pays
/// for it by the second. The projectile ends itself; the next attack then makes another. It has no
/// heat.
class UnitTurretInterval : public UnitTurret {
public:
    /// The seconds of fire that one payment buys.
    static constexpr float TimeShootDefine = 1;

    /// The projectile is stretched to the turret's range.
    bool projectileUseScaleRange = false;

    void ShootProjectile(engine::Vec3 start, Unit& target) override;

private:
    void OnUpdate() override;
    void ApplyFreeFireAttackInterval() override;
    void RebaseFreeFireSettings() override;

    void StartProjectile(engine::Vec3 start, Unit& target);
    void SustainProjectile(engine::Vec3 start, Unit& target);
    void SetFlameDamage(float factor);

    engine::Ref<Projectile> projectileOverTime;
    /// Seconds until the next payment.
    float timeShoot = 0;
};

}  // namespace game
