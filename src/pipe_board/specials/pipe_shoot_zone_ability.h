#pragma once

#include "engine/physics/collider.h"

namespace game {

/// A zone under steady shelling, for as long as its object is active. The shells are only for
/// show: one interval after each barrage, the zombies in the sphere around the zone take `Damage`.
class PipeShootZoneAbility : public engine::Component {
public:
    engine::Template projectile;
    /// Is shown with its z pointing up.
    engine::Template hitfx;
    /// Nothing is fired without it.
    engine::Ref<engine::Collider> colliderZone;
    float ActiveInterval = 1;
    int NumShoot = 20;
    int Damage = 20;
    float timeRun = 0;

    /// Sets the damage, and takes the object's own collider as the zone.
    void Load(int damage);
    /// Fires one barrage.
    void Active();
    void DoShootRandomlyOnZone();

private:
    void OnUpdate() override;
    void ShootAt(engine::Vec3 target);
    engine::Routine DamageLater();
};

}  // namespace game
