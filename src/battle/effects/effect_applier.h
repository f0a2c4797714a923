#pragma once

#include <vector>

#include "battle/effects/effect.h"
#include "battle/effects/effect_registry.h"

namespace game {

/// Puts status effects on units. A unit carries one effect of each kind: a further application only
/// refreshes the running one. Each `Apply` gives the new or running effect, or null for an absent
/// or dying target.
class EffectApplier {
public:
    using Target = engine::Ref<Unit>;

    /// Each unit's effects in the order of their registration. A unit leaves it when it dies, is
    /// reset or is destroyed.
    static inline EffectRegistry effectsApplied;

    // These four restart only for a longer duration, and keep their first `value`, which is what
    // each tick hurts or heals.

    static SharedEffect ApplyFreeze(Target target, float duration);
    static SharedEffect ApplyBurn(Target target, float value, float turnDuration);
    static SharedEffect ApplyPoison(Target target, float value, float turnDuration);
    static SharedEffect ApplyHealth(Target target, float value, float turnDuration);

    // Here `value` is a percentage. The lower delta wins, and an equal one renews the effect.

    static SharedEffect ApplySpeed(Target target, float value, float duration,
                                   engine::Template customVFX = {});
    static SharedEffect ApplyATKSpeed(Target target, float value, float duration);

    static std::vector<SharedEffect> GetEffectAppliedOnTarget(Target target, EffectType effType);

    // The handlers that the effects are given

    /// On every effect's completion: takes it off the unit and out of the registry.
    static void OnCompleteEff(Unit& unit, Effect& eff);
    /// Each tick of a burn or a poison, and of a heal. Neither reaches a dying or pooled unit.
    static void ApplyDamageEffect(Unit& unit, Effect& eff);
    static void ApplyHealthEffect(Unit& unit, Effect& eff);

    /// Takes the effect off the unit without completing it.
    static void RemoveTargetEffect(Target tgt, const Effect& eff);
    /// Completes each of the unit's effects and forgets the unit.
    static void ClearUnitEffect(Target target);

    // Nothing calls the rest yet.

    static SharedEffect ApplySlow(Target target, float value, float duration);
    /// These two also take a dying target.
    static SharedEffect ApplyStun(Target target, int numTurnStun);
    static SharedEffect ApplyModifyStats(Target target, SharedEffect modifyStat);
    static void RemoveModifyStats(Target target, const Stats& modifyStat);
    static void ClearAll() { effectsApplied.Clear(); }
};

}  // namespace game
