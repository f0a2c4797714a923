/*
 * Init hooks BreakIntoRun to the owner's normal attack hits; the first applies the speed effect
 * and sets `applied`, which turns later ones away until the next Init.
 */
#include "battle/skills/zombie_monster_skill.h"

#include "battle/effects/effect_applier.h"

namespace game {

using namespace engine;

void Zombie_monster_skill::Init(Unit& owner, UnitList targets, std::function<void()> onCompleted) {
    Skill::Init(owner, std::move(targets), std::move(onCompleted));
    applied = false;
    owner.OnNormalAttackHit.Add(this, &Zombie_monster_skill::BreakIntoRun);
}

void Zombie_monster_skill::BreakIntoRun() {
    if (applied) return;
    EffectApplier::ApplySpeed(Owner, atkSpeedBoostAmount, Duration, {});
    applied = true;
}

}  // namespace game
