#pragma once

#include <functional>

#include "battle/units/unit.h"
#include "foundation/singletons/a_scriptable_object.h"

namespace game {

/// The base of one step of an ability, which `AbilityManager` ticks until it has completed. The
/// game ships none.
class AbilityAction : public Asset<AbilityAction> {
public:
    std::function<void(AbilityAction&)> OnAct;

    bool IsCompleted() const { return isCompleted; }

    virtual void SetCasterAndTargets(engine::Ref<Unit> caster, UnitList targets) {
        cachedCaster = caster;
        cachedTargets = std::move(targets);
    }
    virtual void Act(engine::Ref<Unit> /*caster*/, engine::Vec3 /*point*/) {}
    virtual void Act(engine::Ref<Unit> caster, UnitList targets) {
        SetCasterAndTargets(caster, std::move(targets));
        if (OnAct) OnAct(*this);
    }
    virtual void RemoveAct() {}
    virtual void DoUpdate(float /*deltaTime*/) {}
    virtual void ResetAct() {}

protected:
    engine::Ref<Unit> cachedCaster;
    UnitList cachedTargets;
    bool isCompleted = false;
};

}  // namespace game
