#pragma once

#include <array>

#include "engine/render/sprite_renderer.h"

namespace game {

/// Three pulsing red markers, strung along the line from a charging turret to its target.
class TargetLocker : public engine::Component {
public:
    float indicatorPulseSpeed = 3;
    float indicatorPulseScale = 0.15f;
    float indicatorFlashSpeed = 2;
    float lockIndicatorRadius = 0.5f;
    const engine::Sprite* SpritePrefab = nullptr;
    /// Where the line starts.
    engine::Ref<engine::SceneObject> begin;

    /// Both do nothing while its object is inactive.
    void LockTarget(engine::Ref<engine::SceneObject> target);
    void ClearTarget();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ShowIndicators(bool shown);
    engine::Vec3 LineStart() const;

    engine::Ref<engine::SceneObject> currentTarget;
    std::array<engine::Ref<engine::SpriteRenderer>, 3> indicators;
};

}  // namespace game
