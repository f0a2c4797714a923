#include "battle/skills/zombie_mask_skill.h"

#include <algorithm>
#include <limits>

#include "battle/effects/effect_applier.h"
#include "battle/skills/skill_fx.h"
#include "engine/physics/queries.h"

namespace game {

using namespace engine;

namespace {

std::size_t KeyOf(const Component& part) {
    return std::hash<Handle>{}(part.Object().Id());
}

}  // namespace

void Zombie_mask_skill::Init(Unit& owner, UnitList targets, std::function<void()> onCompleted) {
    Skill::Init(owner, std::move(targets), std::move(onCompleted));
    TimeCooldown = std::numeric_limits<float>::max();
    enabled = false;
    boosted.clear();
    turnedDown.clear();
    owner.OnUnitDestroyed.Add(this, &Zombie_mask_skill::LeaveCloud);
}

void Zombie_mask_skill::DoUpdate(float deltaTime) {
    Skill::DoUpdate(deltaTime);
    if (enabled) BoostNewcomers();
}

void Zombie_mask_skill::Release() {
    LeaveOwner();
    if (!enabled) Exit();
}

void Zombie_mask_skill::LeaveCloud() {
    cloudCenter = Owner->Position();
    if (Duration > 0) ShowSkillFx(&GamePrefabUtils::poisonFx, Duration, cloudCenter + Up, 2);
    enabled = true;
    TimeCooldown = Duration;
}

void Zombie_mask_skill::BoostNewcomers() {
    const Ref<GamePrefabUtils> prefabs = GamePrefabUtils::Instance();
    const Template fumes = prefabs ? prefabs->poisonFx : Template{};
    const auto isNew = [this](const Component& each) {
        return !std::ranges::binary_search(boosted, KeyOf(each));
    };
    // A collider stays on its object, and a boosted object stays boosted.
    const auto isNewEntry = [this, &isNew](const ColliderEntry& entry) {
        if (std::ranges::binary_search(turnedDown, entry.serial)) return false;
        if (isNew(*entry.collider)) return true;
        turnedDown.insert(std::ranges::lower_bound(turnedDown, entry.serial), entry.serial);
        return false;
    };
    for (const Ref<Unit>& ally :
         AlliesAmong(OverlapSphereIf(cloudCenter, boostRange, isNewEntry))) {
        if (!isNew(*ally)) continue;
        boosted.insert(std::ranges::lower_bound(boosted, KeyOf(*ally)), KeyOf(*ally));
        EffectApplier::ApplySpeed(ally, speedBoostAmount, speedBoostDuration, fumes);
    }
}

}  // namespace game
