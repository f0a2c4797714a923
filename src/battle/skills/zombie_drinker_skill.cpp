/*
 * Init hooks BoostNeighbours to the owner's destruction event, and the handler gives a speed
 * effect to the allies within `boostRange` of where the owner is at that moment.
 */
#include "battle/skills/zombie_drinker_skill.h"

#include "battle/effects/effect_applier.h"

namespace game {

using namespace engine;

void Zombie_drinker_skill::Init(Unit& owner, UnitList targets, std::function<void()> onCompleted) {
    Skill::Init(owner, std::move(targets), std::move(onCompleted));
    owner.OnUnitDestroyed.Add(this, &Zombie_drinker_skill::BoostNeighbours);
}

void Zombie_drinker_skill::BoostNeighbours() {
    for (const Ref<Unit>& ally : AlliesWithin(Owner->Position(), boostRange)) {
        EffectApplier::ApplySpeed(ally, speedBoostAmount, Duration, {});
    }
}

}  // namespace game
