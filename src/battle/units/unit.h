#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "battle/effects/effect.h"
#include "battle/units/unit_properties.h"
#include "engine/tween/tween.h"

namespace engine {
class Agent;
class AudioSource;
class Body;
struct AudioClip;
}  // namespace engine

namespace game {

class HighlightEffect;
class Skill;
class UnitAmmoBar;
class UnitAnimationController;
class UnitHPBar;
class UnitMaterialComponent;
enum class HeroClassType;

enum class UnitName { None, Gatling };

using UnitList = std::vector<engine::Ref<Unit>>;

/// A unit's effects, in the order in which they were applied. Only the unit changes it, so that it
/// can keep the sums of their deltas. The first few effects' kinds and times left are kept here
/// too, so that a step counts them down and looks for a stun without reading the effects.
class EffectList {
public:
    EffectList() = default;
    EffectList(const EffectList& other) : effects(other.effects) { Bind(); }
    EffectList& operator=(const EffectList&) = delete;
    ~EffectList() { Release(); }

    auto begin() const { return effects.begin(); }
    auto end() const { return effects.end(); }
    std::size_t size() const { return effects.size(); }
    bool empty() const { return effects.empty(); }
    const SharedEffect& operator[](std::size_t index) const { return effects[index]; }

private:
    friend class Unit;
    static constexpr std::size_t Near = 4;

    /// Gives the times held here back to their effects, before each change of the list.
    void Release();
    /// Takes the first few's times in, after each change of the list, and their kinds.
    void Bind();
    void NoteKinds();
    /// Where the time left of that effect lives, if here.
    double* TimerAt(std::size_t index) {
        return index < Near && (bound >> index & 1) != 0 ? &timers[index] : nullptr;
    }
    EffectType KindAt(std::size_t index) const {
        return index < Near ? kinds[index] : effects[index]->EffectType;
    }

    std::vector<SharedEffect> effects;
    std::array<double, Near> timers{};
    std::array<EffectType, Near> kinds{};
    /// A bit for each of the first few whose time lives here; an effect that another unit holds
    /// too keeps its time where it was first taken in.
    std::uint8_t bound = 0;
};

/// Whatever fights: a turret, a zombie, a wall or an archer. It holds what they share: the target
/// and the search for it, the cooldown, attacking, taking damage, status effects and dying. Each
/// kind calls these in its own order from its per-frame step. Damage, healing and death reach a
/// unit as its own events, which it listens to from its start on.
class Unit : public engine::Component {
    /// One life of a unit: it reads as empty once that unit has gone back to its pool.
    class Life {
    public:
        Life() = default;
        explicit Life(engine::Ref<Unit> unit) : unit(unit), number(unit ? unit->lifeNumber : 0) {}
        Unit* Get() const {
            Unit* found = unit.Get();
            return found && found->lifeNumber == number ? found : nullptr;
        }

    private:
        engine::Ref<Unit> unit;
        unsigned number = 0;
    };

    /// Its walker, found without the entity table. A copy finds its own when it is made.
    struct WalkerPointer {
        engine::Agent* at = nullptr;
        WalkerPointer() = default;
        WalkerPointer(const WalkerPointer&) {}
        WalkerPointer& operator=(const WalkerPointer&) { return *this; }
    };

    // What a step reads first lies at the head of the unit's own fields, since the world asks for
    // that part of a component ahead of its update.
    bool _isDestroyed = false;
    /// Listeners may hear of its death before it does, and must not kill it again.
    bool announcingDeath = false;
    mutable bool sumsStale = false;

public:
    /// Holds a zombie still.
    bool isStopped = false;

private:
    unsigned lifeNumber = 0;
    WalkerPointer walker;

public:
    /// Seconds left.
    float IsKnockBack = 0;
    float TimeCooldownAttack = 0;

private:
    Life unitTargeting;

public:
    /// What a zombie walks to.
    engine::Ref<engine::SceneObject> BaseTarget;
    engine::Ref<engine::SceneObject> ContentPosTarget;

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
    engine::Event<> OnNormalAttackMissed;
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
    /// Nothing sets these three. Searches for a target pass over a reviving unit.
    bool chasing = false;
    bool attacking = false;
    bool reviving = false;
    // Kept, and read by nobody.
    int SkillLevel = 0;
    int Exp = 0;
    bool ImmuneStun = false;
    bool ImmuneKnockback = false;
    bool ImmuneStagger = false;
    /// Killed with the object.
    std::vector<engine::Tween> tweens;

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
    /// Live, and not reviving: what a search for a target may take.
    bool IsTargetable() const { return IsLive() && !reviving; }
    bool IsChasing() const { return chasing; }
    bool IsAttacking() const { return attacking; }
    bool IsReviving() const { return reviving; }
    void ForceDestroy();

    // Its parts. The bars are made when they are first asked for.

    UnitProperties& Properties() const { return properties ? *properties : FindProperties(); }
    Stats& UnitStat() const { return stats; }
    engine::Ref<engine::SceneObject> AttackPoint() const { return Properties().attackPoint; }
    engine::Ref<engine::SceneObject> FirePoint() const { return Properties().firePoint; }
    engine::Ref<UnitAnimationController> AnimController() const;
    engine::Ref<HighlightEffect> HighlightEff() const;
    engine::Ref<engine::Body> Rigidbody() const;
    engine::Ref<engine::Collider> Collider() const;
    engine::Ref<engine::Agent> Agent() const { return agent; }
    engine::Ref<UnitHPBar> HpBar();
    engine::Ref<UnitAmmoBar> AmmoBar();
    /// These three are children that a template may have.
    engine::Ref<UnitHPBar> ManaBar() const;
    engine::Ref<UnitHPBar> ShieldBar() const;
    engine::Ref<engine::SceneObject> Shadow() const { return Object().Find("shadow"); }

    // Targets and attacks

    /// Empty once the target has gone back to its pool.
    engine::Ref<Unit> UnitTargeting() const { return unitTargeting.Get(); }
    void SetUnitTargeting(engine::Ref<Unit> target) { unitTargeting = Life(target); }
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
    /// Completes each effect, the last first, and drops them all.
    void ClearEffectFx();
    /// Completes each effect, the first first, and drops them all.
    void CompleteEffects();
    /// For an effect that it carries, whose deltas or kind have changed.
    void NoteEffectChange() {
        sumsStale = true;
        Effects.NoteKinds();
    }
    bool IsStunned() const { return HasEffect(EffectType::Stun); }
    bool IsPoisoned() const { return HasEffect(EffectType::Poison); }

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

    // The sums of one delta over the effects it carries

    std::int64_t GetModHP() const { return Sums().hp; }
    float GetModDamage() const { return Sums().damage; }
    float GetModDefense() const { return Sums().defense; }
    float GetModShield() const { return Sums().shield; }
    float GetModMoveSpeed() const { return Sums().moveSpeed; }
    float GetModDodge() const { return Sums().dodge; }
    float GetModAttackSpeed() const { return Sums().attackSpeed; }
    float GetModCritChance() const { return Sums().critChance; }
    float GetModCritMul() const { return Sums().critMultiplier; }
    float GetModLifeLeech() const { return Sums().lifeLeech; }
    float GetModLifeLeechRate() const { return Sums().lifeLeechRate; }
    float GetModAtkRadius() const { return Sums().attackRadius; }
    float GetModAtkInterval() const { return Sums().attackInterval; }
    float GetModReloadTime() const { return Sums().reloadTime; }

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

    /// Stops its walk, whoever won.
    void OnEndBattle(bool playerWon);

    // Nothing calls the rest yet.

    engine::SceneObject& GetObj() const { return Object(); }
    engine::SceneObject& GetT() const { return Object(); }
    engine::Vec3 GetPos() const { return Position(); }
    engine::Quat GetRot() const { return Object().Rotation(); }
    /// Turns nothing: a unit faces its target by `RotateToTarget`.
    void RotateToDirection(int) {}
    engine::Ref<game::UnitMaterialComponent> UnitMaterialComponent() const;
    HeroClassType HeroClass() const;
    ActionType GetActionType() const { return Properties().UnitActionType; }
    bool IsUsingSkill() const;
    bool IsDamageMelee() const;
    bool IsDamageProjectile() const { return !IsMeleeUnit(); }
    void IncreaseAllHP(std::int64_t amount);
    float GetShield() const { return static_cast<float>(UnitStat().Shield()); }
    void SetShield(std::int64_t value) { UnitStat().SetShield(value); }
    int GetMana() const { return UnitStat().Mana(); }
    void SetMana(int value) { UnitStat().SetMana(value); }
    void IncreaseMana(int amount);
    bool IsFullMana() const;
    float GetAtkInterval(bool noModify = false) const;
    float GetReloadTime(bool noModify = false) const;
    float GetAtkSpd(bool noModify = false) const;
    float GetSkillDamageBonus() const;
    int GetTargetCountPerAttack() const { return UnitStat().targetCountPerAttack; }
    void PlayUltimateHitSFX() const { PlayHeroSFX("Ultimate_Hit"); }
    void PlayDeadSFX() const { PlayHeroSFX("Dead"); }
    /// Loops the clip on a source of the unit's own; `isDisable` removes that source.
    void PlayLoopSoundGun(const engine::AudioClip* clip, bool isDisable);

    // Read by a step after the head above, together with what follows.
    /// At most one of each kind.
    EffectList Effects;
    engine::Event<> OnUnitTurn, OnTakePoison, OnTakeBurn;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnUnitTakeDamage(engine::Ref<Unit> attacker, std::int64_t damage, bool critical);
    virtual void OnUnitReceiveHeal(std::int64_t amount) { IncreaseHP(amount); }
    /// The death sequence, which ends 2 s of game time later in the pool.
    virtual void OnUnitBeDestroyed(Unit& unit, engine::Ref<Unit> killer);
    virtual void Destroyed() {}
    /// Undoes the death sequence, its pending return to the pool included.
    void Revive();
    /// Ask for the memory that a step reads: its own numbers and its walker.
    void FetchStepMemory() const;
    /// Its walker, which is made with it on its object and goes with that object.
    engine::Agent& Walker() const { return *walker.at; }

private:
    UnitProperties& FindProperties() const;
    void ResetBars();
    void HideBars();
    void SetSolid(bool solid);
    void CapHP();
    bool CanDie() const { return IsLive() && !announcingDeath; }
    void Die(engine::Ref<Unit> killer);
    /// Gives what the shield lets through.
    std::int64_t AbsorbWithShield(std::int64_t damage);
    void OnUnitNormalAttackMissed();
    void StopWalking();
    void HeadFor(engine::Vec3 position, engine::Ref<engine::SceneObject> defaultPos);
    bool HasEffect(EffectType type) const;

    /// The deltas of all its effects, each in single precision and in the order of the list; hit
    /// points saturate.
    struct EffectSums {
        std::int64_t hp = 0;
        float damage = 0, defense = 0, shield = 0, moveSpeed = 0, dodge = 0, attackSpeed = 0,
              critChance = 0, critMultiplier = 0, lifeLeech = 0, lifeLeechRate = 0,
              attackRadius = 0, attackInterval = 0, reloadTime = 0;
    };
    const EffectSums& Sums() const {
        if (sumsStale) AddUpEffects();
        return sums;
    }
    void AddUpEffects() const;
    /// The stat, with the sum of that field of its effects added unless `noModify`.
    template <class Field>
    float Modified(Field field, float EffectSums::*sum, bool noModify) const {
        const float deltas = noModify ? 0 : Sums().*sum;
        return static_cast<float>(std::invoke(field, UnitStat())) + deltas;
    }
    void PlayHeroSFX(std::string_view occasion) const;

    // The rest of what a step reads, next to the effects and their events above.
    engine::Ref<engine::Agent> agent;
    mutable engine::Ref<UnitAnimationController> animController;
    mutable engine::Ref<UnitProperties> properties;
    mutable EffectSums sums;
    /// Its live numbers.
    mutable Stats stats;

    /// The pending melee blow, and the pending return to the pool.
    engine::Tween tweenAtk;
    engine::Tween tweenDestroy;
    mutable engine::Ref<HighlightEffect> highlightEff;
    mutable engine::Ref<engine::Body> rigidbody;
    mutable engine::Ref<engine::Collider> collider;
    engine::Ref<UnitHPBar> hpBar;
    engine::Ref<UnitAmmoBar> ammoBar;
    engine::Ref<engine::AudioSource> soundLoopGun;
};

/// The unit of that collider's object; empty when it has none.
engine::Ref<Unit> UnitOn(const engine::Collider& collider);

}  // namespace game
