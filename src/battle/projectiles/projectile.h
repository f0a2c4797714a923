#pragma once

#include "engine/scene/component.h"

namespace engine {
class Body;
}

namespace game {

class Unit;

/// Something fired. The shooter takes it from the pool, sets `SrcUnit`, `Target` and `PosTarget`,
/// and calls `StartMove`. This plain kind flies straight ahead and hurts the first opponent that it
/// touches, or every one when it pierces. Without its shooter it flies on harmlessly.
class Projectile : public engine::Component {
public:
    engine::Template flashFxPrefab;
    engine::Template hitFxPrefab;
    float speed = 10;
    /// Seconds of game time, as are the other times.
    float lifeTime = 5;
    float flashVFXTime = 0.2f;
    float hitVFXTime = 0.2f;
    bool piercing = false;
    /// A unit that is hit flinches and stands still for `knockbackTime`.
    bool knockback = false;
    float knockbackTime = 0.05f;
    /// Added to `PosTarget` for the aim at launch.
    engine::Vec3 offset{0};
    bool shake = false;
    float cameraShakeDuration = 0;
    float cameraShakeStrength = 0;
    int cameraShakeVibrator = 0;

    engine::Ref<Unit> SrcUnit;
    engine::Ref<engine::SceneObject> Target;
    engine::Vec3 PosTarget{0};
    /// The fixed damage of each hit; at 0 the shooter's stats decide.
    float DamageOverwrite = 0;
    bool IsLookatTarget = true;

    virtual void StartMove();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    virtual void Move();
    virtual void OnHitTarget(Unit& tgt);
    void OnHitTarget(Unit& tgt, float intervalDmg);

    /// The flash stays for good when `deadTimer` is not above 0.
    void FlashVFX(float deadTimer);
    /// Faces the shooter. Empty without a `hitFxPrefab`.
    virtual engine::Ref<engine::SceneObject> SpawnHitVFX(engine::Vec3 hitpos);
    void FaceShooter(engine::Ref<engine::SceneObject> visual) const;

    /// Empty when there is none, or when it has gone back to its pool.
    engine::Ref<Unit> Shooter() const;
    /// The shooter is a live turret with a target and the ammunition for a shot.
    bool ShooterCanFire() const;
    /// The collider's unit, if this projectile may hurt it.
    engine::Ref<Unit> OpponentOn(const engine::Collider& collider) const;
    engine::Ray Ahead() const { return {Position(), Object().Forward()}; }
    void ApplyKnockBack(Unit& unit) const;
    void ShakeCamera() const;

private:
    void Push(Unit& unit) const;

    bool hit = false;
    float timeElapsed = 0;
    engine::Ref<engine::Body> rb;
};

}  // namespace game
