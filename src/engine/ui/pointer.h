#pragma once

#include "engine/scene/scene_object.h"

/// The pointer among the widgets. A component hears it by also deriving from the handlers below.
/// Each kind of handler is looked for on the widget that was hit and then on its parents; every
/// running one on the first object that has any is called. Those found at the press keep the
/// gesture to its release, wherever they are moved.
namespace engine {

/// How far the pointer moves before a press becomes a drag, in screen units.
inline constexpr float DragThreshold = 10;

struct PointerData {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last drag event, or since the press for the first.
    Vec2 delta{0};
    /// The widget that the press hit.
    Ref<SceneObject> pressed;
    /// The gesture ends without the player letting go: the window lost the focus, or another
    /// object's drag took over.
    bool cancelled = false;
};

/// A press never gets past a `Control`, even a locked one. Nor does a click.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerData& /*pointer*/) {}
    /// Comes after the last `OnDrag`, and before the click and `OnEndDrag`.
    virtual void OnPointerUp(const PointerData& /*pointer*/) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// Pressed and released on it, with no other object dragged in between.
    virtual void OnPointerClick(const PointerData& pointer) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// At the press, whoever takes that.
    virtual void OnDragPossible(const PointerData& /*pointer*/) {}
    virtual void OnBeginDrag(const PointerData& /*pointer*/) {}
    /// Once in every frame of the drag, moved or not. The last has the position of the release.
    virtual void OnDrag(const PointerData& pointer) = 0;
    virtual void OnEndDrag(const PointerData& /*pointer*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// `notches` is positive away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// The topmost widget that takes the pointer there: a control, or a graphic with `takesPointer`.
Ref<SceneObject> WidgetAt(Vec2 screenPoint);

/// The object that holds the present press; empty when there is none.
Ref<SceneObject> PressedWidget();

/// For the frame loop.
namespace PointerDispatch {
void Update();
void Reset();
}  // namespace PointerDispatch

}  // namespace engine
