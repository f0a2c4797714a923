#pragma once

#include "battle/turrets/unit_turret.h"

namespace game {

class TargetLocker;

/// A turret that charges before each shot, with a growing glow and markers locked on its target.
/// The shot leaves even if the target has died meanwhile.
class UnitTurretCharging : public UnitTurret {
public:
    /// Two children, which show while it charges.
    engine::Ref<engine::SceneObject> chargeEffectPrefab;
    engine::Ref<engine::SceneObject> chargeEffectLine;
    engine::Ref<TargetLocker> targetLocker;
    float chargeTime = 1;

    bool IsCharging() const { return isCharging; }
    void Initialized() override;
    void ShootProjectile(engine::Vec3 start, Unit& target) override;

private:
    void ApplyFreeFireAttackInterval() override;
    void RebaseFreeFireSettings() override;

    engine::Routine ChargeAndShoot(engine::Vec3 start, engine::Ref<Unit> target);
    void EndCharge();

    bool isCharging = false;
    engine::Vec3 originalChargeScale{0};
};

}  // namespace game
