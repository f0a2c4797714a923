#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/effects/effect.h"
#include "battle/units/unit_properties.h"
#include "engine/tween/tween.h"

namespace engine {
class Agent;
class Body;
}  // namespace engine

namespace game {

class HighlightEffect;
class Skill;
class UnitAmmoBar;
class UnitAnimationController;
class UnitHPBar;

enum class UnitName { None, Gatling };

using UnitList = std::vector<engine::Ref<Unit>>;

/// Whatever fights: a turret, a zombie, a wall or an archer. It holds what they share: the target
/// and the search for it, the cooldown, attacking, taking damage, status effects and dying. Each
/// kind calls these in its own order from its per-frame step. Damage, healing and death reach a
/// unit as its own events, which it listens to from its start on.
class Unit : public engine::Component {
public:
    /// Raising it hurts the unit. The attacker may be empty.
    engine::Event<engine::Ref<Unit>, std::int64_t, bool> OnTakeDamage;
    /// When set, it has the last word on a hit's damage.
    std::function<std::int64_t(engine::Ref<Unit> attacker, std::int64_t damage, bool critical)>
        OnModifyTakeDamage;
    engine::Event<std::int64_t> OnReceiveHeal;
    /// The dying unit and its killer, who may be empty.
    engine::Event<Unit&, engine::Ref<Unit>> OnUnitDestroyed;
    engine::Event<Unit&> OnKillUnit;
    /// On the attacker, with the target.
    engine::Event<Unit&> OnNormalAttackHit;
    engine::Event<> OnNormalAttackMissed, OnUnitTurn, OnTakePoison, OnTakeBurn;
    engine::Event<std::int64_t> OnUpdateHP, OnUpdateMaxHP, OnUpdateShield, OnUpdateAmmo;
    engine::Event<int> OnUpdateMana, OnUpdateDamage, OnUpdateDefense, OnGetExp;
    // Nothing raises these.
    engine::Event<> OnStartAttack, OnStartHeal, OnReloadAmmo, OnRevive;
    engine::Event<Unit&> OnUnitInit;
    engine::Event<std::int64_t, bool> OnUltimateAttackHit;
    engine::Event<Skill&> OnUnitCastSkillUlti, OnUnitEndSkillUlti;
    engine::Event<int> OnLevelUp;

    UnitName unitName = UnitName::None;
    int Level = 1;
    engine::Ref<Skill> SkillActive;
    /// Seconds left.
    float IsKnockBack = 0;
    float TimeCooldownAttack = 0;
    /// What a zombie walks to.
    engine::Ref<engine::SceneObject> BaseTarget;
    engine::Ref<engine::SceneObject> ContentPosTarget;
    /// In the order in which they were applied; at most one of each kind.
    std::vector<SharedEffect> Effects;
    /// Holds a zombie still.
    bool isStopped = false;

    virtual bool IsHero() const { return false; }
    virtual bool IsCreep() const { return false; }
    virtual bool IsBoss() const { return false; }
    virtual bool IsBaseFortress() const { return false; }
    virtual bool IsWall() const { return false; }

    /// The set-up of each life. The spawner has set `Level` and the names.
    virtual void Initialized() { Reset(); }
    void Reset();
    /// From the first step of its death to its next life.
    bool IsDestroyed() const { return _isDestroyed; }
    /// Not dying, and out of its pool.
    bool IsLive() const { return !_isDestroyed && Object().IsActive(); }
    void ForceDestroy();

    // Its parts. The bars are made when they are first asked for.

    UnitProperties& Properties() const;
    Stats& UnitStat() const { return Properties().StatsList; }
    engine::Ref<engine::SceneObject> AttackPoint() const { return Properties().attackPoint; }
    engine::Ref<engine::SceneObject> FirePoint() const { return Properties().firePoint; }
    engine::Ref<UnitAnimationController> AnimController() const;
    engine::Ref<HighlightEffect> HighlightEff() const;
    engine::Ref<engine::Body> Rigidbody() const;
    engine::Ref<engine::Collider> Collider() const;
    engine::Ref<engine::Agent> Agent() const { return agent; }
    engine::Ref<UnitHPBar> HpBar();
    engine::Ref<UnitAmmoBar> AmmoBar();

    // Targets and attacks

    /// Empty once the target has gone back to its pool.
    engine::Ref<Unit> UnitTargeting() const;
    void SetUnitTargeting(engine::Ref<Unit> target);
    bool TargetAvailable() const;
    virtual void ScanForTarget();
    virtual engine::Ref<Unit> FindNearTarget(const UnitList& candidates) const;
    virtual float GetDistance(engine::Vec3 unitPosition, engine::Vec3 targetPosition) const;
    static float GetDistanceOnlyZ(engine::Vec3 a, engine::Vec3 b) { return std::abs(a.z - b.z); }
    bool IsAttackCooldown() const { return TimeCooldownAttack > 0; }
    virtual bool CheckAttackUnit();
    virtual bool CheckAttackBase() const;
    bool IsMeleeUnit() const { return !Properties().projectilePrefab; }
    bool IsDamageAOE() const { return static_cast<bool>(Properties().damageAOEPrefab); }
    virtual void Attack(engine::Ref<Unit> target);
    void AttackMelee(engine::Ref<Unit> target, float damageOverwrite = 0);
    virtual void ShootProjectile(engine::Vec3 start, Unit& target);
    void AttackDamageAOE();
    void RotateToTarget(const engine::SceneObject& target);

    void WalkToTarget(engine::Vec3 position, engine::Ref<engine::SceneObject> defaultPos = {});
    void RunToTarget(engine::Vec3 position, engine::Ref<engine::SceneObject> defaultPos = {});

    // Hit points, which saturate

    std::int64_t GetHP() const { return UnitStat().HP(); }
    virtual std::int64_t GetMaxHP(bool noModify = false) const;
    float GetHPRatio() const;
    virtual bool IsFullHP() const { return GetHPRatio() >= 1; }
    void DecreaseHP(std::int64_t amount);
    void IncreaseHP(std::int64_t amount);
    /// Does not clamp.
    void SetHP(std::int64_t value) { UnitStat().SetHP(value); }
    void SetMaxHP(std::int64_t value);

    // Status effects, and the stats with their deltas

    void ApplyEffect(SharedEffect effect);
    void RemoveModifyStats(const Effect& effect);
    void DoUpdateEffect();
    void ClearEffectFx();
    bool IsStunned() const;
    bool IsPoisoned() const;

    float GetDamage(bool noModify = false) const;
    float GetDefense(bool noModify = false) const;
    float GetMoveSpeed(bool noModify = false) const;
    float GetAtkRadius(bool noModify = false) const;
    float GetCritChance(bool noModify = false) const;
    float GetCritMultiplier(bool noModify = false) const;
    float GetLifeLeech(bool noModify = false) const;
    float GetLifeLeechRate(bool noModify = false) const;
    float GetDodge(bool noModify = false) const;
    int GetPenetration() const { return UnitStat().penetration; }

    // Its sounds

    void PlayGunSingleSFX() const;
    void PlayRocketShootSFX() const;
    void PlayRocketHitSFX() const;
    void PlayTeslaSFX() const;
    void PlayHitSFX() const;
    void PlayTurretExplodeSFX() const;
    void PlayFlameSFX() const;
    void StopFlameSFXWithDelay(float delay) const;
    void PlayLaserSFX() const;
    void StopLaserSFXWithDelay(float delay) const;
    void PlayUltimatePerformSFX() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDisable() override;

    virtual void OnUnitTakeDamage(engine::Ref<Unit> attacker, std::int64_t damage, bool critical);
    virtual void OnUnitReceiveHeal(std::int64_t amount) { IncreaseHP(amount); }
    /// The death sequence, which ends 2 s of game time later in the pool.
    virtual void OnUnitBeDestroyed(Unit& unit, engine::Ref<Unit> killer);
    virtual void Destroyed() {}
    /// Undoes the death sequence, its pending return to the pool included.
    void Revive();

private:
    engine::Ref<engine::Agent> agent;
    bool _isDestroyed = false;
};

/// The unit of that collider's object; empty when it has none.
engine::Ref<Unit> UnitOn(const engine::Collider& collider);

}  // namespace game
