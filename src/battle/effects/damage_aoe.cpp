/*
 * Hits an opposed unit when it enters and, given a positive period, lists it so that `OnUpdate`
 * can hit it again until it leaves. Both paths go through `OnTriggerDamage`, which a subclass may
 * override.
 */
#include "battle/effects/damage_aoe.h"

#include "battle/effects/damage_dealer.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "foundation/pool/object_pool_manager.h"
#include "game_data/constants/game_tag.h"

namespace game {

using namespace engine;

namespace {

// A source that is neither hero nor creep has no own side, so it hurts units of either tag.
bool IsOwnSide(const Unit& source, const Unit& unit) {
    const std::string& tag = unit.Object().tag;
    return (source.IsHero() && tag == GameTag::Player) ||
           (source.IsCreep() && tag == GameTag::Enemy);
}

}  // namespace

void DamageAOE::OnTriggerEnter(Collider& other) {
    const Ref<Unit> unit = UnitOn(other);
    if (!unit || unit->IsDestroyed() || !SrcUnit || IsOwnSide(*SrcUnit, *unit)) return;

    OnTriggerDamage(*unit);
    if (timePerTriggerDamage > 0) {
        // Keeps one entry for a unit that enters twice, and starts its period anew.
        Forget(unit);
        listUpdateUnitOnTriggerEnter.push_back({unit});
    }
    if (hitFxPrefab) ObjectPoolManager::Spawn(hitFxPrefab, other.Object(), 1);
}

void DamageAOE::OnTriggerExit(Collider& other) {
    Forget(UnitOn(other));
}

void DamageAOE::Forget(Ref<Unit> unit) {
    std::erase_if(listUpdateUnitOnTriggerEnter,
                  [&](const Occupant& occupant) { return occupant.unit == unit; });
}

void DamageAOE::OnUpdate() {
    if (timePerTriggerDamage <= 0) return;
    // A hit may change the list.
    UnitList due;
    for (Occupant& occupant : listUpdateUnitOnTriggerEnter) {
        if (!occupant.unit || !occupant.unit->IsLive()) continue;
        occupant.sinceLastHit += Time::Delta();
        if (occupant.sinceLastHit < timePerTriggerDamage) continue;
        // The excess is not carried over: with a period of 0.5 and frames of 0.2, a hit falls on
        // every third frame.
        occupant.sinceLastHit = 0;
        due.push_back(occupant.unit);
    }
    for (const Ref<Unit>& unit : due) {
        // An earlier hit in this loop may have destroyed the unit.
        if (unit) OnTriggerDamage(*unit);
    }
}

void DamageAOE::OnTriggerDamage(Unit& tgt) {
    if (!SrcUnit) return;
    DamageDealer::ApplyNormalAttack(SrcUnit, tgt, SrcUnit->GetDamage() * damagePercent / 100);
    OnActionTriggerDamage(tgt);
}

}  // namespace game
