/*
 * Fades the recorded particle systems to transparent one after another, then restores them and
 * gives the object back to its pool. The fade and the restore both work from the list that
 * `OnStart` fills.
 */
#include "battle/projectiles/particle_controller.h"

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

using namespace engine;

void ParticleController::OnStart() {
    for (const Ref<ParticleSystem>& system : Object().GetAllInChildren<ParticleSystem>()) {
        particleSystems.push_back({system, system->settings.color});
    }
}

Routine ParticleController::FadeOutParticles(float fadeDuration) {
    for (const auto& [system, color] : particleSystems) {
        // The system is tested again after each wait, as it may be gone by the next frame. A
        // duration of 0 skips the loop, and with it the division.
        for (float elapsed = 0; system && elapsed < fadeDuration; elapsed += Time::Delta()) {
            system->settings.color = Lerp(color, color.WithAlpha(0), elapsed / fadeDuration);
            co_await NextFrame();
        }
        if (!system) continue;
        system->settings.color = color.WithAlpha(0);
        // Deactivating its own object would end this routine half way.
        if (&system->Object() != &Object()) system->Object().SetActive(false);
    }
    // Restoring comes before the return to the pool, so that the next use starts with the original
    // colours.
    ActivateAllParticles();
    ObjectPoolManager::Unspawn(Object());
}

void ParticleController::ActivateAllParticles() {
    for (const auto& [system, color] : particleSystems) {
        if (!system) continue;
        system->settings.color = color;
        system->Object().SetActive(true);
    }
}

}  // namespace game
