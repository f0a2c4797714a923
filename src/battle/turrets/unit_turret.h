#pragma once

#include <functional>

#include "battle/units/unit.h"

namespace game {

struct ClientDataPlayer;
class TurretModule;

/// `Square` measures distances along the lane alone.
enum class RangeType { Circle, Square };
/// A volley leaves at once, or as a timed burst.
enum class NumProjectilePerAtkType { Parallel, Sequence };

/// The player's fighting unit. It stands in its slot for one battle phase and shoots while it holds
/// ammunition, which the pipes bring. It can overheat, and it follows the free-fire button, which
/// trades ammunition for speed.
class UnitTurret : public Unit {
public:
    static constexpr float FreeFireMaxCharging = 100;
    /// Both per second.
    static constexpr float FreeFirePerCharging = 100;
    static constexpr float FreeFirePerUse = 0;
    /// The fire button is held.
    static inline bool FreeFire = false;
    static inline float FreeFireCharging = FreeFireMaxCharging;

    /// A showcase turret shoots the zombie nearest to itself, and not those nearest to the base.
    bool IsCPI = false;
    NumProjectilePerAtkType numProjectilePerAtkType = NumProjectilePerAtkType::Parallel;
    /// Projectiles fly the way the attack point faces, and not at the target.
    bool projectileForceForward = false;
    RangeType rangeType = RangeType::Square;

    /// Heat is always counted, but an overload stops only a turret that uses it.
    bool useHeat = false;
    float heatLevel = 0;
    float heatPerShot = 10;
    float maxHeat = 100;
    /// Heat lost per second.
    float cooldownRate = 15;
    /// Seconds.
    float overloadCooldown = 3;

    /// Free fire divides the interval by the first, and multiplies the cost by the second.
    float freeFireIntervalDecrease = 2;
    int freeFireAmoConsumable = 4;

    bool IsHero() const override { return true; }
    /// Keeps the ammunition and the heat of an earlier life.
    void Initialized() override;
    /// Empty when it has no head.
    engine::Ref<TurretModule> Head() const;

    int Ammo() const { return ammo; }
    /// `OnUpdateAmmo` carries the value as given; less than 0 is then stored as 0.
    void SetAmmo(int value);
    /// The cost of one projectile, at least 1.
    int AmmoRequirePerShoot() const { return ammoRequirePerShoot; }
    void SetAmmoRequirePerShoot(int value);
    bool HasAmmoForShot() const { return ammo >= ammoRequirePerShoot; }
    float OverrideAtkInterval() const { return overrideAtkInterval; }
    void SetOverrideAtkInterval(float seconds) { overrideAtkInterval = seconds; }

    bool IsOverloaded() const { return useHeat && isOverloaded; }
    /// One frame of cooling, or of the overload's countdown.
    void HandleCooldown();
    /// Adds the heat of one attack.
    void ActCooling();
    void TriggerOverload();

    /// Advances the shared free-fire charge by one frame.
    static void UpdateCharging();
    static void SetFreeFire(bool on) { FreeFire = on; }
    bool IsInFreeFire() const { return isInFreeFire; }
    /// Enters or leaves free fire. A turret that cannot pay its price shoots as usual.
    void FreeFireUpdate();
    void EndFreeFire();

    /// One of the three zombies in range that are nearest to the base, at random.
    engine::Ref<Unit> FindNearTarget(const UnitList& candidates) const override;
    float GetDistance(engine::Vec3 unitPosition, engine::Vec3 targetPosition) const override;
    float TurretGetDistance(engine::Vec3 a, engine::Vec3 b) const;
    /// Whether the head faces the target; true without a head.
    bool CheckAttackZone() const;
    bool IsMultipleGun() const;

    /// The first projectile is paid for already. The volley ends at the first it cannot pay for.
    void ShootProjectile(engine::Vec3 start, Unit& target) override;
    /// A `lifeTime` of 0 or less leaves the projectile its own.
    void ShootPerProjectile(engine::Vec3 start, engine::Vec3 aim, engine::Ref<Unit> target,
                            float lifeTime = 0);
    void PlayGunFx();

    static ClientDataPlayer& Player();
    // A turret hears nothing of its own and has no keys: these three do nothing.
    void HandleDebugInput() {}
    void Subscribe() {}
    void Unsubscribe() {}

protected:
    /// Launches the projectile of that index in its volley.
    using Launch = std::function<void(int index)>;

    void OnStart() override;
    void OnUpdate() override;
    void OnUnitTakeDamage(engine::Ref<Unit> attacker, std::int64_t damage, bool critical) override;
    void OnUnitBeDestroyed(Unit& unit, engine::Ref<Unit> killer) override;

    virtual void ApplyFreeFireAttackInterval();
    virtual void RebaseFreeFireSettings();

    /// False, with nothing spent, when the ammunition does not cover a projectile.
    bool PayForShot();
    /// Logs an error when the template names no projectile.
    bool CheckProjectile() const;
    static engine::Vec3 AimPointOf(const Unit& target);
    /// Pays for and launches one attack's projectiles, at once or as a burst.
    void ShootVolley(Launch launch);

private:
    engine::Routine IEShootProjectileSequence(Launch launch);
    float ConfiguredInterval() const;

    int ammo = 0;
    int ammoRequirePerShoot = 1;
    float overrideAtkInterval = 1;
    bool isOverloaded = false;
    float overloadTimer = 0;
    bool isInFreeFire = false;
    /// The interval and the cost outside free fire; 0 until the first frame.
    float baseAtkInterval = 0;
    int baseAmmoRequirePerShoot = 0;
    engine::Ref<engine::SceneObject> VFXFreeFire;
    engine::RoutineHandle crtShootProjectileSequence;
};

}  // namespace game
