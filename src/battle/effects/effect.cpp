/*
 * Ends an effect and changes its stat deltas. Both ways of changing the deltas finish by notifying
 * the carrier, because the unit keeps sums of them that would otherwise go stale.
 */
#include "battle/effects/effect.h"

#include <utility>

#include "battle/units/hit_points.h"
#include "battle/units/unit.h"
#include "foundation/helpers/saturating.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

void Effect::Complete(Unit& carrier) {
    OnComplete(carrier, *this);
    // Forgotten at once: the pool may hand the visual to another effect.
    ObjectPoolManager::Unspawn(std::exchange(ObjFx, {}));
}

void Effect::ChangeDeltas(const std::function<void(Stats&)>& change) {
    change(stats);
    if (Unit* carrier = UnitApplied.Get()) carrier->NoteEffectChange();
}

void Effect::ApplyStats(const Effect& effMod, bool revert) {
    const Stats& other = effMod.stats;
    // Float fields are multiplied by the sign, while integer fields go through saturating
    // functions, so that an extreme sum stops at the limit instead of overflowing.
    const float sign = revert ? -1.0f : 1.0f;
    const auto wide = revert ? HitPoints::Subtract : HitPoints::Add;
    const auto narrow = revert ? SaturatingSubtract : SaturatingAdd;

    // Changes the full length and leaves the time left alone: 3 with another effect's 2 becomes 5,
    // or 1 on revert.
    duration += sign * effMod.duration;

    stats.SetHP(wide(stats.HP(), other.HP()));
    stats.SetMaxHP(wide(stats.MaxHP(), other.MaxHP()));
    stats.SetShield(wide(stats.Shield(), other.Shield()));
    stats.SetDefense(narrow(stats.Defense(), other.Defense()));
    stats.SetDamage(narrow(stats.Damage(), other.Damage()));
    for (const auto field : {&Stats::moveSpeed, &Stats::attackSpeed, &Stats::maxStamina,
                             &Stats::critChance, &Stats::critMultiplier, &Stats::lifeLeech}) {
        stats.*field += sign * other.*field;
    }
    for (const auto field : {&Stats::targetCountPerAttack, &Stats::penetration}) {
        stats.*field = narrow(stats.*field, other.*field);
    }
    if (Unit* carrier = UnitApplied.Get()) carrier->NoteEffectChange();
}

}  // namespace game
