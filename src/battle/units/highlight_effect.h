#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Lets the meshes that its object had at its creation flash. It is disabled, and so costs nothing,
/// between flashes.
class HighlightEffect : public engine::Component {
public:
    /// Its alpha is the flash's strength.
    engine::Color hitColor{1, 1, 1, 0.6f};
    float hitDuration = 0.16f;

    /// Does not restart a flash that is under way, so a stream of hits flickers instead of
    /// bleaching the unit.
    void HitFX();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Paint(float strength);

    std::vector<engine::Ref<engine::MeshRenderer>> meshes;
    float timeLeft = 0;
};

}  // namespace game
