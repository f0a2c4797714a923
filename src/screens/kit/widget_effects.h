#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

/// Small behaviours that act by themselves, each time their object is shown.
namespace game {

/// Grows its object from nothing after a delay, in real time.
class DoScaleDelay : public engine::Component {
public:
    float delay = 0;
    engine::Ease ease = engine::Ease::InOutBack;

private:
    void OnCreate() override { orgScale = Object().LocalScale(); }
    void OnEnable() override;

    engine::Vec3 orgScale{0};
};

/// Fades its object's image out and then hides it. The delay is real time, the fade game time.
class FadeHide : public engine::Component {
public:
    float delay = 0.5f;
    float duration = 0.5f;
    bool scaleToZero = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { tweens.KillAll(); }
    void Fade();

    engine::Vec3 originalScale{1};
    engine::Ref<engine::Image> img;
    engine::TweenList tweens;
};

/// Keeps its object's line between two objects, and hides it while either is missing.
class LineRendererControl : public engine::Component {
public:
    engine::Ref<engine::SceneObject> pointA;
    engine::Ref<engine::SceneObject> pointB;

private:
    void OnUpdate() override;
    void OnDisable() override;
};

}  // namespace game
