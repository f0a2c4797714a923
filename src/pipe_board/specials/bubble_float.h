#pragma once

#include "engine/scene/component.h"

namespace game {

/// Gives its object an idle pulse and a spin about its own z, on game time.
class BubbleFloat : public engine::Component {
public:
    /// Kept for templates that set them; the bubble does not bob.
    float floatSpeed = 0.5f;
    float floatHeight = 0.2f;
    /// Radians a second.
    float scaleSpeed = 1;
    /// As a share of the scale that it started with.
    float scaleAmount = 0.05f;
    /// Degrees a second.
    float rotationSpeed = 10;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Vec3 initialPosition{0};
    engine::Vec3 initialScale{1};
};

}  // namespace game
