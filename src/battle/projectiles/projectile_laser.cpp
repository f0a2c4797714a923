/*
 * Runs a beam that is recomputed in each frame from its parent's pose. `OnUpdate` counts down the
 * damage period and checks the turret, and `LaserUpdate` then finds the end, draws the line, deals
 * damage and places the hit visuals. The visuals are kept from frame to frame and must be handed
 * back through `ClearHitVFX` whenever the beam stops.
 */
#include "battle/projectiles/projectile_laser.h"

#include <algorithm>

#include "battle/units/unit.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "foundation/pool/object_pool_manager.h"
#include "game_data/constants/game_layer.h"

namespace game {

using namespace engine;

void ProjectileLaser::OnStart() {
    Laser = Get<LineRenderer>();
    if (SrcUnit) SrcUnit->PlayLaserSFX();
}

void ProjectileLaser::OnDestroy() {
    if (SrcUnit) SrcUnit->StopLaserSFXWithDelay(0);
    ClearHitVFX();
}

void ProjectileLaser::StartMove() {
    Object().SetActive(true);
    CachTargetHit.clear();
    ClearHitVFX();
}

void ProjectileLaser::DisablePrepare() {
    Object().SetActive(false);
    ClearHitVFX();
}

void ProjectileLaser::OnUpdate() {
    currentIntervalTime -= Time::Delta();
    const bool ends = !ShooterCanFire();
    // The beam is still updated once more in this frame, but the lifetime step is skipped.
    if (ends) Destroy(Object());
    LaserUpdate();
    if (ends) return;
    Projectile::OnUpdate();
    // The base update may have ended the lifetime and returned the beam to its pool, where its
    // visuals must not stay behind.
    if (!Object().IsActive()) ClearHitVFX();
}

void ProjectileLaser::LaserUpdate() {
    if (currentIntervalTime <= 0) {
        currentIntervalTime = intervalDoDmg;
        // Emptying the list opens a new period, in which each zombie can be hurt once more.
        CachTargetHit.clear();
    }
    // `FindEnd` may have turned the object in the frame before. The reset comes before `Ahead`, so
    // that the ray follows the muzzle again.
    Object().SetLocalPosition(Vec3{0});
    Object().SetLocalRotation(NoRotation);
    Object().SetLocalScale(1);
    if (!Laser || UpdateSaver) return;

    const Ray ray = Ahead();
    const float reach = Reach(ray);
    const Vec3 end = FindEnd(ray, reach);
    DrawBeam(ray.origin, end);

    Hits hits = RaycastAll(ray, reach, hitLayers);
    // `DealDamage` relies on this filter, since it uses the unit of each hit directly.
    std::erase_if(hits, [](const RaycastHit& hit) {
        const Ref<Unit> unit = UnitOn(*hit.collider);
        return !unit || !unit->IsCreep();
    });
    DealDamage(hits);
    VFXHit(hits);
    UpdateEndVFX(end);
}

float ProjectileLaser::Reach(Ray ray) const {
    // A ray that hardly moves along x cannot leave the range sideways, and dividing by its x would
    // blow up.
    if (std::abs(ray.direction.x) <= 0.001f) return MaxLength;
    const float endX =
        std::clamp(ray.At(MaxLength).x, WorldPositionXBounds.x, WorldPositionXBounds.y);
    // From x 2 with direction x 0.5 and a `MaxLength` of 20 the end would be at 12. An upper bound
    // of 8 cuts the reach to (8 - 2) / 0.5 = 12.
    return std::min(MaxLength, (endX - ray.origin.x) / ray.direction.x);
}

Vec3 ProjectileLaser::FindEnd(Ray ray, float reach) {
    const auto obstacle = Raycast(ray, reach, MaskOf(GameLayer::Obstacle));
    if (!obstacle) return ray.At(reach);
    if (!useLaserRotation) Object().LookAt(obstacle->point + obstacle->normal);
    return obstacle->point;
}

void ProjectileLaser::DrawBeam(Vec3 from, Vec3 to) {
    const float length = Distance(from, to);
    Laser->points = {from, to};
    Laser->material.SetTextureScale("_MainTex", {MainTextureLength * length, 1});
    Laser->material.SetTextureScale("_Noise", {NoiseTextureLength * length, 1});
    // `LaserSaver` stays set after the first switch-on, so a renderer that is disabled later is
    // not enabled again here.
    if (!Laser->Enabled() && !std::exchange(LaserSaver, true)) Laser->SetEnabled(true);
}

void ProjectileLaser::DealDamage(const Hits& hits) {
    for (const RaycastHit& hit : hits) {
        if (!hit.collider || !SrcUnit) continue;
        const Ref<Unit> zombie = UnitOn(*hit.collider);
        // A zombie with several colliders on the ray is still hurt once.
        if (std::ranges::count(CachTargetHit, zombie) > 0) continue;
        // A damage of 50 with a period of 0.2 seconds gives 10 for each hit.
        OnHitTarget(*zombie, SrcUnit->GetDamage() * intervalDoDmg);
        CachTargetHit.push_back(zombie);
    }
}

void ProjectileLaser::VFXHit(const Hits& hits) {
    // The visuals belong to places in the hit list, not to particular zombies. The list is resized
    // first, so that every index below exists.
    KeepHitVFX(hits.size());
    for (std::size_t k = 0; k < hits.size(); ++k) ShowVFX(CachHitVFX[k], hits[k].point);
}

void ProjectileLaser::UpdateEndVFX(Vec3 end) {
    ShowVFX(endLaserVFX, end);
    FaceShooter(endLaserVFX);
}

void ProjectileLaser::ShowVFX(Ref<SceneObject>& visual, Vec3 point) {
    if (!visual) {
        visual = SpawnHitVFX(point);
        return;
    }
    visual->SetPosition(point);
    visual->SetActive(true);
}

Ref<SceneObject> ProjectileLaser::SpawnHitVFX(Vec3 hitpos) {
    const Ref<SceneObject> visual = ObjectPoolManager::Spawn(hitFxPrefab, hitpos);
    FaceShooter(visual);
    return visual;
}

void ProjectileLaser::KeepHitVFX(std::size_t count) {
    for (std::size_t k = CachHitVFX.size(); k > count; --k) {
        if (CachHitVFX[k - 1]) ObjectPoolManager::Unspawn(CachHitVFX[k - 1]);
    }
    // Growing adds empty entries, which `ShowVFX` fills. Going from 5 to 3 returns the last two to
    // the pool first.
    CachHitVFX.resize(count);
}

void ProjectileLaser::ClearHitVFX() {
    KeepHitVFX(0);
    if (endLaserVFX) ObjectPoolManager::Unspawn(endLaserVFX);
    endLaserVFX = {};
}

}  // namespace game
