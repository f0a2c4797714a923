#pragma once

#include "engine/render/renderer.h"

namespace game {

/// Scrolls the main texture of its object's renderer, on game time. No scene carries it yet.
class UVScroll : public engine::Component {
public:
    float SpeedX = 0;
    float SpeedY = 0;
    /// Multiplies both speeds.
    float Direction = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    /// Whose material scrolls.
    engine::Ref<engine::Renderer> material;
    float deltX = 0;
    float deltY = 0;
};

/// Tells the material of its object's renderer the height of the ground that its shadow falls on.
/// No scene carries it yet.
class PlanarShadow : public engine::Component {
public:
    float planeHeight = 0;

private:
    void OnStart() override;
};

/// Marks a place. Its object's renderer is hidden once the scene runs.
class Waypoint : public engine::Component {
private:
    void OnStart() override;
};

}  // namespace game
