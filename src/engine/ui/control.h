#pragma once

#include "engine/core/color.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/pointer.h"

namespace engine {

/// A widget that the player operates. Its whole rectangle takes the pointer, with or without a
/// graphic. A disabled control is locked: it looks the same, does nothing, and still blocks.
class Control : public Component {
public:
    /// Off, it does nothing and shows `disabledTint`.
    bool interactable = true;
    /// These multiply the graphics of its object and of everything under it.
    Color pressedTint = colors::White;
    Color disabledTint = colors::White;

    /// Running and interactable, and in no group that forbids it.
    bool IsOperable() const;
    bool IsPressed() const;
    /// Whether a press there would reach it and operate it.
    bool WouldOperateAt(Vec2 screenPoint) const;
    Color Tint() const;
};

}  // namespace engine
