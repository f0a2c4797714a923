/*
 * Sets a control's tints and gives it a "Face" child that fills it, with a ButtonPunchScale that
 * refers to this face.
 */
#include "content/theme/pressable_face.h"

#include "content/theme/palette.h"
#include "content/theme/place.h"
#include "engine/scene/world.h"
#include "screens/kit/punch_scale.h"

namespace game::theme {

engine::SceneObject& AddPressableFace(engine::Control& control) {
    control.pressedTint = palette::PressedTint;
    control.disabledTint = palette::DisabledTint;
    engine::SceneObject& face = AddGroup(control, "Face");
    // The component gets its face inside the callback, so BuildThenWake covers both steps.
    engine::BuildThenWake([&] { control.Object().Add<ButtonPunchScale>().face = face; });
    return face;
}

}  // namespace game::theme
