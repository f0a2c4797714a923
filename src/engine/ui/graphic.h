#pragma once

#include "engine/core/color.h"
#include "engine/scene/rect_transform.h"

namespace engine {

class Batch;

/// What a widget shows in its object's rectangle. Its canvas draws it, parents before children and
/// earlier siblings before later ones, while it is enabled and its object is active.
class Graphic : public Component {
public:
    Color color;
    /// Whether a press inside its rectangle stops here. Decoration lets it through.
    bool takesPointer = false;

    /// Only reads the scene. `tint` comes from its groups and its control, and multiplies `color`.
    virtual void Draw(Batch& batch, Color tint) const = 0;
    /// The size that its content asks for when it is `width` wide; 0 for no limit.
    virtual Vec2 PreferredSize(float width) const = 0;
};

}  // namespace engine
