/*
 * Loads skill assets into a cache by path, clones them for units and ticks the clones each frame.
 * A clone is held twice: SkillTrackList keeps it while it runs, and `carried` keeps it until its
 * unit is released or given another. Finishing therefore ends the ticking but not the clone's
 * life.
 */
#include "battle/skills/ability_manager.h"

#include "battle/skills/ability_action.h"
#include "battle/skills/skill_reader.h"
#include "engine/core/time.h"
#include "engine/storage/resources.h"
#include "foundation/helpers/extension_methods.h"
#include "game_data/stats/upgrade_assets.h"

namespace game {

using namespace engine;

namespace {

/// How far ahead the loop over the copies fetches the next.
constexpr std::size_t FetchAhead = 8;
}  // namespace

const Skill* AbilityManager::GetSkill(std::string_view path) {
    if (const auto known = AllSkill.find(path); known != AllSkill.end()) return known->second.get();
    if (!FindResource(path)) return nullptr;
    // A broken asset is stored as null, so it is not loaded and reported again. A missing one
    // returned above without an entry, and is looked up at each call.
    return AllSkill.emplace(path, LoadSkill(path)).first->second.get();
}

Skill& AbilityManager::CreateUnitSkill(Unit& unit, const Skill& skill, Unit& target,
                                       std::function<void()> onCompleted) {
    // The old copy must let go of the unit first; replacing its entry alone would leave its
    // handlers on the unit's events.
    ReleaseUnitSkill(unit);
    const std::shared_ptr<Skill> copy = ExtensionMethods::Clone(skill);
    carried[unit.Id()] = copy;
    unit.SkillActive = *copy;
    copy->Init(unit, {Ref(target)}, std::move(onCompleted));
    SkillTrackList.push_back(copy);
    unit.PlayUltimatePerformSFX();
    return *copy;
}

void AbilityManager::ReleaseUnitSkill(Unit& unit) {
    // The extracted entry keeps the copy alive through Release, even when SkillTrackList has
    // already dropped it.
    if (const auto entry = carried.extract(unit.Id())) entry.mapped()->Release();
}

std::shared_ptr<HeroSkillUpgrade> AbilityManager::CreateUnitSkillUpgrade(
    Unit& unit, const HeroSkillUpgrade& upgrade) {
    auto copy = ExtensionMethods::Clone(upgrade);
    copy->Init(unit);
    return copy;
}

void AbilityManager::OnUpdate() {
    UpdateSkills();
    UpdateActions();
}

void AbilityManager::UpdateSkills() {
    // Nothing that a skill does in its step moves a collider, so their searches share one look.
    const UnitCrowd::Sharing sharing;
    // Walked by index from the end, so a copy appended during a step neither breaks the walk nor
    // is ticked before the next frame. Finished ones become null and are erased after the loop,
    // which keeps the indices steady.
    for (size_t i = SkillTrackList.size(); i-- > 0;) {
        // The copies lie apart in memory, so the next few are fetched ahead.
        if (i >= FetchAhead) {
            const char* ahead = reinterpret_cast<const char*>(SkillTrackList[i - FetchAhead].get());
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        Skill& skill = *SkillTrackList[i];
        if (skill.DoDestroy()) {
            SkillTrackList[i] = nullptr;
        } else {
            skill.DoUpdate(Time::Delta());
        }
    }
    std::erase(SkillTrackList, nullptr);
}

void AbilityManager::UpdateActions() {
    // Erased before the tick, which uses each entry untested. An action that completes in its tick
    // stays listed until the next frame.
    std::erase_if(listEffectAction,
                  [](const auto& action) { return !action || action->IsCompleted(); });
    for (size_t i = listEffectAction.size(); i-- > 0;) listEffectAction[i]->DoUpdate(Time::Delta());
}

}  // namespace game
