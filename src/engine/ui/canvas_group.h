#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades or locks the widgets of its object and of everything under it. Nested groups combine.
class CanvasGroup : public Component {
public:
    /// A group that is faded out still takes the pointer.
    float alpha = 1;
    /// Off, its controls do nothing, but still block what lies behind.
    bool interactable = true;
    /// Off, the pointer passes through all of it.
    bool blocksPointer = true;
};

}  // namespace engine
