#pragma once

#include <limits>
#include <vector>

#include "battle/projectiles/projectile.h"
#include "engine/physics/queries.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// The steady beam on a turret's muzzle, drawn by its own line renderer. Once in each period it
/// hurts every zombie along its ray, so that they take the shooter's damage each second. It
/// destroys itself as soon as the turret cannot fire.
class ProjectileLaser : public Projectile {
public:
    engine::LayerMask hitLayers = 0;
    float intervalDoDmg = 0.2f;
    /// Otherwise it turns toward the surface that stops it.
    bool useLaserRotation = false;
    float MaxLength = 0;
    /// The range of world x that its end may not leave.
    engine::Vec2 WorldPositionXBounds{std::numeric_limits<float>::lowest(),
                                      std::numeric_limits<float>::max()};
    /// Repeats for each unit of length.
    float MainTextureLength = 1;
    float NoiseTextureLength = 1;
    /// While set, it is neither redrawn nor hurts.
    bool UpdateSaver = false;

    void StartMove() override;
    void DisablePrepare();

private:
    using Hits = std::vector<engine::RaycastHit>;

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& /*other*/) override {}
    void Move() override {}
    /// Its visuals stay until it gives them back.
    engine::Ref<engine::SceneObject> SpawnHitVFX(engine::Vec3 hitpos) override;

    void LaserUpdate();
    float Reach(engine::Ray ray) const;
    engine::Vec3 FindEnd(engine::Ray ray, float reach);
    void DrawBeam(engine::Vec3 from, engine::Vec3 to);
    void DealDamage(const Hits& hits);
    void VFXHit(const Hits& hits);
    void UpdateEndVFX(engine::Vec3 end);
    void ShowVFX(engine::Ref<engine::SceneObject>& visual, engine::Vec3 point);
    void KeepHitVFX(std::size_t count);
    void ClearHitVFX();

    engine::Ref<engine::LineRenderer> Laser;
    bool LaserSaver = false;
    /// The zombies already hurt in this period, and the time left of it.
    std::vector<engine::Ref<Unit>> CachTargetHit;
    float currentIntervalTime = 0;
    /// One for each zombie on the beam, nearest first.
    std::vector<engine::Ref<engine::SceneObject>> CachHitVFX;
    engine::Ref<engine::SceneObject> endLaserVFX;
};

}  // namespace game
