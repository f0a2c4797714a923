#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "battle/skills/skill.h"
#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

class AbilityAction;
class HeroSkillUpgrade;

/// The scene's skills: it loads each asset once, gives zombies their copies and ticks those.
class AbilityManager : public ManualSingletonMono<AbilityManager> {
public:
    /// Null when there is no such asset, or a broken one, which is reported once.
    const Skill* GetSkill(std::string_view path);
    /// The unit's own copy, which becomes its `SkillActive` and replaces any that it had.
    Skill& CreateUnitSkill(Unit& unit, const Skill& skill, Unit& target,
                           std::function<void()> onCompleted = {});
    /// For a unit that leaves for its pool: takes its copy off it, with handlers and visuals.
    void ReleaseUnitSkill(Unit& unit);

    // For upgrades and actions, of which the game ships none

    static std::shared_ptr<HeroSkillUpgrade> CreateUnitSkillUpgrade(
        Unit& unit, const HeroSkillUpgrade& upgrade);
    std::vector<std::shared_ptr<AbilityAction>>& GetListEffectAction() { return listEffectAction; }

private:
    void OnUpdate() override;
    void UpdateSkills();
    void UpdateActions();

    std::map<std::string, std::shared_ptr<const Skill>, std::less<>> AllSkill;
    /// The copies that are ticked, the oldest first.
    std::vector<std::shared_ptr<Skill>> SkillTrackList;
    /// By owner. It keeps a finished copy alive, whose handlers still have to act.
    std::unordered_map<engine::Handle, std::shared_ptr<Skill>> carried;
    std::vector<std::shared_ptr<AbilityAction>> listEffectAction;
};

}  // namespace game
