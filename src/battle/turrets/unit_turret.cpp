/*
 * Runs a turret's frame: free fire, the search for a target, effects and cooling come first, and a
 * shot follows if target, aim, heat and ammunition all allow it. The frame pays for the first
 * projectile of an attack, and the volley code pays for the rest as it launches them. Free fire
 * swaps the interval and the price of a projectile for values computed from saved ones, and puts
 * the saved ones back when it ends. Its button and charge are static, so all turrets share them,
 * while each enters and leaves that state by itself.
 */
#include "battle/turrets/unit_turret.h"

#include <algorithm>

#include "battle/flow/game_battle_manager.h"
#include "battle/flow/game_prefab_utils.h"
#include "battle/projectiles/projectile.h"
#include "battle/turrets/sort_units.h"
#include "battle/turrets/turret_module.h"
#include "battle/units/unit_animation_controller.h"
#include "battle/units/unit_stats_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/agent.h"
#include "engine/scene/world.h"
#include "foundation/helpers/saturating.h"
#include "foundation/pool/object_pool_manager.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/config/config_hero.h"
#include "game_data/constants/game_sounds.h"
#include "game_data/player/game_data_manager.h"

namespace game {

using engine::Ref;
using engine::Vec3;

namespace {

constexpr int TargetShortlist = 3;
constexpr float ForwardAimDistance = 100;
constexpr float FreeFireFxScale = 4;
constexpr float WreckFxSeconds = 1;

}  // namespace

ClientDataPlayer& UnitTurret::Player() {
    return GameDataManager::PlayerMe();
}

Ref<TurretModule> UnitTurret::Head() const {
    return Get<TurretModule>();
}

// Its life

void UnitTurret::Initialized() {
    Reset();
    UnitStatsManager::ApplyUnitStat(*this, Properties().ConfigUnit());
    BaseTarget = {};
    ContentPosTarget = {};
}

void UnitTurret::OnStart() {
    Unit::OnStart();
    // A turret stays in its place, so the agent that would move it is stopped and then switched
    // off.
    if (const auto walker = Agent()) {
        walker->Stop();
        walker->SetEnabled(false);
    }
    overrideAtkInterval = ConfiguredInterval();
}

float UnitTurret::ConfiguredInterval() const {
    const ConfigHeroRecord* row = Properties().ConfigUnit();
    // Without a configuration row the present interval stands.
    return row ? row->atkInterval : overrideAtkInterval;
}

void UnitTurret::OnUpdate() {
    if (IsDestroyed()) return;
    FreeFireUpdate();
    ScanForTarget();
    DoUpdateEffect();
    HandleCooldown();
    // Payment comes last because it spends ammunition. A turret that has no target, faces
    // elsewhere or is overloaded is turned away before it loses any.
    if (!CheckAttackUnit() || !CheckAttackZone() || IsOverloaded() || !PayForShot()) return;

    // Heat is added once for an attack, however many projectiles it has. An overload that begins
    // here does not hold back this attack, only later ones.
    ActCooling();
    Attack(UnitTargeting());
    const bool bursts = numProjectilePerAtkType == NumProjectilePerAtkType::Sequence;
    // A burst takes time to leave, so its wait is doubled. An interval of 1 gives 2 seconds, and a
    // speed bonus of 0.25 then shortens them to 1.5.
    TimeCooldownAttack = overrideAtkInterval * (bursts ? 2 : 1);
    const float bonus = UnitStat().BonusSpeedEffect;
    if (bonus > 0) TimeCooldownAttack -= TimeCooldownAttack * bonus;
}

void UnitTurret::OnUnitTakeDamage(Ref<Unit> attacker, std::int64_t damage, bool critical) {
    if (IsDestroyed()) return;
    Unit::OnUnitTakeDamage(attacker, damage, critical);
    PlaySfx(GameSFX::TURRET_HIT);
}

void UnitTurret::OnUnitBeDestroyed(Unit& unit, Ref<Unit> killer) {
    Unit::OnUnitBeDestroyed(unit, killer);
    const auto prefabs = GamePrefabUtils::Instance();
    if (prefabs && prefabs->turretDestroyFxPrefab) {
        engine::Destroy(
            engine::Instantiate(*prefabs->turretDestroyFxPrefab, Position(), engine::NoRotation),
            WreckFxSeconds);
    }
    PlayTurretExplodeSFX();
}

// Ammunition and heat

void UnitTurret::SetAmmo(int value) {
    ammo = value;
    OnUpdateAmmo(value);
    ammo = std::max(ammo, 0);
}

void UnitTurret::SetAmmoRequirePerShoot(int value) {
    // A price of at least 1 means that an empty turret can never pay for a shot.
    ammoRequirePerShoot = std::max(value, 1);
}

bool UnitTurret::PayForShot() {
    if (!HasAmmoForShot()) return false;
    SetAmmo(ammo - ammoRequirePerShoot);
    return true;
}

void UnitTurret::ActCooling() {
    // At the default values ten attacks from cold reach the limit if no cooling comes between
    // them.
    heatLevel += heatPerShot;
    if (heatLevel >= maxHeat) TriggerOverload();
}

void UnitTurret::TriggerOverload() {
    isOverloaded = true;
    overloadTimer = overloadCooldown;
}

void UnitTurret::HandleCooldown() {
    const float delta = engine::Time::Delta();
    // During an overload the heat stays where it is, and falls to 0 in one step when the timer
    // runs out. Gradual cooling applies only outside an overload.
    if (isOverloaded) {
        overloadTimer -= delta;
        if (overloadTimer > 0) return;
        isOverloaded = false;
        heatLevel = 0;
    } else if (heatLevel > 0) {
        heatLevel = std::max(0.0f, std::min(heatLevel - cooldownRate * delta, maxHeat));
    }
}

// Free fire

void UnitTurret::UpdateCharging() {
    // The charge is shared, so this belongs to the frame and not to each turret; more calls would
    // move it faster. An empty charge fills in one second, and at a use rate of 0 holding the
    // button does not drain it.
    const float rate = FreeFire ? -FreeFirePerUse : FreeFirePerCharging;
    FreeFireCharging =
        std::clamp(FreeFireCharging + rate * engine::Time::Delta(), 0.0f, FreeFireMaxCharging);
    if (FreeFireCharging <= 0) FreeFire = false;
}

void UnitTurret::FreeFireUpdate() {
    // Zero marks a value not saved yet. Both are saved before free fire can alter them, since its
    // end restores exactly these; a price or interval set later is replaced by them then.
    if (baseAtkInterval <= 0) baseAtkInterval = ConfiguredInterval();
    if (baseAmmoRequirePerShoot <= 0) baseAmmoRequirePerShoot = ammoRequirePerShoot;

    if (FreeFire && !isInFreeFire) {
        isInFreeFire = true;
        ApplyFreeFireAttackInterval();
        SetAmmoRequirePerShoot(
            SaturateToInt(std::int64_t{baseAmmoRequirePerShoot} * freeFireAmoConsumable));
    }
    // The price has been raised by now, so the ammunition is tested against the free-fire price.
    // With 3 rounds and a price of 4 the turret enters and leaves within this call, and shoots at
    // its usual price and interval.
    if (!FreeFire || FreeFireCharging <= 0 || !HasAmmoForShot()) EndFreeFire();
}

void UnitTurret::EndFreeFire() {
    if (!isInFreeFire) return;
    isInFreeFire = false;
    RebaseFreeFireSettings();
}

void UnitTurret::ApplyFreeFireAttackInterval() {
    overrideAtkInterval = baseAtkInterval / freeFireIntervalDecrease;
    // An effect that is still held is used again, so a turret has one flame at most.
    if (!VFXFreeFire) {
        const auto prefabs = GamePrefabUtils::Instance();
        if (prefabs) VFXFreeFire = prefabs->SpawnFXAutoDestroy(prefabs->burnFx, 0, Object());
    }
    if (!VFXFreeFire) return;
    VFXFreeFire->SetLocalPosition(Vec3{0});
    VFXFreeFire->SetLocalScale(FreeFireFxScale);
}

void UnitTurret::RebaseFreeFireSettings() {
    overrideAtkInterval = baseAtkInterval;
    SetAmmoRequirePerShoot(baseAmmoRequirePerShoot);
    if (VFXFreeFire) ObjectPoolManager::Unspawn(VFXFreeFire);
    // Forgetting the returned effect makes the next free fire ask for a new one, and keeps this
    // turret from moving an object that the pool may have given to another user.
    VFXFreeFire = {};
}

// Aiming

Ref<Unit> UnitTurret::FindNearTarget(const UnitList& candidates) const {
    const bool byBase = !IsCPI && GameBattleManager::IsInstanceValid();
    const auto battle = byBase ? GameBattleManager::Instance() : nullptr;
    // A showcase turret, or one without a battle or a base, falls back on the general search.
    if (!battle || !battle->basePlayer) return Unit::FindNearTarget(candidates);

    const Vec3 here = Position();
    // Range is measured from the turret, but the order below from the base, so the turret prefers
    // those that have come closest to what it defends.
    const float radius = GetAtkRadius();
    UnitList inRange;
    std::ranges::copy_if(candidates, std::back_inserter(inRange), [&](const Ref<Unit>& unit) {
        return unit && GetDistance(here, unit->Position()) <= radius;
    });
    if (inRange.empty()) return {};

    const Vec3 base = battle->basePlayer->Position();
    SortUnitsBy(inRange, [&](const Unit& unit) { return GetDistance(base, unit.Position()); });
    // Each of the nearest few draws a key once, in that order, and the smallest key wins.
    const int choices = std::min(TargetShortlist, static_cast<int>(inRange.size()));
    int chosen = 0;
    float smallest = 1;
    for (int i = 0; i < choices; ++i) {
        const float key = engine::Random().Value();
        if (i == 0 || key < smallest) {
            chosen = i;
            smallest = key;
        }
    }
    return inRange[chosen];
}

float UnitTurret::GetDistance(Vec3 unitPosition, Vec3 targetPosition) const {
    return TurretGetDistance(unitPosition, targetPosition);
}

float UnitTurret::TurretGetDistance(Vec3 a, Vec3 b) const {
    return rangeType == RangeType::Circle ? engine::Distance(a, b) : GetDistanceOnlyZ(a, b);
}

bool UnitTurret::CheckAttackZone() const {
    const auto head = Head();
    if (!head) return true;
    // In the frame in which a target is taken, the head still speaks of the one before.
    const auto target = UnitTargeting();
    // Without a target the head's flag alone decides.
    return head->AttackZone() && (!target || head->target == &target->Object());
}

Vec3 UnitTurret::AimPointOf(const Unit& target) {
    const auto firePoint = target.FirePoint();
    return firePoint ? firePoint->Position() : target.Position();
}

// Shooting

bool UnitTurret::IsMultipleGun() const {
    const auto head = Head();
    return head && head->IsMultipleGun();
}

bool UnitTurret::CheckProjectile() const {
    if (IsMeleeUnit()) engine::LogError("Missing projectilePrefab");
    return !IsMeleeUnit();
}

void UnitTurret::ShootProjectile(Vec3 start, Unit& target) {
    if (!CheckProjectile()) return;
    // The aim point is fixed when the attack begins and serves the whole volley. All is captured
    // by value except the turret itself, because a burst goes on launching after this call has
    // returned.
    ShootVolley([this, start, aim = AimPointOf(target), victim = Ref<Unit>(target)](int) {
        ShootPerProjectile(start, aim, victim);
    });
}

void UnitTurret::ShootVolley(Launch launch) {
    if (numProjectilePerAtkType == NumProjectilePerAtkType::Sequence) {
        // A new burst ends one that is still running, so two never overlap.
        crtShootProjectileSequence.Stop();
        crtShootProjectileSequence = StartRoutine(IEShootProjectileSequence(std::move(launch)));
        return;
    }
    const bool gunsTakeTurns = IsMultipleGun();
    for (int i = 0; i < Properties().numProjectilePerAtk; ++i) {
        // The first projectile was paid for by the caller. With 2 rounds, a price of 1 and a
        // volley of 3, the caller's payment leaves 1, the second projectile takes it, and the
        // third ends the loop.
        if (i > 0 && !PayForShot()) break;
        // With several guns the effect goes before the launch, as it can move the head's attack
        // point on to the next muzzle. A single gun plays it once for the whole volley.
        if (gunsTakeTurns) PlayGunFx();
        launch(i);
    }
    if (!gunsTakeTurns) PlayGunFx();
}

engine::Routine UnitTurret::IEShootProjectileSequence(Launch launch) {
    const int count = Properties().numProjectilePerAtk;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !PayForShot()) break;
        launch(i);
        PlayGunFx();
        // The waits share out the attack interval: 3 projectiles in 0.6 seconds leave 0.2 seconds
        // apart. A count of 0 never gets here, so nothing is divided by it.
        co_await engine::Seconds(UnitStat().attackInterval / static_cast<float>(count));
    }
}

void UnitTurret::ShootPerProjectile(Vec3 start, Vec3 aim, Ref<Unit> target, float lifeTime) {
    // The attack point is read for each projectile, so a burst follows a head that turns. `start`
    // serves only when there is none.
    const auto muzzle = AttackPoint();
    const Vec3 from = muzzle ? muzzle->Position() : start;
    const auto shot = ObjectPoolManager::Spawn(Properties().projectilePrefab, from);
    const auto projectile = shot ? shot->Get<Projectile>() : nullptr;
    if (!projectile) return;

    projectile->SrcUnit = *this;
    // Tested again for each projectile, as the later ones of a burst leave after some time.
    projectile->Target = target ? &target->Object() : nullptr;
    projectile->PosTarget = aim;
    // Straight ahead of the muzzle, wherever the turret stands.
    if (projectileForceForward && muzzle) {
        // This replaces the aim given by the caller with a point 100 units ahead.
        projectile->PosTarget = from + muzzle->Forward() * ForwardAimDistance;
        projectile->IsLookatTarget = false;
        shot->LookAt(projectile->PosTarget);
    }
    if (lifeTime > 0) projectile->lifeTime = lifeTime;
    // Comes last, so that the flight starts with source, target, aim and lifetime in place.
    projectile->StartMove();
}

void UnitTurret::PlayGunFx() {
    const auto animation = AnimController();
    // An attack animation of the unit's own, reported by a result above 0, takes the place of the
    // head's recoil and muzzle flash.
    if (animation && animation->PlayAttack() > 0) return;
    if (const auto head = Head()) head->AnimAttackPlay(UnitStat().attackHitDelay);
}

}  // namespace game
