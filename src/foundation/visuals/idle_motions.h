#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace game {

/// Turns its object steadily, on game time.
class AutoRotate : public engine::Component {
public:
    /// Degrees a second about the object's own axes.
    engine::Vec3 RotateAngle{0};

private:
    void OnUpdate() override;
};

/// Turns its object as `AutoRotate` does, by `vector`. No scene carries it yet.
class AutoRotary : public engine::Component {
public:
    engine::Vec3 vector{0};

private:
    void OnUpdate() override;
};

/// Drifts its object out from where it started and back, on x and on y, on game time.
/// No scene carries it yet.
class Rulemovement : public engine::Component {
public:
    float x_length = 1;
    float x_speed = 1;
    float y_length = 1;
    float y_speed = 1;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Vec3 oldPostion{0};
};

/// Swells and shrinks its object for as long as that lives. No scene carries it yet.
class DoScaleLoop : public engine::Component {
public:
    float scaleMultiplier = 1.1f;
    /// Of one way.
    float duration = 0.2f;
    engine::Ease ease = engine::Ease::OutQuad;

private:
    void OnStart() override;

    engine::Vec3 originalScale{1};
};

}  // namespace game
