#pragma once

#include "engine/scene/component.h"

namespace engine {

/// What is under its object shows, and takes the pointer, only inside the object's rectangle. The
/// object's own graphics are not clipped.
class RectClip : public Component {};

}  // namespace engine
