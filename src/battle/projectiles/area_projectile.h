#pragma once

#include "battle/projectiles/projectile.h"

namespace game {

/// What shells and missiles share: they ignore contacts, and end in a blast that hurts every
/// opponent around a point. The impact visual is made for a radius of 1 and scaled to the blast.
class AreaProjectile : public Projectile {
public:
    float AOERange = 3;
    /// Percent added to the range.
    float bonusAOERange = 0;

protected:
    void OnEnable() override;
    void OnStart() override { defaultRocketScale = Object().LocalScale(); }
    void OnTriggerEnter(engine::Collider& /*other*/) override {}

    /// With no live opponent anywhere, the projectile is left to its lifetime.
    void ExplodeAt(engine::Vec3 center);
    virtual void OnCaughtInBlast(Unit& unit) { OnHitTarget(unit); }

    bool isHited = false;

private:
    engine::Vec3 defaultRocketScale{1};
};

}  // namespace game
