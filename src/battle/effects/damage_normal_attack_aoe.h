#pragma once

#include "battle/effects/damage_aoe.h"

namespace game {

/// The zone of a unit's area attack. Each hit is a full normal attack, and may land after a delay;
/// hits that are pending when the zone is released never land.
class DamageNormalAttackAOE : public DamageAOE {
public:
    /// Shown at the source's attack point. It must release itself.
    engine::Template flashFxPrefab;
    /// Game time.
    float delayTakeDamage = 0;

    void Apply() override;
    void TakeDamage(Unit& tgt);

protected:
    void OnDisable() override { tweens.KillAll(); }
    void OnTriggerDamage(Unit& tgt) override;

private:
    engine::TweenList tweens;
};

}  // namespace game
