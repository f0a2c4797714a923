#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "battle/units/unit.h"
#include "foundation/singletons/a_scriptable_object.h"

namespace game {

/// A passive skill. The asset holds its values; each zombie gets a copy, which `AbilityManager`
/// ticks until it is finished. The copy's handlers on its owner's events outlast that, and act
/// until the owner leaves for its pool.
class Skill : public AScriptableObject {
public:
    /// The copy outlives its owner's death until it completes.
    bool persistence = false;
    /// The copy's running time, and for some kinds the length of their effect.
    float Duration = 1;

    bool IsCompleted = false;
    /// Game time left.
    float TimeCooldown = 0;
    engine::Ref<Unit> Owner;
    UnitList ListTargets;
    std::function<void()> OnCompletedSkill;

    virtual void Init(Unit& owner, UnitList targets, std::function<void()> onCompleted);
    virtual void DoUpdate(float deltaTime);
    virtual void Exit() { IsCompleted = true; }
    /// Whether the copy is finished. If so, it is no longer its owner's active skill.
    virtual bool DoDestroy();

    bool IsActivating() const { return TimeCooldown > 0 && !IsCompleted; }
    float GetDuration() const { return Duration; }
};

}  // namespace game
