#include "battle/skills/zombie_medic_skill.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/effects/effect_applier.h"

namespace game {

using namespace engine;

namespace {

constexpr float SelfHealSeconds = 999999;
constexpr float PulseSeconds = 0.5f;

/// The longest heal that the pulses of one skills' step have given each zombie, by its number in
/// the crowd. Nothing in such a step ends an effect, so a heal no longer than one given before in
/// the same step would change nothing; where healers stand close, most of their pulses are such.
struct Healed {
    std::uint64_t sharing = 0;
    std::vector<float> longest;
    /// The sharing in which each was healed.
    std::vector<std::uint64_t> healedIn;
    /// Those of a pulse's allies, kept for their room.
    std::vector<std::uint32_t> numbers;

    bool Covers(std::uint32_t number, float duration) const {
        return number < healedIn.size() && healedIn[number] == sharing &&
               !(longest[number] < duration);
    }

    void Note(std::uint32_t number, float duration) {
        if (number >= healedIn.size()) {
            healedIn.resize(number + 1, 0);
            longest.resize(number + 1, 0);
        }
        if (healedIn[number] != sharing) {
            healedIn[number] = sharing;
            longest[number] = duration;
        } else {
            longest[number] = std::max(longest[number], duration);
        }
    }
};

Healed& TheHealed() {
    static Healed healed;
    return healed;
}

}  // namespace

void Zombie_medic_skill::Init(Unit& owner, UnitList targets, std::function<void()> onCompleted) {
    Skill::Init(owner, std::move(targets), std::move(onCompleted));
    owner.OnUnitDestroyed.Add(this, &Zombie_medic_skill::Exit);
    EffectApplier::ApplyHealth(owner, value, SelfHealSeconds);
}

void Zombie_medic_skill::DoUpdate(float deltaTime) {
    ExitWithOwner();
    if (timer >= PulseSeconds) {
        Pulse();
        timer = 0;
    }
    timer += deltaTime;
}

void Zombie_medic_skill::Pulse() {
    if (!Owner) return;
    const std::uint64_t sharing = UnitCrowd::SharingNumber();
    if (sharing == 0) {
        for (const Ref<Unit>& ally : AlliesWithin(Owner->Position(), effectRange)) {
            EffectApplier::ApplyHealth(ally, value, effectDuration);
        }
        return;
    }
    Healed& healed = TheHealed();
    healed.sharing = sharing;
    const float duration = effectDuration;
    const auto uncovered = [&](std::uint32_t number) { return !healed.Covers(number, duration); };
    std::vector<std::uint32_t>& numbers = healed.numbers;
    const UnitList allies = AlliesWithin(Owner->Position(), effectRange, uncovered, &numbers);
    for (std::size_t i = 0; i < allies.size(); ++i) {
        // Only a heal that took leaves an effect that covers the next.
        if (EffectApplier::ApplyHealth(allies[i], value, duration))
            healed.Note(numbers[i], duration);
    }
}

}  // namespace game
