#pragma once

#include "engine/ui/control.h"

namespace game::theme {

/// Gives a control the theme's tints, punch and click. Returns its face, which holds all that it
/// shows. The control's own object keeps its scale, so screens are free to animate that.
engine::SceneObject& AddPressableFace(engine::Control& control);

}  // namespace game::theme
