#pragma once

#include "battle/units/unit.h"

namespace game {

/// An archer who stands where the scene puts him and shoots at the nearest opponent along the lane.
/// His tag says which side he is on. Nothing can hurt him.
class UnitArcher : public Unit {
public:
    /// His reach along the lane.
    float rangeTarget_Z = 0;
    /// Of each arrow.
    float damage = 0;

    void Initialized() override;
    void ScanForTarget() override;
    bool CheckAttackUnit() override;

protected:
    /// Without the walking agent that every other unit gets: he never leaves his place.
    void OnCreate() override {}
    void OnStart() override;
    void OnUpdate() override;
    void OnUnitTakeDamage(engine::Ref<Unit>, std::int64_t, bool) override {}

private:
    void ShootArrow();
};

}  // namespace game
