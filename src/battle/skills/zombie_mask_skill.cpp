#include "battle/skills/zombie_mask_skill.h"

#include <algorithm>
#include <limits>
#include <utility>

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
    turnedDown.Clear();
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
        if (turnedDown.Contains(entry.serial)) return false;
        if (isNew(*entry.collider)) return true;
        turnedDown.Insert(entry.serial);
        return false;
    };
    // Most of a lingering crowd is turned down by the serial alone, before its shape is looked at.
    const auto known = [this](std::uint64_t serial) { return turnedDown.Contains(serial); };
    for (const Ref<Unit>& ally :
         AlliesAmong(OverlapSphereIf(cloudCenter, boostRange, known, isNewEntry))) {
        if (!isNew(*ally)) continue;
        boosted.insert(std::ranges::lower_bound(boosted, KeyOf(*ally)), KeyOf(*ally));
        EffectApplier::ApplySpeed(ally, speedBoostAmount, speedBoostDuration, fumes);
    }
}

bool Zombie_mask_skill::SerialSet::Contains(std::uint64_t serial) const {
    return !slots.empty() && slots[SlotOf(serial)] == serial;
}

void Zombie_mask_skill::SerialSet::Insert(std::uint64_t serial) {
    if (2 * (count + 1) > slots.size()) {
        const std::vector<std::uint64_t> held = std::exchange(slots, {});
        slots.assign(std::max<std::size_t>(16, 2 * held.size()), 0);
        count = 0;
        for (const std::uint64_t each : held) {
            if (each != 0) Insert(each);
        }
    }
    std::uint64_t& slot = slots[SlotOf(serial)];
    if (slot == serial) return;
    slot = serial;
    ++count;
}

void Zombie_mask_skill::SerialSet::Clear() {
    slots.clear();
    count = 0;
}

/// Where it is, or the free slot where it would go.
std::size_t Zombie_mask_skill::SerialSet::SlotOf(std::uint64_t serial) const {
    const std::size_t mask = slots.size() - 1;
    // Serials come one after another, and a multiplication scatters them.
    std::size_t slot = static_cast<std::size_t>((serial * 0x9E3779B97F4A7C15u) >> 32) & mask;
    while (slots[slot] != 0 && slots[slot] != serial) slot = (slot + 1) & mask;
    return slot;
}

}  // namespace game
