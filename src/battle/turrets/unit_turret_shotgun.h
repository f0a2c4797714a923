#pragma once

#include "battle/turrets/unit_turret.h"

namespace game {

/// A turret that fires all its pellets at once, each its own way inside a cone. They fly as far as
/// the target is.
class UnitTurretShotgun : public UnitTurret {
public:
    /// Degrees from the cone's axis to its side.
    float spreadAngle = 10;

    void ShootProjectile(engine::Vec3 start, Unit& target) override;

private:
    /// 0 when the projectile has no speed.
    float FlightTime(float distance) const;
};

}  // namespace game
