/*
 * Slows time for heavy blows and lifts units that sank below their floor. Both states are static,
 * so registering an instance clears them.
 */
#include "battle/overlays/hit_effect.h"

#include "battle/units/unit.h"
#include "engine/core/time.h"

namespace game {

using namespace engine;

namespace {
constexpr float HitStopScale = 0.01f;
}

void HitEffect::ApplyHitStop(float duration) {
    // A second freeze would read the slowed scale as the one to restore, so it is ignored.
    if (isHitStopActive) return;
    if (const Ref<HitEffect> self = Instance()) self->StartRoutine(self->HitStop(duration));
}

void HitEffect::RegisterInstance() {
    ManualSingletonMono::RegisterInstance();
    listCheckKnockbackPosY.clear();
    isHitStopActive = false;
}

void HitEffect::OnUpdate() {
    std::erase_if(listCheckKnockbackPosY, [](const auto& entry) {
        const auto& [unit, floor] = entry;
        if (!unit || unit->IsDestroyed()) return true;
        const Vec3 position = unit->Position();
        // A unit leaves the list after its first correction.
        if (floor <= position.y) return false;
        unit->Object().SetPosition({position.x, floor, position.z});
        return true;
    });
}

Routine HitEffect::HitStop(float duration) {
    isHitStopActive = true;
    const float scale = Time::Scale();
    Time::SetScale(HitStopScale);
    // Counted in real time: at a scale of 0.01, 0.1 game seconds would last 10.
    co_await RealSeconds(duration);
    Time::SetScale(scale);
    isHitStopActive = false;
}

}  // namespace game
