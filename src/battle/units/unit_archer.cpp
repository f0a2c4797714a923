/*
 * Runs an archer's shooting cycle: once the cooldown is over, an update looks for a target, starts
 * the attack animation, schedules the arrow and starts the next cooldown. The arrow is made only
 * when the draw ends, so ShootArrow checks the target again and aims at where it stands by then.
 * The object's tag alone decides whose list is searched.
 */
#include "battle/units/unit_archer.h"

#include "battle/flow/game_prefab_utils.h"
#include "battle/flow/spawn_manager.h"
#include "battle/projectiles/projectile.h"
#include "battle/units/unit_animation_controller.h"
#include "foundation/pool/object_pool_manager.h"
#include "game_data/constants/game_tag.h"
#include "game_data/stats/game_formula.h"

namespace game {

using engine::Ref;

namespace {

constexpr float DrawSeconds = 0.5f;
constexpr float Cooldown = 1.5f;

const UnitList& OpponentsOf(const engine::SceneObject& archer) {
    // Returned by reference, so it must outlive the call. Any other tag gets this empty list and
    // finds no target.
    static const UnitList nobody;
    if (archer.tag == GameTag::Player) return SpawnManager::GetActiveCreepList();
    if (archer.tag == GameTag::Enemy) return SpawnManager::GetActiveHeroList();
    return nobody;
}

}  // namespace

void UnitArcher::Initialized() {
    damage = static_cast<float>(GameFormula::GetArcherStatUpgrade(Level));
}

void UnitArcher::ScanForTarget() {
    if (TargetAvailable()) return;
    Ref<Unit> nearest;
    // Starting from the reach lets one pass test both range and nearness. With a reach of 10 and
    // opponents at 12, 7 and 9, the first is skipped, 7 is taken and 9 is no longer nearer. One at
    // exactly 10 is out of reach.
    float least = rangeTarget_Z;
    for (const Ref<Unit>& candidate : OpponentsOf(Object())) {
        if (!candidate) continue;
        const float distance = GetDistanceOnlyZ(candidate->Position(), Position());
        if (distance >= least) continue;
        least = distance;
        nearest = candidate;
    }
    SetUnitTargeting(nearest);
}

bool UnitArcher::CheckAttackUnit() {
    return TargetAvailable() && !IsAttackCooldown();
}

void UnitArcher::OnStart() {
    if (const auto animation = AnimController()) animation->PlayIdle();
}

void UnitArcher::OnUpdate() {
    if (IsAttackCooldown()) return;
    ScanForTarget();
    if (!CheckAttackUnit()) return;
    if (const auto animation = AnimController()) animation->PlayAttack();
    engine::DelayedCall(*this, DrawSeconds, [this] { ShootArrow(); }).InRealTime();
    // Counted from the start of the draw, so the 1.5 seconds include the 0.5 before the arrow
    // leaves.
    TimeCooldownAttack = Cooldown;
}

void UnitArcher::ShootArrow() {
    const Ref<GamePrefabUtils> templates = GamePrefabUtils::Instance();
    // The target may have gone during the draw; then no arrow appears, though the cooldown is
    // already spent.
    if (!TargetAvailable() || !templates) return;
    const engine::Vec3 start = AttackPoint() ? AttackPoint()->Position() : Position();
    const auto arrow = ObjectPoolManager::Spawn(templates->arrowPrefab, start);
    const Ref<Projectile> projectile = arrow ? arrow->Get<Projectile>() : nullptr;
    if (!projectile) return;

    const Unit& target = *UnitTargeting();
    projectile->SrcUnit = this;
    projectile->Target = target.Object();
    projectile->PosTarget = target.Position();
    projectile->DamageOverwrite = damage;
    projectile->StartMove();
}

}  // namespace game
