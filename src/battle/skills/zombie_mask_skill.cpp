/*
 * Leaves a lasting cloud where the owner died. Until the destruction event calls LeaveCloud,
 * `enabled` stays false and DoUpdate boosts nobody; from then on each update searches around the
 * stored `cloudCenter`, so the owner's position no longer matters. The bits in `boosted` carry
 * over between updates, and Init clears them.
 */
#include "battle/skills/zombie_mask_skill.h"

#include <algorithm>
#include <limits>

#include "battle/effects/effect_applier.h"
#include "battle/skills/skill_fx.h"

namespace game {

using namespace engine;

void Zombie_mask_skill::Init(Unit& owner, UnitList targets, std::function<void()> onCompleted) {
    Skill::Init(owner, std::move(targets), std::move(onCompleted));
    TimeCooldown = std::numeric_limits<float>::max();
    enabled = false;
    boosted.clear();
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
    // WasBoosted reads a word even for a number out of range, so one must exist before the search
    // asks it.
    if (boosted.empty()) boosted.push_back(0);
    const auto isNew = [this](std::uint32_t number) { return !WasBoosted(number); };
    const UnitList allies = AlliesWithin(cloudCenter, boostRange, isNew, &numbers);
    for (std::size_t i = 0; i < allies.size(); ++i) {
        const Ref<Unit>& ally = allies[i];
        // One with two colliders is there twice.
        const std::uint32_t number = numbers[i];
        // The search filtered before this loop set its bits, so both entries of such a unit can
        // get here.
        if (WasBoosted(number)) continue;
        // Number 130 is bit 2 of word 2, so three words are needed.
        if (number / 64 >= boosted.size()) boosted.resize(number / 64 + 1, 0);
        boosted[number / 64] |= std::uint64_t{1} << (number % 64);
        EffectApplier::ApplySpeed(ally, speedBoostAmount, speedBoostDuration, fumes);
    }
}

bool Zombie_mask_skill::WasBoosted(std::uint32_t number) const {
    // Without a branch, as a search asks it of all that it passes over; `boosted` is not empty.
    const std::size_t word = number / 64;
    const bool held = word < boosted.size();
    // Both sides of `&` are evaluated, so a number past the end reads word 0 instead, and `held`
    // turns the result false.
    return held & ((boosted[held ? word : 0] >> (number % 64) & 1) != 0);
}

}  // namespace game
