/*
 * Runs one creep frame by frame: it scans for a target, ticks its effects, and then takes the
 * first step that applies: stand still, strike a unit, report at the base, or walk on. A unit
 * within its attack is therefore fought before the base is noticed. `Initialized` prepares the
 * stats, skill and base target that these steps read, and `OnDisable` hands the skill back.
 */
#include "battle/units/unit_creep.h"

#include <algorithm>

#include "battle/flow/game_battle_manager.h"
#include "battle/skills/ability_manager.h"
#include "battle/units/unit_animation_controller.h"
#include "battle/units/unit_stats_manager.h"
#include "engine/core/time.h"
#include "engine/physics/agent.h"
#include "foundation/events/game_event_publisher.h"
#include "game_data/config/config_enemy.h"

namespace game {

using engine::Ref;

namespace {
constexpr float BaseReach = 1;
constexpr int GemPerKill = 5;
constexpr int ExpPerKill = 5;
}  // namespace

void UnitCreep::Initialized() {
    Unit::Initialized();
    UnitStatsManager::ApplyUnitStat(*this, Properties().ConfigCreep());
    GetSkill();
    // Without a battle manager this is null; then `CheckAttackBase` stays false and `WalkOn` does
    // nothing.
    BaseTarget =
        GameBattleManager::IsInstanceValid() ? GameBattleManager::Instance()->basePlayer : nullptr;
    ContentPosTarget = BaseTarget;
}

bool UnitCreep::CheckAttackBase() const {
    return !IsAttackCooldown() && BaseTarget &&
           GetDistanceOnlyZ(BaseTarget->Position(), Position()) <= BaseReach;
}

void UnitCreep::Attack(Ref<Unit> target) {
    Unit::Attack(target);
    if (IsDamageAOE()) StartRoutine(Slam());
}

void UnitCreep::OnUpdate() {
    if (IsDestroyed()) return;
    // What follows the scan lies elsewhere in memory: asked for now, it comes during the scan.
    FetchStepMemory();
    ScanForTarget();
    DoUpdateEffect();
    // Its burn or its poison may have killed it.
    if (IsDestroyed()) return;
    // Comes after the effects have ticked, so a stun that ends in this frame no longer holds the
    // creep.
    if (isStopped || IsStunned()) return StandStill();
    UpdateSpeed();

    engine::Agent& walker = Walker();
    if (CheckAttackUnit()) {
        walker.Stop();
        Attack(UnitTargeting());
        if (const auto* record = Properties().ConfigCreep()) {
            TimeCooldownAttack = record->atkInterval;
        }
    } else if (CheckAttackBase()) {
        walker.Stop();
        GameEventPublisher::OnCreepReachBase(*this);
    } else if (walker.Enabled() && walker.IsStopped() && !TargetAvailable()) {
        WalkOn();
    }
}

void UnitCreep::OnDisable() {
    Unit::OnDisable();
    IsSummon = false;
    if (AbilityManager::IsInstanceValid()) AbilityManager::Instance()->ReleaseUnitSkill(*this);
}

void UnitCreep::OnUnitBeDestroyed(Unit& dead, Ref<Unit> killer) {
    // Must come before the base call, which marks the unit destroyed. It lets one death pay its
    // gems and experience once.
    if (IsDestroyed()) return;
    Unit::OnUnitBeDestroyed(dead, killer);
    if (!GameBattleManager::IsInstanceValid()) return;
    GameBattleManager& battle = *GameBattleManager::Instance();
    battle.EarnGem(GemPerKill);
    battle.expReward += ExpPerKill;
}

void UnitCreep::GetSkill() {
    if (!AbilityManager::IsInstanceValid()) return;
    AbilityManager& abilities = *AbilityManager::Instance();
    if (const Skill* skill = abilities.GetSkill("Ability/Zombie/" + Properties().PrefabName)) {
        abilities.CreateUnitSkill(*this, *skill, *this);
    }
}

void UnitCreep::StandStill() {
    Walker().Stop();
    Walker().speed = 0;
    if (const auto animation = AnimController()) animation->PlayIdle();
}

void UnitCreep::UpdateSpeed() {
    // A countdown in seconds, despite its name: 0.05 with a frame of 0.02 leaves 0.03, and it
    // stops at 0. The creep has no speed until then.
    IsKnockBack = std::max(0.0f, IsKnockBack - engine::Time::Delta());
    Walker().speed = IsKnockBack > 0 ? 0 : GetMoveSpeed();
}

void UnitCreep::WalkOn() {
    // Adds the creep's own x to the base's position, so with the base at x 0 it keeps to its lane.
    if (ContentPosTarget) WalkToTarget(ContentPosTarget->Position() + engine::Right * Position().x);
}

engine::Routine UnitCreep::Slam() {
    co_await engine::Seconds(UnitStat().attackHitDelay);
    // The creep may die during the wait, and then its blow does not land.
    if (!IsDestroyed()) AttackDamageAOE();
}

}  // namespace game
