#pragma once

#include "battle/projectiles/area_projectile.h"
#include "engine/animation/curve.h"

namespace game {

/// A missile. It rises, then wobbles toward its target, and its blast falls around that target
/// wherever the missile itself comes down. Once the target is gone it makes for the aim point.
class ProjectileMissile : public AreaProjectile {
public:
    float riseHeightMin = 3;
    float riseHeightMax = 6;
    /// How far the rise leans toward the target: 0 not at all, 90 fully.
    float riseOffsetAngle = 15;
    float turnSpeed = 3;
    float wobbleIntensity = 0.5f;
    float minSpeed = 5;
    float maxSpeed = 20;
    /// Its x blends the two speeds over the first three seconds.
    engine::Curve speedOverTime{.keys = {{0, engine::Vec3{1}}, {1, engine::Vec3{1}}},
                                .smooth = false};

    void StartMove() override;
    void Explode() { ExplodeAt(CurrentTargetPosition()); }

private:
    void OnEnable() override;
    void Move() override;
    void Rise(float step);
    void Chase(float step);
    engine::Vec3 Wobble() const;
    engine::Vec3 CurrentTargetPosition() const;
    float RandomRiseHeight() const;

    bool isRising = true;
    /// Zero until it is chosen.
    engine::Vec3 riseTarget{0};
    engine::Vec3 chaoticOffsetDir{0};
    float flightTime = 0;
};

}  // namespace game
