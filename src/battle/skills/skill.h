#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/skills/unit_crowd.h"
#include "battle/units/unit.h"
#include "engine/physics/queries.h"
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
    /// The units of its owner's side whose colliders meet the sphere, without the owner, nearest
    /// first; a unit is there once for each such collider. Only those whose numbers (see
    /// `UnitCrowd::NumberOf`) are `wanted`; `numbers`, if given, gets them in the same order.
    template <class Wanted>
    UnitList AlliesWithin(engine::Vec3 center, float radius, Wanted wanted,
                          std::vector<std::uint32_t>* numbers = nullptr) const;
    UnitList AlliesWithin(engine::Vec3 center, float radius) const {
        // Without a crowd no number is needed, so none is looked up.
        if (!UnitCrowd::Current()) return AlliesAmong(engine::OverlapSphere(center, radius));
        return AlliesWithin(center, radius, [](std::uint32_t) { return true; });
    }

private:
    void ResignAsActiveSkill();
    UnitList AlliesAmong(const std::vector<engine::Ref<engine::Collider>>& colliders) const;

    /// Kept apart, as a persistent copy may outlast its owner.
    std::string_view hostileTag;
};

template <class Wanted>
UnitList Skill::AlliesWithin(engine::Vec3 center, float radius, Wanted wanted,
                             std::vector<std::uint32_t>* numbers) const {
    UnitList allies;
    if (numbers) numbers->clear();
    const UnitCrowd* crowd = UnitCrowd::Current();
    if (!crowd) {
        for (const engine::Ref<Unit>& ally : AlliesAmong(engine::OverlapSphere(center, radius))) {
            const std::uint32_t number = UnitCrowd::NumberOf(*ally);
            if (!wanted(number)) continue;
            allies.push_back(ally);
            if (numbers) numbers->push_back(number);
        }
        return allies;
    }
    const Unit* const owner = Owner.Get();
    const auto isAlly = [&](const UnitCrowd::Member& member) {
        return member.unit != owner &&
               (hostileTag.empty() || member.unit->Object().tag != hostileTag);
    };
    for (const UnitCrowd::Member* ally : crowd->Meeting(center, radius, wanted, isAlly)) {
        allies.push_back(ally->unit);
        if (numbers) numbers->push_back(ally->number);
    }
    return allies;
}

}  // namespace game
