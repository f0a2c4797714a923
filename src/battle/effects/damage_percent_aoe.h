#pragma once

#include "battle/effects/damage_aoe.h"
#include "engine/core/time.h"

namespace game {

/// A zone that is harmless at first. No template of the game carries one.
class DamagePercentAOE : public DamageAOE {
public:
    /// Game time from its spawn until it hurts.
    float delayTriggerDamage = 0;

protected:
    void OnEnable() override {
        DamageAOE::OnEnable();
        currentTime = 0;
    }
    void OnUpdate() override {
        DamageAOE::OnUpdate();
        currentTime += engine::Time::Delta();
    }
    void OnTriggerDamage(Unit& tgt) override {
        if (currentTime >= delayTriggerDamage) DamageAOE::OnTriggerDamage(tgt);
    }

private:
    float currentTime = 0;
};

}  // namespace game
