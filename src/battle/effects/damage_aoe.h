#pragma once

#include <vector>

#include "battle/units/unit.h"

namespace game {

/// A trigger zone that hurts the units opposed to its source, as they enter and then periodically.
/// The attacker spawns it, sets `SrcUnit` and calls `Apply`. Without a source it is harmless.
class DamageAOE : public engine::Component {
public:
    /// Shown on each unit that enters.
    engine::Template hitFxPrefab;
    /// Game time between hits on a unit that stays. With 0 or less only entering hurts.
    float timePerTriggerDamage = 0;
    /// Of the source's damage.
    float damagePercent = 100;
    engine::Ref<Unit> SrcUnit;
    /// After every hit.
    engine::Event<Unit&> OnActionTriggerDamage;

    virtual void Apply() {}

protected:
    void OnEnable() override { listUpdateUnitOnTriggerEnter.clear(); }
    void OnUpdate() override;
    virtual void OnTriggerDamage(Unit& tgt);

private:
    struct Occupant {
        engine::Ref<Unit> unit;
        float sinceLastHit = 0;
    };

    void OnTriggerEnter(engine::Collider& other) final;
    void OnTriggerExit(engine::Collider& other) final;
    void Forget(engine::Ref<Unit> unit);

    std::vector<Occupant> listUpdateUnitOnTriggerEnter;
};

}  // namespace game
