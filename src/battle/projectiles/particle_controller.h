#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Fades out the particle systems of its object and its descendants, as they were at its start.
class ParticleController : public engine::Component {
public:
    /// Each system in turn takes `fadeDuration`. Then all are restored, and the object goes back to
    /// its pool.
    void FadeOutAllParticles(float fadeDuration) { StartRoutine(FadeOutParticles(fadeDuration)); }
    void ActivateAllParticles();

private:
    struct Recorded {
        engine::Ref<engine::ParticleSystem> system;
        engine::Color originalColor;
    };

    void OnStart() override;
    engine::Routine FadeOutParticles(float fadeDuration);

    std::vector<Recorded> particleSystems;
};

}  // namespace game
