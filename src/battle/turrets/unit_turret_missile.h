#pragma once

#include "battle/turrets/unit_turret.h"

namespace game {

/// A turret whose volley spreads: the first missile goes to its target, and each further one to
/// another zombie. A missile without a zombie of its own is paid for, but does not leave.
class UnitTurretMissile : public UnitTurret {
public:
    void ShootProjectile(engine::Vec3 start, Unit& target) override;

    /// Chooses the zombies for the volley's further missiles.
    void FindSubUnitTarget(engine::Ref<Unit> mainTarget, int count);
    /// Up to `count` live opponents: first those between the two distances from the main target,
    /// from the middle of that ring outward, then the nearest of the rest.
    static UnitList GetSpreadTargets(const UnitList& opponents, engine::Ref<Unit> mainTarget,
                                     int count, float minDistance, float maxDistance);

private:
    void ShootAtSubTarget(engine::Vec3 start, std::size_t index);

    UnitList listSubUnitTarget;
};

}  // namespace game
