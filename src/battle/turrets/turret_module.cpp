/*
 * Takes the target over from the turret component in each update, then yaws one part and pitches
 * another toward it, within limits measured from the angles noted at the start. The yaw step also
 * sets the flag that the turret reads before it fires. Recoil, the assembling drop and the idle
 * swing run as tweens kept in one list, so that they can be ended together. Aiming and the idle
 * swing share the yaw part, and each ends that part's tweens before adding its own.
 */
#include "battle/turrets/turret_module.h"

#include <algorithm>

#include "battle/flow/battle_ports.h"
#include "battle/turrets/unit_turret.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "foundation/helpers/class_extensions.h"

namespace game {

using engine::Vec3;

namespace {

constexpr float SpinDegrees = 45;
constexpr float SpinDegreesPerSecond = 720;
constexpr float SwingDegrees = 25;

// Compares the squared length, so the bound is about 0.03 units. So short a direction gives no
// dependable heading, and the callers then leave the angles as they are.
bool IsTooShortToAim(Vec3 direction) {
    return glm::dot(direction, direction) < 0.001f;
}

/// The angle nearest to `wanted` that lies within `limits` of `initial`.
float Limited(float wanted, float initial, engine::Vec2 limits) {
    // Clamping the difference, and not the angle, keeps this right across 360. From 350 to 20 the
    // difference is 30; with limits of -25 and 25 the result is 375, which faces the same way as
    // 15.
    return initial + std::clamp(engine::DeltaAngle(initial, wanted), limits.x, limits.y);
}

Vec3 AnglesOf(Vec3 direction) {
    return engine::EulerAngles(engine::LookRotation(direction));
}

}  // namespace

void TurretModule::OnStart() {
    if (module_horizon) initialY_horizone = module_horizon->LocalEulerAngles().y;
    if (module_verticle) initialX_verticle = module_verticle->LocalEulerAngles().x;
    // Only the yaw step changes this later, so a head without a yaw part stays ready to fire.
    attackZone = true;
}

void TurretModule::OnUpdate() {
    if (!unitTurret) unitTurret = Get<UnitTurret>();
    if (!unitTurret) return;

    // A zombie in its pool has no place to face, and comes back as another zombie.
    if (target && !target->IsActive()) target = {};
    // When the turret has no target, the last one is kept, and the head goes on facing it.
    if (unitTurret->TargetAvailable()) {
        engine::SceneObject& victim = unitTurret->UnitTargeting()->Object();
        if (target != &victim) {
            target = victim;
            // The pitch keeps to this point until the target changes, while the yaw follows the
            // target's present position.
            centerTarget = ClassExtensions::GetCenterHeightPosition(victim);
        }
    }
    if (unitTurret->IsDestroyed()) target = {};
    // The lock is tested after the target is updated, because the turret compares that target with
    // its own even while the head is held still.
    if (!target || isLocked) return;
    if (module_horizon) StepYaw();
    if (module_verticle) StepPitch();
}

void TurretModule::StepYaw() {
    const Vec3 direction = engine::OnGround(target->Position() - module_horizon->Position());
    if (IsTooShortToAim(direction)) return;
    const float yaw = Limited(AnglesOf(direction).y, initialY_horizone, minMaxHorizone);
    // Begun anew in every frame, the tween closes a share of the angle that is left.
    engine::KillTweensOf(*module_horizon);
    tweens.Add(engine::TweenRotate(*module_horizon, engine::Euler(0, yaw, 0), rotateDuration));
    // Measured from where the part faces now, not from where the tween will bring it. With the
    // default 20 degrees, the turret may fire before the turn is finished.
    attackZone = engine::Angle(direction, module_horizon->Forward()) <= angleAttackZone;
}

void TurretModule::StepPitch() {
    const Vec3 direction = centerTarget - module_verticle->Position();
    if (IsTooShortToAim(direction)) return;
    Vec3 angles = module_verticle->EulerAngles();
    // Only x is replaced, so the yaw and roll that the part has at this moment stay. The pitch is
    // set at once, without a tween.
    angles.x = Limited(AnglesOf(direction).x, initialX_verticle, minMaxVerticle);
    module_verticle->SetEulerAngles(angles);
}

void TurretModule::SetIsLocked(bool locked) {
    isLocked = locked;
    // Unlocking needs no more work, since the next update aims again. Locking has to end a turn
    // that is under way, or the part would go on moving.
    if (!locked) return;
    if (module_horizon) engine::KillTweensOf(*module_horizon);
    if (module_verticle) engine::KillTweensOf(*module_verticle);
}

void TurretModule::AnimAttackPlay(float time) {
    if (module_Guns.empty()) return;
    // Two barrels give 0, 1, 0, 1. The remainder also keeps the index valid when the list has
    // become shorter. The turn passes on before the parts are checked, so a barrel with a missing
    // part does not hold up the others.
    const std::size_t index = currentGunIndex % module_Guns.size();
    currentGunIndex = index + 1;
    const Part gun = module_Guns[index];
    const Part muzzle = index < barrel_Guns.size() ? barrel_Guns[index] : nullptr;
    if (!gun || !muzzle) {
        engine::LogError("Gun or Barrel not found");
        return;
    }

    // Ending the last recoil first keeps the attack point from creeping into the barrel.
    engine::KillTweensOf(*gun);
    if (attackPoint) {
        attackPoint->SetPosition(muzzle->Position());
        attackPoint->SetRotation(muzzle->Rotation());
        attackPoint->SetLocalScale(1);
    }
    if (const auto flash = muzzle->GetInChildren<engine::ParticleSystem>()) flash->Play();
    AnimateBarrel(*gun, time);
}

void TurretModule::AnimateBarrel(engine::SceneObject& gun, float time) {
    if (typeGunAnim == TypeGunAnim::Round) {
        // A turn of 45 degrees at 720 per second takes 0.0625 seconds, whatever `time` is.
        tweens.Add(engine::TweenLocalRotate(gun, Vec3{0, 0, SpinDegrees},
                                            SpinDegrees / SpinDegreesPerSecond,
                                            engine::Turn::Additive));
    } else if (typeGunAnim == TypeGunAnim::Punch) {
        // The kill callback puts the barrel back at its rest position when the next shot cuts this
        // recoil short. That position is copied here, and is the same for all barrels.
        tweens.Add(engine::TweenPunchPosition(gun, {0, 0, gun_Punch}, time, 1, 1))
            .OnKill([&gun, rest = gunOriginalPos] { gun.SetLocalPosition(rest); });
    }
}

void TurretModule::PlayAssembleAnimation(float dropHeight, float stepDuration,
                                         std::function<void()> onComplete) {
    if (Supplier<StagingBench>::Instance()) {
        ShowSpawnEffect();
        return;
    }
    for (std::size_t i = 0; i < AnimModules.size(); ++i) {
        if (!AnimModules[i]) continue;
        engine::SceneObject& part = *AnimModules[i];
        // Read before the lift, so the parts must stand in their final places when this is called.
        const Vec3 rest = part.LocalPosition();
        part.SetLocalPosition(rest + engine::Up * dropHeight);
        // All parts start together and differ in duration. With a step of 0.3, part 0 takes no
        // time, part 1 takes 0.3 seconds and part 2 takes 0.6, which gives the order of landing.
        tweens.Add(engine::TweenLocalMove(part, rest, static_cast<float>(i) * stepDuration))
            .Eased(engine::Ease::OutBack)
            .OwnedBy(*this)
            .OnComplete([this, i, onComplete] {
                if (i == 0) ShowSpawnEffect();
                // Only the last entry of the list reports the end.
                if (i + 1 < AnimModules.size() || !unitTurret) return;
                engine::LogInfo("Assemble Animation Complete");
                if (onComplete) onComplete();
            });
    }
}

void TurretModule::ShowSpawnEffect() {
    if (SpawnEffect) SpawnEffect->SetActive(true);
}

void TurretModule::StartHorizonOscillation(float legDuration) {
    if (!module_horizon) return;
    engine::KillTweensOf(*module_horizon);
    module_horizon->SetLocalRotation(engine::NoRotation);
    tweens.Add(engine::TweenLocalRotate(*module_horizon, Vec3{0, -SwingDegrees, 0}, legDuration));
    // The delay lets the first leg go from the middle to -25 degrees. From there this one swings
    // to 25 and back without end.
    tweens.Add(engine::TweenLocalRotate(*module_horizon, Vec3{0, SwingDegrees, 0}, legDuration))
        .Delayed(legDuration)
        .Eased(engine::Ease::InOutSine)
        .Looped(engine::Forever, engine::Loop::Yoyo);
}

}  // namespace game
