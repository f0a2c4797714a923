// How a unit finds its target and attacks it.

#include "battle/effects/damage_dealer.h"
#include "battle/effects/damage_normal_attack_aoe.h"
#include "battle/flow/spawn_manager.h"
#include "battle/projectiles/projectile.h"
#include "battle/units/unit.h"
#include "battle/units/unit_animation_controller.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

using engine::Ref;
using engine::Vec3;

bool Unit::TargetAvailable() const {
    const Unit* target = unitTargeting.Get();
    return target && target->IsTargetable();
}

void Unit::ScanForTarget() {
    if (TargetAvailable() || !IsLive()) return;
    // Dropped before the search, so a scan that finds nobody leaves no stale target behind.
    unitTargeting = {};

    // Shared by all scans, so that a horde looking for targets allocates nothing.
    static UnitList candidates;
    // Clearing keeps the memory but removes what another unit's scan left. As the list is shared,
    // one scan must end before the next begins.
    candidates.clear();
    for (const Ref<Unit>& opponent :
         IsHero() ? SpawnManager::GetActiveCreepList() : SpawnManager::GetActiveHeroList()) {
        if (opponent && opponent->IsTargetable()) candidates.push_back(opponent);
    }
    if (candidates.empty()) return;

    const Ref<Unit> pick = FindNearTarget(candidates);
    // Testing the nearest is enough: if it is out of reach, so are the others. An opponent at
    // exactly the attack radius is not taken.
    if (pick && GetDistance(Position(), pick->Position()) < GetAtkRadius()) SetUnitTargeting(pick);
}

// Entries must not be null, as they are used unchecked; ScanForTarget filters them out beforehand.
// An empty list gives null.
Ref<Unit> Unit::FindNearTarget(const UnitList& candidates) const {
    const Vec3 position = Position();
    Unit* nearest = nullptr;
    float least = 0;
    for (const Ref<Unit>& candidate : candidates) {
        const float distance = GetDistance(candidate->Position(), position);
        // The test of nearest lets the first candidate through although least is still 0. With
        // distances 5, 3 and 3 the second one wins, because a tie keeps the earlier.
        if (nearest && distance >= least) continue;
        nearest = candidate.Get();
        least = distance;
    }
    return nearest;
}

float Unit::GetDistance(Vec3 unitPosition, Vec3 targetPosition) const {
    return engine::Distance(unitPosition, targetPosition);
}

// More than a query: while the cooldown runs and the current clip has finished, it puts the unit
// back into idle, so the last attack pose is not held.
bool Unit::CheckAttackUnit() {
    if (!TargetAvailable()) return false;
    if (!IsAttackCooldown()) return true;
    const auto animation = AnimController();
    if (animation && animation->CheckCurrentAnimFinish()) animation->PlayIdle();
    return false;
}

bool Unit::CheckAttackBase() const {
    // Measured along Z only, so a sideways offset from the base does not matter, and a distance
    // equal to the radius counts as within reach.
    return !IsAttackCooldown() && BaseTarget &&
           GetDistanceOnlyZ(BaseTarget->Position(), Position()) <= GetAtkRadius();
}

void Unit::Attack(Ref<Unit> target) {
    // AttackMelee copes with a null target itself; the ranged path needs the check below because
    // ShootProjectile takes a reference.
    if (IsMeleeUnit()) return AttackMelee(target);
    if (target) ShootProjectile(Position(), *target);
}

void Unit::AttackMelee(Ref<Unit> target, float damageOverwrite) {
    if (!target) return;
    RotateToTarget(target->Object());
    const UnitProperties& settings = Properties();
    if (settings.meleeSlashFxPrefab) {
        ObjectPoolManager::Spawn(settings.meleeSlashFxPrefab, Object());
    }
    if (settings.hitFxPrefab) ObjectPoolManager::Spawn(settings.hitFxPrefab, target->Object());
    if (const auto animation = AnimController()) animation->PlayAttack();

    // A blow that is under way lands even if the attacker dies meanwhile.
    const auto land = [this, victim = Life(target), damageOverwrite] {
        DamageDealer::ApplyNormalAttack(this, victim.Get(), damageOverwrite);
    };
    // The blow is timed by the unit's attackHitDelay, not by the delay that PlayAttack returns, so
    // the two values have to agree for damage and animation to meet.
    tweenAtk = engine::DelayedCall(*this, UnitStat().attackHitDelay, land).InRealTime();
}

void Unit::ShootProjectile(Vec3 start, Unit& target) {
    const UnitProperties& settings = Properties();
    if (!settings.projectilePrefab) return engine::LogError("Missing projectilePrefab");
    // Taken once, so all projectiles of one attack share the same aim even if the target moves.
    const Vec3 aim = target.FirePoint() ? target.FirePoint()->Position() : target.Position();

    for (int shot = 0; shot < settings.numProjectilePerAtk; ++shot) {
        // Read anew for each shot, because the LookAt at the end of the previous round may have
        // turned the unit and moved its attack point with it.
        const Vec3 muzzle = AttackPoint() ? AttackPoint()->Position() : start;
        const auto copy = ObjectPoolManager::Spawn(settings.projectilePrefab, muzzle);
        const Ref<Projectile> projectile = copy ? copy->Get<Projectile>() : nullptr;
        // Skips the sound, the turn and the animation of this shot too, but the remaining shots
        // still go ahead.
        if (!projectile) continue;
        projectile->SrcUnit = this;
        projectile->Target = target.Object();
        projectile->PosTarget = aim;
        projectile->StartMove();
        PlayGunSingleSFX();
        Object().LookAt(target.Position());
        if (const auto animation = AnimController()) animation->PlayAttack();
    }
}

void Unit::AttackDamageAOE() {
    const Ref<Unit> target = UnitTargeting();
    if (!IsDamageAOE() || !target) return;
    const auto copy = ObjectPoolManager::Spawn(Properties().damageAOEPrefab, target->Position(),
                                               engine::NoRotation, Properties().timeAOEDuration);
    const Ref<DamageNormalAttackAOE> zone = copy ? copy->Get<DamageNormalAttackAOE>() : nullptr;
    if (!zone) return;
    // The zone must know its source before Apply runs.
    zone->SrcUnit = this;
    zone->Apply();
}

void Unit::RotateToTarget(const engine::SceneObject& target) {
    const Vec3 position = Position();
    // Only the ground part of the direction is added to the unit's own position, so it turns
    // towards a higher or lower target without tilting.
    Object().LookAt(position + engine::OnGround(target.Position() - position));
}

void Unit::OnUnitNormalAttackMissed() {
    if (!SpawnManager::IsInstanceValid()) return;
    SpawnManager::Instance()->SpawnTextDamage(UnitTargeting(), "Missed");
}

}  // namespace game
