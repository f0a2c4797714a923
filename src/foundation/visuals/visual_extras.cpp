/*
 * Applies layout, particle and shake settings on demand. Only the layout choice also runs by
 * itself, once, at creation or at start as `runOnAwake` says.
 */
#include "foundation/visuals/visual_extras.h"

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"

namespace game {

void AspectScaler::DoScale() {
    const engine::Vec2 size = Object().Rect().Size();
    // Compares the two aspect ratios by cross-multiplying, so a height of zero divides nothing. A
    // rectangle of 1200 by 1920 gives 2073600 < 2304000, so it follows the height; equal ratios
    // follow the width.
    const bool wider = referenceResolution.x * size.y < size.x * referenceResolution.y;
    matchWidthOrHeight = wider ? 1 : 0;
}

void AspectScaler::OnCreate() {
    if (runOnAwake) DoScale();
}

void AspectScaler::OnStart() {
    if (!runOnAwake) DoScale();
}

void LimitMaxParticles::ApplyMaxParticles() {
    const auto systems = Object().GetAllInChildren<engine::ParticleSystem>(engine::Search::All);
    int changed = 0;
    for (const auto& system : systems) {
        if (system->settings.maxParticles > newMaxParticles) {
            system->settings.maxParticles = newMaxParticles;
            ++changed;
        }
    }
    engine::LogInfo("[LimitMaxParticles] Updated {0} / {1} systems to maxParticles = {2}", changed,
                    systems.size(), newMaxParticles);
}

void ShakeTweenFx::Shake() {
    for (const auto& shaker : listShakers) {
        // Entries stay in the list for good, so one that no longer refers to an object is passed
        // over.
        if (shaker) {
            engine::TweenShakePosition(*shaker, engine::Vec3{strength}, duration, vibrato,
                                       randomness);
        }
    }
}

}  // namespace game
