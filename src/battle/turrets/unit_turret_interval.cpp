/*
 * Keeps one projectile going across many calls instead of firing separate shots. OnUpdate runs the
 * payment clock and asks for an attack in each step in which target, zone and ammo allow it.
 * ShootProjectile then starts a projectile or sustains the one held in projectileOverTime, whose
 * damage the free-fire hooks rescale.
 */
#include "battle/turrets/unit_turret_interval.h"

#include <algorithm>

#include "battle/projectiles/static_projectile.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

using engine::Vec3;

void UnitTurretInterval::OnUpdate() {
    if (IsDestroyed()) return;
    FreeFireUpdate();
    ScanForTarget();
    DoUpdateEffect();
    // The clock also runs while there is no target, so it may be far below zero when an attack
    // begins; that first step then pays at once.
    timeShoot -= engine::Time::Delta();
    if (!CheckAttackUnit() || !CheckAttackZone() || !HasAmmoForShot()) return;

    if (timeShoot <= 0) {
        PayForShot();
        // The clock is set anew, not added to, so idle time is never charged for afterwards: at -3
        // it becomes 1, not -2.
        timeShoot = TimeShootDefine;
    }
    Attack(UnitTargeting());
    TimeCooldownAttack = OverrideAtkInterval();
}

void UnitTurretInterval::ShootProjectile(Vec3 start, Unit& target) {
    // A beam that has run out its lifetime is the pool's again, and may be another turret's by now.
    if (projectileOverTime && projectileOverTime->Object().IsActive() &&
        projectileOverTime->SrcUnit == this) {
        SustainProjectile(start, target);
    } else {
        StartProjectile(start, target);
    }
}

void UnitTurretInterval::StartProjectile(Vec3 start, Unit& target) {
    const auto muzzle = AttackPoint();
    const auto shot =
        ObjectPoolManager::Spawn(Properties().projectilePrefab, muzzle ? muzzle->Position() : start,
                                 muzzle ? muzzle->Rotation() : engine::NoRotation);
    projectileOverTime = shot ? shot->Get<Projectile>() : nullptr;
    // When no projectile came out of the spawn, the reference stays empty and the next call tries
    // again.
    if (!projectileOverTime) return;
    // Source and target are filled in before StartMove. The source is also how ShootProjectile
    // later recognises the projectile as this turret's own.
    projectileOverTime->SrcUnit = *this;
    projectileOverTime->Target = target.Object();
    shot->SetParent(muzzle);
    projectileOverTime->StartMove();
}

void UnitTurretInterval::SustainProjectile(Vec3 start, Unit& target) {
    projectileOverTime->Target = target.Object();
    engine::SceneObject& shot = projectileOverTime->Object();
    if (shot.Parent() != AttackPoint()) shot.SetParent(AttackPoint());
    // A zero local position and rotation pin the projectile to the attack point, so it follows the
    // turret's turning.
    shot.SetLocalPosition(Vec3{0});
    shot.SetLocalRotation(engine::NoRotation);

    // Covers the whole range, or 1 unit past the target if that is longer: with a range of 8, a
    // target at 9 gives 10 and one at 5 gives 8.
    const float length = std::max(GetAtkRadius(), engine::Distance(start, target.Position()) + 1);
    if (!projectileUseScaleRange) {
        shot.SetLocalScale(1);
    } else if (const auto flame = projectileOverTime.As<StaticProjectile>()) {
        flame->SetScale({1, 1, length});
    } else {
        engine::LogWarning("Projectile is not a StaticProjectile");
        shot.SetLocalScale({1, 1, length});
    }
}

void UnitTurretInterval::ApplyFreeFireAttackInterval() {
    UnitTurret::ApplyFreeFireAttackInterval();
    SetFlameDamage(freeFireIntervalDecrease);
}

void UnitTurretInterval::RebaseFreeFireSettings() {
    UnitTurret::RebaseFreeFireSettings();
    SetFlameDamage(1);
}

void UnitTurretInterval::SetFlameDamage(float factor) {
    // Anything but a StaticProjectile is left alone. The damage is worked out from GetDamage each
    // time, so factors do not pile up and a factor of 1 restores the plain value.
    if (const auto flame = projectileOverTime.As<StaticProjectile>()) {
        flame->SetDamage(GetDamage() * factor);
    }
}

}  // namespace game
