/*
 * Fires a beam that does not travel: the launch locks the turret's head, shows the line and deals
 * all the damage in one call. Two routines then run side by side, one for the beam's looks and one
 * that returns the object to its pool. EndBeam is the shared reset, run at creation, after the
 * fade and on each disable, so it must bear being repeated.
 */
#include "battle/projectiles/projectile_plasma.h"

#include "battle/turrets/turret_module.h"
#include "battle/units/unit.h"
#include "engine/core/time.h"
#include "engine/physics/queries.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/ease.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float HoldSeconds = 0.3f;
constexpr float FadeSeconds = 0.5f;

}  // namespace

void ProjectilePlasma::OnCreate() {
    Projectile::OnCreate();
    if (!lineRenderer) lineRenderer = Object().GetOrAdd<LineRenderer>();
    lineRenderer->useWorldSpace = true;
    defaultBeamWidth = beamRadius * 2;
    defaultGradient = lineRenderer->gradient;
    if (flashFxPlasma) {
        defaultFlashScale = flashFxPlasma->Object().LocalScale();
        defaultFlashColor = flashFxPlasma->settings.color;
    }
    // The defaults must be read before this, since it writes them back over the line and the
    // flash.
    EndBeam();
}

void ProjectilePlasma::OnDestroy() {
    if (SrcUnit) SrcUnit->StopLaserSFXWithDelay(0);
}

void ProjectilePlasma::StartMove() {
    Object().SetActive(true);
    hasFired = false;
    if (SrcUnit) lockedHead = SrcUnit->Object().GetInChildren<TurretModule>();
    if (lockedHead) lockedHead->SetIsLocked(true);
    FirePlasma();
    StartRoutine(PostFireCooldown());
}

void ProjectilePlasma::FirePlasma() {
    if (std::exchange(hasFired, true)) return;
    const Ray ray = Ahead();
    lineRenderer->points = {ray.origin, ray.At(maxRange)};
    lineRenderer->SetEnabled(true);
    if (flashFxPlasma) {
        flashFxPlasma->Object().SetActive(true);
        flashFxPlasma->Play();
    }
    StartRoutine(ExpandEffects(beamExpandTime));
    DealDamage(ray);
}

void ProjectilePlasma::DealDamage(Ray ray) {
    const Vec3 middle = ray.At(maxRange / 2);
    for (const RaycastHit& hit : SphereCastAll(ray, beamRadius, maxRange, hitLayers)) {
        const Ref<Unit> unit = hit.collider ? UnitOn(*hit.collider) : Ref<Unit>{};
        if (!unit || !unit->IsCreep()) continue;
        // 0 at the middle and 1 at either end. With a range of 10, a hit 2.5 from the middle gives
        // 0.5, and so 65 from the default 100 and 30.
        const float offMiddle = Distance(hit.point, middle) / (maxRange / 2);
        OnHitTarget(*unit, Lerp(maxDamage, minDamage, offMiddle));
    }
}

Routine ProjectilePlasma::ExpandEffects(float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        // OutBack runs past 1 before it settles. The clamp cuts that off, so the beam never
        // exceeds its default width.
        const float grown = Clamp01(EaseValue(Ease::OutBack, elapsed / duration));
        lineRenderer->SetWidth(defaultBeamWidth * grown);
        co_await NextFrame();
    }
    co_await Seconds(HoldSeconds);
    for (float elapsed = 0; elapsed < FadeSeconds;) {
        elapsed += Time::Delta();
        ShowFaded(1 - Clamp01(elapsed / FadeSeconds));
        co_await NextFrame();
    }
    EndBeam();
}

Routine ProjectilePlasma::PostFireCooldown() {
    // The default 2 seconds outlast the 1 + 0.3 + 0.5 of the beam's looks; a longer beamExpandTime
    // needs a longer cooldown too.
    co_await Seconds(postFireCooldown);
    ObjectPoolManager::Unspawn(Object());
}

void ProjectilePlasma::ShowFaded(float left) {
    // Worked out from the saved gradient, as the line's own keys are overwritten below and would
    // make the fade compound from frame to frame.
    const float alpha = defaultGradient.At(0).a * left;
    for (Gradient::AlphaKey& key : lineRenderer->gradient.alphaKeys) key.alpha = alpha;
    lineRenderer->SetWidth(defaultBeamWidth * left);
    if (flashFxPlasma) flashFxPlasma->settings.color = defaultFlashColor.WithAlpha(alpha);
}

void ProjectilePlasma::EndBeam() {
    if (lineRenderer) {
        lineRenderer->SetEnabled(false);
        lineRenderer->SetWidth(0);
        lineRenderer->gradient = defaultGradient;
    }
    if (flashFxPlasma) {
        flashFxPlasma->settings.color = defaultFlashColor;
        flashFxPlasma->Object().SetLocalScale(defaultFlashScale);
        flashFxPlasma->Object().SetActive(false);
    }
    if (lockedHead) lockedHead->SetIsLocked(false);
    // Forgotten once freed, so a second call cannot unlock a head that another shot has locked
    // since.
    lockedHead = {};
}

}  // namespace game
