#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/control.h"
#include "engine/ui/pointer.h"

namespace game::theme {

/// How every control of the game answers a press: its face dips and springs back. The control's
/// own object keeps its scale, so the area that takes the press does not shrink under the pointer
/// and screens are free to animate it.
class PressFeedback : public engine::Component, public engine::PressHandler {
public:
    engine::Ref<engine::Control> control;
    engine::Ref<engine::SceneObject> face;

private:
    void OnPointerDown(const engine::PointerData& pointer) override;
    void OnPointerUp(const engine::PointerData& pointer) override;
    void OnDisable() override;

    engine::Tween motion;
};

/// Gives a control the theme's tints and feedback. Returns its face, which holds all that it shows.
engine::SceneObject& AddPressableFace(engine::Control& control);

}  // namespace game::theme
