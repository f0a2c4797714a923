/*
 * Finds the opponents of a unit in the spawn manager's active lists. FindAllOpponents picks the
 * list by the unit's side, and the other searches walk that list and test distances.
 */
#include "battle/units/target_finder.h"

#include "battle/flow/spawn_manager.h"

namespace game::TargetFinder {

namespace {
// The nearest search starts from this distance and takes only what is closer, so an opponent at
// 9999 or beyond is not found.
constexpr float FarthestSeen = 9999;
}

const UnitList& FindAllOpponents(const Unit& unit) {
    // Static, so that the reference returned for a unit of neither side stays valid after the
    // call.
    static const UnitList nobody;
    if (unit.IsHero()) return SpawnManager::GetActiveCreepList();
    return unit.IsCreep() ? SpawnManager::GetActiveHeroList() : nobody;
}

engine::Ref<Unit> FindOpponentNearest(const Unit& unit) {
    engine::Ref<Unit> nearest;
    float least = FarthestSeen;
    for (const engine::Ref<Unit>& opponent : FindAllOpponents(unit)) {
        if (!opponent || opponent->IsDestroyed()) continue;
        const float distance = engine::Distance(unit.Position(), opponent->Position());
        if (distance >= least) continue;
        least = distance;
        nearest = opponent;
    }
    return nearest;
}

UnitList FindOpponentsInRangeAOE(const Unit& unit, float range) {
    return FindOpponentsInRangeAOEWithStartPos(unit, unit.Position(), range);
}

UnitList FindOpponentsInRangeAOEWithStartPos(const Unit& unit, engine::Vec3 position, float range) {
    UnitList found;
    for (const engine::Ref<Unit>& opponent : FindAllOpponents(unit)) {
        // The range is inclusive: at a range of 5, an opponent at exactly 5 is found.
        if (opponent && engine::Distance(position, opponent->Position()) <= range) {
            found.push_back(opponent);
        }
    }
    return found;
}

}  // namespace game::TargetFinder
