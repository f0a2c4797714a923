#pragma once

#include "battle/projectiles/projectile.h"
#include "engine/physics/layers.h"
#include "engine/render/gradient.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class TurretModule;

/// A wide beam that strikes once, hardest half way along, and then widens and fades. The turret's
/// head is locked for as long as it shows.
class ProjectilePlasma : public Projectile {
public:
    /// Its own when not set.
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::ParticleSystem> flashFxPlasma;
    float beamExpandTime = 1;
    /// At the beam's middle, and at its ends.
    float maxDamage = 100;
    float minDamage = 30;
    float maxRange = 10;
    float beamRadius = 2;
    /// From the shot to its return to the pool.
    float postFireCooldown = 2;
    engine::LayerMask hitLayers = 0;

    void StartMove() override;
    /// Once for each launch.
    void FirePlasma();

private:
    void OnCreate() override;
    void OnDisable() override { EndBeam(); }
    void OnDestroy() override;
    void Move() override {}

    void DealDamage(engine::Ray ray);
    engine::Routine ExpandEffects(float duration);
    engine::Routine PostFireCooldown();
    void ShowFaded(float left);
    /// Restores its looks for the next shot and frees the head.
    void EndBeam();

    bool hasFired = false;
    float defaultBeamWidth = 0;
    engine::Vec3 defaultFlashScale{1};
    engine::Gradient defaultGradient;
    engine::Color defaultFlashColor;
    engine::Ref<TurretModule> lockedHead;
};

}  // namespace game
