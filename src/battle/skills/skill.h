#pragma once

#include <functional>
#include <string>

#include "battle/units/unit.h"
#include "foundation/singletons/a_scriptable_object.h"

namespace game {

/// A passive skill. The asset holds its values; each zombie gets a copy, which `AbilityManager`
/// ticks until it is finished. The copy's handlers on its owner's events outlast that, and act
/// until the owner leaves for its pool.
class Skill : public AScriptableObject {
public:
    /// A sprite's name.
    std::string icon;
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
    /// Takes the copy off its owner, with its handlers and visuals, and ends it.
    virtual void Release();

    bool IsActivating() const { return TimeCooldown > 0 && !IsCompleted; }
    float GetDuration() const { return Duration; }

protected:
    /// Ends a copy that is not persistent once its owner is dead.
    void ExitWithOwner();
    /// Takes its handlers off its owner, whom it then forgets.
    void LeaveOwner();
    /// The units of its owner's side whose colliders meet the sphere, without the owner.
    UnitList AlliesWithin(engine::Vec3 center, float radius) const;
    UnitList AlliesAmong(const std::vector<engine::Ref<engine::Collider>>& colliders) const;

private:
    void ResignAsActiveSkill();

    /// Kept apart, as a persistent copy may outlast its owner.
    std::string_view hostileTag;
};

}  // namespace game
