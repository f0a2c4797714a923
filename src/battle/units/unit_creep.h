#pragma once

#include "battle/units/unit.h"

namespace game {

/// A zombie. It walks down its lane, attacks what it meets and reports its arrival at the base.
class UnitCreep : public Unit {
public:
    /// A skill brought it into this life.
    bool IsSummon = false;

    bool IsCreep() const override { return true; }
    void Initialized() override;
    bool CheckAttackBase() const override;
    /// One with an area attack also lands that, when its arms come down.
    void Attack(engine::Ref<Unit> target) override;

protected:
    void OnUpdate() override;
    void OnDisable() override;
    void OnUnitBeDestroyed(Unit& dead, engine::Ref<Unit> killer) override;

private:
    void GetSkill();
    void StandStill();
    void UpdateSpeed();
    void WalkOn();
    engine::Routine Slam();
};

}  // namespace game
