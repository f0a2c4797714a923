/*
 * Spreads a volley over several opponents. ShootProjectile first stores the further targets in
 * listSubUnitTarget, and the volley's callback then takes one for each missile by its index.
 * GetSpreadTargets does the choosing from its arguments alone and touches no turret state.
 */
#include "battle/turrets/unit_turret_missile.h"

#include "battle/flow/spawn_manager.h"
#include "battle/turrets/sort_units.h"
#include "engine/core/log.h"

namespace game {

using engine::Ref;
using engine::Vec3;

namespace {

constexpr float MinSpread = 5;
constexpr float MaxSpread = 15;

}  // namespace

void UnitTurretMissile::ShootProjectile(Vec3 start, Unit& target) {
    if (!CheckProjectile()) return;
    const int further = Properties().numProjectilePerAtk - 1;
    if (further > 0) FindSubUnitTarget(target, further);
    // Start, aim point and main target are captured once for the volley, while a further missile
    // reads its target's position when it is shot. Missile 0 takes the main target, missile n the
    // list's entry n - 1.
    ShootVolley([this, start, aim = AimPointOf(target), mainTarget = Ref<Unit>(target)](int index) {
        if (index == 0) {
            ShootPerProjectile(start, aim, mainTarget);
        } else {
            ShootAtSubTarget(start, index - 1);
        }
    });
}

void UnitTurretMissile::ShootAtSubTarget(Vec3 start, std::size_t index) {
    // The list can be shorter than the volley: with 4 missiles and 2 targets found, indexes 0 and
    // 1 shoot and index 2 only logs.
    if (index >= listSubUnitTarget.size()) {
        engine::LogWarning("listSubUnitTarget is null");
    } else if (const Ref<Unit> target = listSubUnitTarget[index]) {
        ShootPerProjectile(start, target->Position(), target);
    } else {
        engine::LogWarning("Sub target is null");
    }
}

void UnitTurretMissile::FindSubUnitTarget(Ref<Unit> mainTarget, int count) {
    listSubUnitTarget = GetSpreadTargets(SpawnManager::GetActiveCreepList(), mainTarget, count,
                                         MinSpread, MaxSpread);
}

UnitList UnitTurretMissile::GetSpreadTargets(const UnitList& opponents, Ref<Unit> mainTarget,
                                             int count, float minDistance, float maxDistance) {
    if (!mainTarget || count <= 0) return {};
    const auto distanceOf = [center = mainTarget->Position()](const Unit& unit) {
        return engine::Distance(center, unit.Position());
    };

    UnitList ring;
    UnitList rest;
    for (const Ref<Unit>& unit : opponents) {
        if (!unit || unit == mainTarget || !unit->IsTargetable()) continue;
        // Both bounds belong to the ring, so with 5 and 15 a unit at exactly 5 or 15 is in it.
        const float distance = distanceOf(*unit);
        (distance >= minDistance && distance <= maxDistance ? ring : rest).push_back(unit);
    }

    const float middle = (minDistance + maxDistance) / 2;
    // With a middle of 10, units at 6, 9 and 13 come out as 9, 13, 6, being 1, 3 and 4 away from
    // it.
    SortUnitsBy(ring, [&](const Unit& unit) { return std::abs(distanceOf(unit) - middle); });
    // The rest only fills up a short ring and never displaces its members: for a count of 3, a
    // ring of 9 and 13 with a rest of 20 and 2 gives 9, 13, 2.
    if (std::ssize(ring) < count) {
        SortUnitsBy(rest, distanceOf);
        ring.insert(ring.end(), rest.begin(), rest.end());
    }
    if (std::ssize(ring) > count) ring.resize(count);
    return ring;
}

}  // namespace game
