/*
 * Works out the size of blows and heals and hands them to the target, if it is live. A normal
 * attack rolls for dodge, critical and leech, and uses either a given amount or the attacker's
 * stats. `ApplyDamage` rolls nothing and sets a given amount against the defence.
 */
#include "battle/effects/damage_dealer.h"

#include <algorithm>
#include <cmath>

#include "battle/units/hit_points.h"
#include "battle/units/unit.h"
#include "engine/core/random.h"

namespace game::DamageDealer {
namespace {

// A dodge of 80 counts as 50, so no unit evades more than about half of the normal attacks.
constexpr float MaxDodgePercent = 50;
/// The share of the damage that gets through any defence.
constexpr float LeastShare = 0.05f;
/// For amounts that do not come from an attacker's stats.
constexpr float FixedCritFactor = 1.5f;

/// Halves go to the even neighbour.
float Round(float value) {
    return std::nearbyint(value);
}

bool Happens(float percent) {
    return engine::Random().Value() < percent / 100;
}

float PastDefense(float damage, float defense) {
    // Damage 100 against defence 98 gives 5, not 2. Small damage can still round to 0, so the
    // callers raise the result to at least 1.
    return Round(std::max(damage - defense, damage * LeastShare));
}

float BlowOf(const Unit& attacker, const Unit& target, bool critical) {
    const float unpierced = 1 - static_cast<float>(attacker.GetPenetration()) / 100;
    // Penetration above 100 would make the defence negative and add damage, hence the floor. With
    // damage 100, penetration 25 and defence 40, the defence counts as 30 and the blow is 70, or
    // 105 with a critical multiplier of 150.
    const float defense = std::max(unpierced * target.GetDefense(), 0.0f);
    const float factor = critical ? attacker.GetCritMultiplier() / 100 : 1;
    return std::max(PastDefense(attacker.GetDamage(), defense) * factor, 1.0f);
}

void Leech(Unit& attacker, float blow) {
    if (!Happens(attacker.GetLifeLeechRate())) return;
    const float percent = attacker.GetLifeLeech();
    if (percent > 0) attacker.IncreaseHP(HitPoints::Truncate(blow * percent / 100));
}

bool InReach(engine::Ref<Unit> target) {
    return target && target->IsLive();
}

}  // namespace

void ApplyNormalAttack(engine::Ref<Unit> srcUnit, engine::Ref<Unit> targetUnit,
                       float damageOverwrite, float critOverwrite) {
    if (!srcUnit || !InReach(targetUnit)) return;
    Unit& attacker = *srcUnit;
    Unit& target = *targetUnit;
    if (Happens(std::min(target.GetDodge(), MaxDodgePercent))) {
        return attacker.OnNormalAttackMissed();
    }

    const bool critical = Happens(critOverwrite > 0 ? critOverwrite : attacker.GetCritChance());
    // An override of 0 or less means none. A given amount skips the defence and the attacker's own
    // multiplier: 20.4 becomes 20, or 30 when critical.
    const float blow = damageOverwrite > 0
                           ? Round(damageOverwrite) * (critical ? FixedCritFactor : 1)
                           : BlowOf(attacker, target, critical);
    // The leech is reckoned from the full blow, before the target takes it, whatever hit points
    // the target has left.
    Leech(attacker, blow);
    attacker.OnNormalAttackHit(target);
    target.OnTakeDamage(srcUnit, HitPoints::Truncate(Round(blow)), critical);
}

void ApplyDamage(engine::Ref<Unit> srcUnit, engine::Ref<Unit> targetUnit, float damage,
                 bool critical) {
    if (!InReach(targetUnit)) return;
    const float blow =
        PastDefense(damage, targetUnit->GetDefense()) * (critical ? FixedCritFactor : 1);
    targetUnit->OnTakeDamage(srcUnit, HitPoints::Truncate(std::max(blow, 1.0f)), critical);
}

void ApplyHealth(engine::Ref<Unit>, engine::Ref<Unit> targetUnit, float health, bool) {
    // A heal of 0 or less still restores 1.
    if (InReach(targetUnit)) targetUnit->OnReceiveHeal(HitPoints::Truncate(std::max(health, 1.0f)));
}

}  // namespace game::DamageDealer
