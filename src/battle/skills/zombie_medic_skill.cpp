#include "battle/skills/zombie_medic_skill.h"

#include "battle/effects/effect_applier.h"

namespace game {

using namespace engine;

namespace {

constexpr float SelfHealSeconds = 999999;
constexpr float PulseSeconds = 0.5f;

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
    for (const Ref<Unit>& ally : AlliesWithin(Owner->Position(), effectRange)) {
        EffectApplier::ApplyHealth(ally, value, effectDuration);
    }
}

}  // namespace game
