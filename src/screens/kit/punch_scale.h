#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

namespace game {

/// A punch of a widget's scale, in real time, that always starts from the scale it was made with.
class PunchScale : public engine::Component {
public:
    engine::Vec3 punch;
    float duration;
    int vibrato;
    float elasticity = 1;
    /// What is punched; its own object when empty.
    engine::Ref<engine::SceneObject> face;

    /// Stops the punch and restores the scale.
    void KillTweener();

protected:
    PunchScale(float punch, float duration, int vibrato)
        : punch(punch), duration(duration), vibrato(vibrato) {}

    engine::Tween Punch();

private:
    void OnCreate() override;
    void OnDisable() override { KillTweener(); }

    engine::Vec3 originalScale{1};
    engine::Tween tweener;
};

/// Answers a press with a punch and a click. A control that cannot be operated stays quiet.
class ButtonPunchScale : public PunchScale, public engine::PressHandler {
public:
    ButtonPunchScale() : PunchScale(0.1f, 0.25f, 10) {}

private:
    void OnPointerDown(const engine::PointerData& pointer) override;
};

/// Punches a popup each time it is shown.
class PopupPunchScale : public PunchScale {
public:
    PopupPunchScale() : PunchScale(0.2f, 0.3f, 5) {}

    engine::Ease ease = engine::Ease::InOutQuad;

private:
    void OnEnable() override { Punch().Eased(ease); }
};

}  // namespace game
