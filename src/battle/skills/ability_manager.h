#pragma once

#include "battle/skills/skill.h"
#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

/// The scene's skills: it loads each asset once, gives zombies their copies and ticks those.
class AbilityManager : public ManualSingletonMono<AbilityManager> {
public:
    /// Null when there is no such asset, or a broken one, which is reported.
    const Skill* GetSkill(std::string_view path);
    /// The unit's own copy, which becomes its `SkillActive`.
    Skill& CreateUnitSkill(Unit& unit, const Skill& skill, Unit& target,
                           std::function<void()> onCompleted = {});
    /// For a unit that leaves for its pool: takes its copy off it, with handlers and visuals.
    void ReleaseUnitSkill(Unit& unit);
};

}  // namespace game
