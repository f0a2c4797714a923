/*
 * Turns the frame's pointer events into calls to handlers on widgets. A press looks up one
 * receiver each for press, click and drag, and the gesture holds on to them until it ends,
 * whatever the pointer passes over. Events are followed in order, but dragging is reported once
 * they are all through, or at the release. The wheel takes no part in the gesture and goes by what
 * lies under the pointer at that moment. The one gesture is shared by the whole file and replaced
 * by an empty one after each release.
 */
#include "engine/ui/pointer.h"

#include <type_traits>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget_walk.h"

namespace engine {
namespace {

/// Keeps the last widget it visits that takes the pointer at a point.
class HitFinder final : public WidgetVisitor {
public:
    explicit HitFinder(Vec2 point) : point(point) {}

    Ref<SceneObject> hit;

    void Visit(const Graphic& graphic, const WidgetContext& context) override {
        if (graphic.takesPointer) Try(graphic.Object(), context);
    }
    void Visit(const Control& control, const WidgetContext& context) override {
        Try(control.Object(), context);
    }

private:
    void Try(SceneObject& object, const WidgetContext& context) {
        // A point outside the clip misses even if the widget's own rectangle contains it.
        if (!context.blocksPointer || (context.clip && !context.clip->Contains(point))) return;
        if (object.Rect().Contains(point)) hit = object;
    }

    Vec2 point;
};

/// A control that cannot be operated leaves drags and the wheel to whatever holds it.
template <class Handler>
bool Takes(const SceneObject& object) {
    constexpr bool StopsAtControls =
        std::is_same_v<Handler, PressHandler> || std::is_same_v<Handler, ClickHandler>;
    for (const auto& component : object.Components()) {
        const auto* control = dynamic_cast<const Control*>(component.get());
        // A control ends the search even if it implements neither handler, so pressing a locked
        // button does not click the card that holds it.
        if (control && StopsAtControls) return true;
        const bool listens = control ? control->IsOperable() : component->IsRunning();
        if (listens && dynamic_cast<const Handler*>(component.get())) return true;
    }
    return false;
}

// Climbs from the widget to the nearest object that takes this kind of handler, itself included.
// The result is empty if there is none, or if it starts empty.
template <class Handler>
Ref<SceneObject> Receiver(Ref<SceneObject> object) {
    while (object && !Takes<Handler>(*object)) object = object->Parent();
    return object;
}

/// A handler may add or destroy components, so they are listed before the first is called.
template <class Handler, class Parameter, class Argument>
void Send(Ref<SceneObject> object, void (Handler::*method)(Parameter), const char* step,
          const Argument& argument) {
    if (!object) return;
    std::vector<Ref<Component>> listeners;
    for (const auto& component : object->Components()) listeners.push_back(component.get());
    for (const Ref<Component>& listener : listeners) {
        auto* handler = dynamic_cast<Handler*>(listener.Get());
        // The null test must come first: an empty reference casts to null and cannot be asked
        // whether it runs.
        if (!handler || !listener->IsRunning()) continue;
        Guarded(listener.Get(), step, [&] { (handler->*method)(argument); });
    }
}

/// One press, from going down to its release.
class Gesture {
public:
    Ref<SceneObject> Pressed() const { return pressed; }

    void Begin(Vec2 position) {
        // `draggedTo` starts at the press, so the first drag event includes the way to the
        // threshold: pressed at x = 100 and dragged at 112, its delta is 12.
        data.position = data.pressPosition = draggedTo = position;
        data.pressed = WidgetAt(position);
        pressed = Receiver<PressHandler>(data.pressed);
        clicked = Receiver<ClickHandler>(data.pressed);
        dragged = Receiver<DragHandler>(data.pressed);
        Send(pressed, &PressHandler::OnPointerDown, "OnPointerDown", data);
        Send(dragged, &DragHandler::OnDragPossible, "OnDragPossible", data);
    }

    void MoveTo(Vec2 position) {
        data.position = position;
        if (dragging || !dragged) return;
        if (glm::distance(position, data.pressPosition) < DragThreshold) return;
        dragging = true;
        // When a scroll view takes over from a button inside it, the button loses its click and
        // gets a cancelled release. If one object takes both drag and click, it keeps the click.
        if (clicked != dragged) clicked = nullptr;
        if (pressed != dragged) Release(true);
        Send(dragged, &DragHandler::OnBeginDrag, "OnBeginDrag", data);
    }

    void Drag() {
        if (!dragging) return;
        // The exchange remembers the new position while giving the old one, so successive deltas
        // add up to the whole way.
        data.delta = data.position - std::exchange(draggedTo, data.position);
        Send(dragged, &DragHandler::OnDrag, "OnDrag", data);
    }

    void End(bool cancelled) {
        // Set before the last drag event, so that both it and `OnEndDrag` can tell a cancelled
        // gesture from a finished one.
        data.cancelled = cancelled;
        Drag();
        // Decided first, since the release may move what lies under the pointer.
        const bool isClick =
            !cancelled && clicked && Receiver<ClickHandler>(WidgetAt(data.position)) == clicked;
        Release(cancelled);
        if (isClick) Send(clicked, &ClickHandler::OnPointerClick, "OnPointerClick", data);
        if (dragging) Send(dragged, &DragHandler::OnEndDrag, "OnEndDrag", data);
    }

private:
    void Release(bool cancelled) {
        // A copy, since a press can be cancelled by a drag that itself goes on and must not be
        // marked as cancelled.
        PointerData release = data;
        release.cancelled = cancelled;
        // `pressed` is emptied before the handler runs. The release at the end of a gesture
        // therefore sends nothing if a drag has already cancelled the press.
        Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, "OnPointerUp", release);
    }

    PointerData data;
    Ref<SceneObject> pressed;
    Ref<SceneObject> clicked;
    Ref<SceneObject> dragged;
    Vec2 draggedTo{0};
    bool dragging = false;
};

/// Between presses it has no receivers, and so does nothing.
Gesture gesture;

void Follow(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    if (event.kind == Kind::Down) return gesture.Begin(event.position);
    // A release also moves the gesture first, so a fast swipe with no move event in between still
    // begins its drag before it ends.
    gesture.MoveTo(event.position);
    if (event.kind == Kind::Move) return;
    gesture.End(event.kind == Kind::Cancel);
    gesture = {};
}

}  // namespace

Ref<SceneObject> WidgetAt(Vec2 screenPoint) {
    // What is parked beside the screen must not be pressed through the bars.
    if (!Rect{Vec2{0}, Screen::Size()}.Contains(screenPoint)) return nullptr;
    const std::vector<Ref<Canvas>> canvases = Canvas::Active();
    HitFinder finder(screenPoint);
    // Canvases are tried from the last to the first, and the first with a hit hides the rest.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && !finder.hit; ++canvas) {
        WalkWidgets(**canvas, finder);
    }
    return finder.hit;
}

Ref<SceneObject> PressedWidget() {
    return gesture.Pressed();
}

void PointerDispatch::Update() {
    for (const InputEvent& event : Input::widgets::Events()) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event)) Follow(*pointer);
    }
    // Several moves within one frame become a single `OnDrag` with their total delta. A drag that
    // ended above has left an empty gesture, so nothing is sent twice.
    gesture.Drag();
    if (Input::Wheel() != 0) {
        Send(Receiver<WheelHandler>(WidgetAt(Input::PointerPosition())), &WheelHandler::OnWheel,
             "OnWheel", Input::Wheel());
    }
}

void PointerDispatch::Reset() {
    // Drops the receivers without telling them: neither `OnPointerUp` nor `OnEndDrag` is sent.
    gesture = {};
}

}  // namespace engine
