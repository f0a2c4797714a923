#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Canvas;
class Control;
class Graphic;

/// What a widget takes over from the objects above it.
struct WidgetContext {
    Color tint;
    std::optional<Rect> clip;
    bool blocksPointer = true;
};

/// Hears of the widgets of a canvas. It must not change the tree.
class WidgetVisitor {
public:
    virtual void Visit(const Graphic& graphic, const WidgetContext& context) = 0;
    virtual void Visit(const Control& /*control*/, const WidgetContext& /*context*/) {}

protected:
    ~WidgetVisitor() = default;
};

/// Visits, in drawing order, the enabled graphics and all the controls on the active objects of a
/// canvas, except those that are wholly clipped away or belong to a canvas inside it.
void WalkWidgets(const Canvas& canvas, WidgetVisitor& visitor);

struct VisibleWidget {
    Ref<SceneObject> object;
    /// The part of its rectangle that shows on the screen.
    Rect rect;
};

/// Each object with a graphic or a control that is not faded out, clipped away or off the screen,
/// in drawing order. What others cover counts too.
std::vector<VisibleWidget> VisibleWidgets();

}  // namespace engine
