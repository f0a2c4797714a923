/*
 * Carries a fired object from launch to its end in the pool, by a hit or by the end of its
 * lifetime. `StartMove` aims it and plays the launch effects, `OnUpdate` moves it and counts its
 * time, and `OnTriggerEnter` turns a contact into damage, flinch, visuals and push. Subclasses
 * replace single steps such as `Move` and `OnHitTarget` and share the helpers that check the
 * shooter and the opponent. `OnEnable` clears the state of the previous flight.
 */
#include "battle/projectiles/projectile.h"

#include <algorithm>

#include "battle/effects/damage_dealer.h"
#include "battle/overlays/self_destroy.h"
#include "battle/turrets/unit_turret.h"
#include "battle/units/unit_animation_controller.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "foundation/helpers/class_extensions.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

using namespace engine;

void Projectile::OnCreate() {
    rb = Get<Body>();
}

void Projectile::OnEnable() {
    hit = false;
    timeElapsed = 0;
}

void Projectile::StartMove() {
    Object().SetActive(true);
    const Vec3 aim = PosTarget + offset - Position();
    // The dot product is a squared distance, so an aim point within 0.1 units keeps the present
    // rotation instead of a direction taken from almost nothing.
    if (Target && IsLookatTarget && glm::dot(aim, aim) > 0.01f) {
        Object().SetRotation(LookRotation(aim));
    }
    FlashVFX(flashVFXTime);
    if (SrcUnit) {
        SrcUnit->PlayGunSingleSFX();
    } else {
        LogError("SrcUnit is null");
    }
}

void Projectile::OnUpdate() {
    Move();
    timeElapsed += Time::Delta();
    // `Move` in a subclass may already have given the object back to the pool. The test for
    // activity keeps it from being returned twice.
    if (timeElapsed < lifeTime || !Object().IsActive()) return;
    timeElapsed = 0;
    ObjectPoolManager::Unspawn(Object());
}

void Projectile::Move() {
    // Speed is in units a second. A body takes the velocity as it is, while without one a frame of
    // 0.02 seconds at speed 10 moves the object by 0.2.
    const Vec3 velocity = Object().Forward() * speed;
    if (rb) {
        rb->SetVelocity(velocity);
    } else {
        Object().MoveBy(velocity * Time::Delta());
    }
}

void Projectile::OnTriggerEnter(Collider& other) {
    // Without piercing only the first opponent counts, even if further contacts arrive before the
    // object is gone.
    if (hit && !piercing) return;
    const Ref<Unit> unit = OpponentOn(other);
    if (!unit) return;

    hit = true;
    // `OpponentOn` has just shown that `SrcUnit` is set. The flag is read now, before the damage
    // and its consequences.
    const bool pushes = SrcUnit->Properties().isKnockBack;
    OnHitTarget(*unit);
    ApplyKnockBack(*unit);
    if (shake) ShakeCamera();
    if (hitFxPrefab) SpawnHitVFX(ClassExtensions::GetCenterHeightPosition(unit->Object()));
    if (pushes) Push(*unit);
    if (!piercing) ObjectPoolManager::Unspawn(Object());
}

void Projectile::OnHitTarget(Unit& tgt) {
    OnHitTarget(tgt, DamageOverwrite);
}

void Projectile::OnHitTarget(Unit& tgt, float intervalDmg) {
    DamageDealer::ApplyNormalAttack(Shooter(), tgt, intervalDmg);
}

void Projectile::FlashVFX(float deadTimer) {
    const Ref<Unit> shooter = Shooter();
    if (!flashFxPrefab || !shooter) return;
    SceneObject& muzzle = shooter->AttackPoint() ? *shooter->AttackPoint() : shooter->Object();
    const Ref<SceneObject> flash = ObjectPoolManager::Spawn(flashFxPrefab, muzzle);
    if (!flash) return;
    flash->SetLocalRotation(NoRotation);
    // A pooled flash may still carry this component from an earlier shot, so its settings are all
    // written again.
    SelfDestroy& ending = flash->GetOrAdd<SelfDestroy>();
    ending.IsObjectPool = true;
    ending.deathtimer = deadTimer;
    ending.SetEnabled(deadTimer > 0);
}

Ref<SceneObject> Projectile::SpawnHitVFX(Vec3 hitpos) {
    const Ref<SceneObject> visual =
        ObjectPoolManager::Spawn(hitFxPrefab, hitpos, NoRotation, hitVFXTime);
    FaceShooter(visual);
    return visual;
}

void Projectile::FaceShooter(Ref<SceneObject> visual) const {
    if (visual && SrcUnit) visual->LookAt(SrcUnit->Position());
}

Ref<Unit> Projectile::Shooter() const {
    return SrcUnit && SrcUnit->Object().IsActive() ? SrcUnit : Ref<Unit>{};
}

bool Projectile::ShooterCanFire() const {
    const Ref<UnitTurret> turret = SrcUnit.As<UnitTurret>();
    return turret && turret->IsLive() && turret->HasAmmoForShot() && turret->TargetAvailable();
}

Ref<Unit> Projectile::OpponentOn(const Collider& collider) const {
    const Ref<Unit> shooter = Shooter();
    const Ref<Unit> unit = UnitOn(collider);
    if (!shooter || !unit || unit == shooter || unit->IsDestroyed()) return {};
    // By tag, so that turrets and archers also shoot through their own wall.
    if (unit->Object().tag == shooter->Object().tag) return {};
    return unit;
}

void Projectile::ApplyKnockBack(Unit& unit) const {
    if (!knockback) return;
    unit.IsKnockBack = knockbackTime;
    // The flinch must not replace the fall of a unit that this hit has killed.
    const Ref<UnitAnimationController> animation = unit.AnimController();
    if (animation && !unit.IsDestroyed()) animation->PlayHit();
}

void Projectile::ShakeCamera() const {
    GameUtils::ShakeCamera(cameraShakeDuration, cameraShakeStrength, cameraShakeVibrator);
}

void Projectile::Push(Unit& unit) const {
    // Only the sideways part of the direction counts. An x of 0.03 pushes by 0.3 units, and from
    // 0.05 on the push stays at 0.5.
    const float aside = std::clamp(10 * Normalized(unit.Position() - Position()).x, -0.5f, 0.5f);
    TweenMoveX(unit.Object(), unit.Position().x + aside, 0.25f).Eased(Ease::OutQuad).InRealTime();
}

}  // namespace game
