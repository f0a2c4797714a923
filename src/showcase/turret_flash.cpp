/*
 * Alternates the colours of turret renderers in a routine: `Start` records them, `Loop` paints the
 * flash colour and the recorded ones by turns, and `Stop` restores them.
 */
#include "showcase/turret_flash.h"

#include "battle/turrets/unit_turret.h"
#include "engine/scene/world.h"

namespace game {

using namespace engine;

void TurretFlash::Start(Component& owner, Color color) {
    if (isFlashing) return;
    isFlashing = true;
    // Must come before the loop's first paint, or the flash colour would be recorded as a
    // renderer's own.
    Record();
    loop = owner.StartRoutine(Loop(color));
}

void TurretFlash::Stop() {
    isFlashing = false;
    loop.Stop();
    loop = {};
    Paint(nullptr);
}

void TurretFlash::Record() {
    flashMaterials.clear();
    for (const Ref<UnitTurret>& turret : FindAll<UnitTurret>()) {
        for (const Ref<Renderer>& renderer :
             turret->Object().GetAllInChildren<Renderer>(Search::All)) {
            flashMaterials.emplace_back(renderer, renderer->material.color);
        }
    }
}

/// Its own colour for none.
void TurretFlash::Paint(const Color* color) {
    for (const auto& [renderer, own] : flashMaterials) {
        if (renderer) renderer->material.color = color ? *color : own;
    }
}

Routine TurretFlash::Loop(Color color) {
    while (isFlashing) {
        Paint(&color);
        co_await Seconds(flashDuration);
        // The flag may have been cleared during the wait.
        if (!isFlashing) break;
        Paint(nullptr);
        co_await Seconds(flashDuration);
    }
    Paint(nullptr);
}

}  // namespace game
