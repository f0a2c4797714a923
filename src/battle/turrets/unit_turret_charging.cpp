/*
 * Turns a shot into a timed sequence: ShootProjectile starts a routine that grows the glow, waits,
 * and then lets UnitTurret fire. The isCharging flag spans that routine, and a shot asked for
 * meanwhile is dropped, not queued. EndCharge is the common way out, after the wait and at each
 * set-up.
 */
#include "battle/turrets/unit_turret_charging.h"

#include "battle/turrets/target_locker.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

/// The end of a charge, in which the glow snaps to its full size.
constexpr float SnapSeconds = 0.15f;

}  // namespace

void UnitTurretCharging::Initialized() {
    UnitTurret::Initialized();
    // Going back to the pool may have cut a charge short.
    EndCharge();
}

void UnitTurretCharging::ShootProjectile(engine::Vec3 start, Unit& target) {
    if (isCharging) return;
    // A near-zero vector means that the size has not been read yet. It is read before the first
    // charge shrinks the glow, since a later reading could take a half-grown size for the full
    // one.
    if (chargeEffectPrefab && glm::dot(originalChargeScale, originalChargeScale) < 1e-10f) {
        originalChargeScale = chargeEffectPrefab->LocalScale();
    }
    StartRoutine(ChargeAndShoot(start, target));
}

engine::Routine UnitTurretCharging::ChargeAndShoot(engine::Vec3 start, engine::Ref<Unit> target) {
    isCharging = true;
    if (chargeEffectLine) chargeEffectLine->SetActive(true);
    engine::LogInfo("Charging...");
    // With a chargeTime of 1 the glow grows from 20% to 80% of its size in 0.85 s, then to 100% in
    // the last 0.15 s.
    const float growSeconds = chargeTime - SnapSeconds;
    if (chargeEffectPrefab) {
        chargeEffectPrefab->SetActive(true);
        chargeEffectPrefab->SetLocalScale(originalChargeScale * 0.2f);
        engine::TweenScale(*chargeEffectPrefab, originalChargeScale * 0.8f, growSeconds)
            .Eased(engine::Ease::InOutSine);
    }
    if (targetLocker) targetLocker->LockTarget(target->Object());
    co_await engine::Seconds(growSeconds);

    if (chargeEffectPrefab) {
        engine::TweenScale(*chargeEffectPrefab, originalChargeScale, SnapSeconds)
            .Eased(engine::Ease::OutBack);
    }
    co_await engine::Seconds(SnapSeconds);

    // Only an empty reference holds the shot back. EndCharge runs either way, or isCharging would
    // block every later shot.
    if (target) UnitTurret::ShootProjectile(start, *target);
    EndCharge();
}

void UnitTurretCharging::EndCharge() {
    isCharging = false;
    if (chargeEffectLine) chargeEffectLine->SetActive(false);
    if (targetLocker) targetLocker->ClearTarget();
    if (chargeEffectPrefab) chargeEffectPrefab->SetActive(false);
}

void UnitTurretCharging::ApplyFreeFireAttackInterval() {
    UnitTurret::ApplyFreeFireAttackInterval();
    // RebaseFreeFireSettings multiplies by the same field, so the two cancel out only in pairs and
    // with an unchanged factor: with 2, 1 s becomes 0.5 s and then 1 s again.
    chargeTime /= freeFireIntervalDecrease;
}

void UnitTurretCharging::RebaseFreeFireSettings() {
    UnitTurret::RebaseFreeFireSettings();
    chargeTime *= freeFireIntervalDecrease;
}

}  // namespace game
