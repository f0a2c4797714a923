/*
 * Flies a missile in two phases and hands over to the blast at the end. `Rise` moves it straight
 * to a point above the launch, and `Chase` then turns its nose toward the target and moves it
 * along that nose. `Move` picks the phase and works out the step that both use. A `riseTarget` of
 * zero means not chosen yet, so `OnEnable` must clear it for each flight.
 */
#include "battle/projectiles/projectile_missile.h"

#include <algorithm>

#include "battle/units/unit.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace game {

using namespace engine;

namespace {

constexpr float SpeedCurveSeconds = 3;
/// Radians a second. It turns ever more sharply as it comes down.
constexpr float TurnRateAtGround = 10;

}  // namespace

void ProjectileMissile::OnEnable() {
    AreaProjectile::OnEnable();
    isRising = true;
    flightTime = 0;
    riseTarget = Vec3{0};
    chaoticOffsetDir = Random().InsideUnitSphere();
    // The offset never points below the horizon, so it does not pull the missile down early.
    chaoticOffsetDir.y = std::abs(chaoticOffsetDir.y);
}

void ProjectileMissile::StartMove() {
    Object().SetActive(true);
    FlashVFX(1);
    if (Target) {
        const Vec3 toTarget = Normalized(CurrentTargetPosition() - Position());
        // This blends two directions and is not an exact angle. For a target at level height, 15
        // gives a lean of about 11 degrees.
        const Vec3 direction = Normalized(Lerp(Up, toTarget, riseOffsetAngle / 90));
        riseTarget = Position() + direction * RandomRiseHeight();
    }
    if (SrcUnit) SrcUnit->PlayRocketShootSFX();
}

void ProjectileMissile::Move() {
    if (isHited || (!Target && PosTarget == Vec3{0})) return;
    flightTime += Time::Delta();
    // After 1.5 seconds the curve is read at 0.5. An x of 0.5 there gives a speed of 12.5 between
    // 5 and 20.
    const float throttle = speedOverTime.At(Clamp01(flightTime / SpeedCurveSeconds)).x;
    const float step = Lerp(minSpeed, maxSpeed, throttle) * Time::Delta();
    if (isRising) {
        Rise(step);
    } else {
        Chase(step);
    }
}

void ProjectileMissile::Rise(float step) {
    const Vec3 from = Position();
    if (riseTarget == Vec3{0}) riseTarget = from + Up * RandomRiseHeight();
    // A lean toward a low target can put the point at or below the missile. It is then lifted by
    // at least 1 unit, so that the rise goes up.
    if (riseTarget.y <= from.y) riseTarget.y = from.y + std::max(riseHeightMin, 1.0f);

    Object().SetPosition(MoveTowards(from, riseTarget, step));
    const Quat noseUp = Euler(-90, 0, 0);
    // The rotation does not steer the rise, but `Chase` starts from it.
    Object().SetRotation(
        RotateTowards(Object().Rotation(), noseUp, turnSpeed * 100 * Time::Delta()));
    if (Distance(Position(), riseTarget) < 0.2f) isRising = false;
}

void ProjectileMissile::Chase(float step) {
    const Vec3 target = CurrentTargetPosition();
    const Vec3 wanted =
        Normalized(Normalized(target - Position()) + chaoticOffsetDir * 0.5f + Wobble());
    const float height = Position().y / std::max(riseTarget.y, 0.1f);
    // Halfway down from the rise height, with a `turnSpeed` of 3, the rate is 6.5 radians or about
    // 372 degrees a second.
    const float turn = glm::degrees(Lerp(TurnRateAtGround, turnSpeed, height) * Time::Delta());
    const auto roll = static_cast<float>(30 * std::sin(20 * Time::Now())) * Time::Delta();

    Object().SetRotation(LookRotation(RotateTowards(Object().Forward(), wanted, turn)));
    // The rotation was just rebuilt from a direction alone, so the roll does not add up over
    // frames, and the forward direction stays as it was.
    Object().RotateBy({0, 0, roll});
    Object().MoveBy(Object().Forward() * step);
    if (Position().y <= 0.05f || Distance(Position(), target) < 0.5f) Explode();
}

Vec3 ProjectileMissile::Wobble() const {
    const auto t = static_cast<float>(2 * Time::Now());
    const Vec3 noise{PerlinNoise(chaoticOffsetDir.x + t, 0), PerlinNoise(0, chaoticOffsetDir.y + t),
                     PerlinNoise(t, chaoticOffsetDir.z)};
    // Noise of 0.5 gives no push. At an intensity of 0.5, noise of 0.9 pushes that axis by 0.2.
    return wobbleIntensity * (noise - 0.5f);
}

Vec3 ProjectileMissile::CurrentTargetPosition() const {
    return Target && Target->IsActive() ? Target->Position() : PosTarget;
}

float ProjectileMissile::RandomRiseHeight() const {
    return Random().Range(riseHeightMin, riseHeightMax);
}

}  // namespace game
