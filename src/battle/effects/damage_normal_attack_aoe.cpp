/*
 * Turns the hits of an area attack into normal attacks by the zone's source unit, at once or
 * through a delayed call held in the zone's tween list.
 */
#include "battle/effects/damage_normal_attack_aoe.h"

#include "battle/effects/damage_dealer.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

using namespace engine;

void DamageNormalAttackAOE::Apply() {
    if (!flashFxPrefab || !SrcUnit) return;
    const Ref<SceneObject> point = SrcUnit->AttackPoint();
    ObjectPoolManager::Spawn(flashFxPrefab, point ? point->Position() : SrcUnit->Position());
}

void DamageNormalAttackAOE::OnTriggerDamage(Unit& tgt) {
    if (delayTakeDamage <= 0) return TakeDamage(tgt);
    // The call keeps a `Ref` and tests it, since the target may be gone when the delay ends.
    tweens.Add(DelayedCall(*this, delayTakeDamage, [this, target = Ref<Unit>(tgt)] {
        if (target) TakeDamage(*target);
    }));
}

void DamageNormalAttackAOE::TakeDamage(Unit& tgt) {
    if (!SrcUnit) return;
    DamageDealer::ApplyNormalAttack(SrcUnit, tgt);
    OnActionTriggerDamage(tgt);
}

}  // namespace game
