/*
 * Scales a control's face down on a press and back up on release. Both handlers share `motion`,
 * and each kills the running tween first, so that two tweens never fight over the scale.
 */
#include "content/theme/press_feedback.h"

#include "content/theme/palette.h"
#include "content/theme/place.h"
#include "engine/tween/tweens.h"

namespace game::theme {

namespace {
constexpr float PressedScale = 0.94f;
constexpr float DipSeconds = 0.06f;
constexpr float SpringSeconds = 0.18f;
}  // namespace

void PressFeedback::OnPointerDown(const engine::PointerData& /*pointer*/) {
    if (!control->IsOperable()) return;
    motion.Kill();
    motion = engine::TweenScale(*face, PressedScale, DipSeconds).InRealTime();
}

void PressFeedback::OnPointerUp(const engine::PointerData& /*pointer*/) {
    // There is no IsOperable check here: a control disabled while held down must still get its
    // scale back.
    motion.Kill();
    motion = engine::TweenScale(*face, 1, SpringSeconds).Eased(engine::Ease::OutBack).InRealTime();
}

void PressFeedback::OnDisable() {
    motion.Kill();
    // Hiding a popup in mid-press would otherwise leave the face shrunken when it is shown again.
    // `face` may still be unset, as it is assigned after the component is added.
    if (face) face->SetLocalScale(1);
}

engine::SceneObject& AddPressableFace(engine::Control& control) {
    control.pressedTint = palette::PressedTint;
    control.disabledTint = palette::DisabledTint;
    engine::SceneObject& face = AddGroup(control, "Face");
    auto& feedback = control.Object().Add<PressFeedback>();
    feedback.control = control;
    feedback.face = face;
    return face;
}

}  // namespace game::theme
