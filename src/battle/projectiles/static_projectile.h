#pragma once

#include <vector>

#include "battle/projectiles/projectile.h"

namespace game {

/// The cone of flame on a turret's muzzle. It hurts a unit as it enters and at every interval from
/// then on, and destroys itself `destroyDelay` seconds after the turret has stopped firing.
class StaticProjectile : public Projectile {
public:
    /// The shooter's damage counts for a second, and not for each hit.
    bool isDamageOT = false;
    float timeInterval = 0.2f;
    /// The damage of each hit. The launch sets it.
    float damageInterval = 0;
    /// Children, each made for a length of 1.
    engine::Ref<engine::SceneObject> collider, vfx;
    float destroyDelay = 1.5f;

    void StartMove() override;
    /// Sets `damageInterval` for a shooter who deals that much.
    void SetDamage(float damage) { damageInterval = damage * (isDamageOT ? timeInterval : 1); }
    /// The cone then reaches `scale.z` from the muzzle.
    void SetScale(engine::Vec3 scale);

private:
    friend class FlameContacts;

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool IsFed() const;
    void CountDownToEnd();
    void BurnUnitsInside();

    float currentInterval = 0;
    std::vector<engine::Ref<Unit>> CachTargetHit;
    bool startDestroyCountdown = false;
    float destroyTimer = 0;
};

/// Goes on a cone's `collider` child, and passes that child's contacts up to the cone.
class FlameContacts : public engine::Component {
public:
    engine::Ref<StaticProjectile> cone;

private:
    void OnTriggerEnter(engine::Collider& other) override { cone->OnTriggerEnter(other); }
    void OnTriggerExit(engine::Collider& other) override { cone->OnTriggerExit(other); }
};

}  // namespace game
