/*
 * Decides whether a control may act, and derives its pressed state, its reach and its tint from
 * that.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas_group.h"

namespace engine {

bool Control::IsOperable() const {
    if (!IsRunning() || !interactable) return false;
    // Starts at its own object, so a group there counts too. One locked group is enough, whatever
    // the groups further up say.
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return true;
}

bool Control::IsPressed() const {
    return PressedWidget() == &Object() && IsOperable();
}

bool Control::WouldOperateAt(Vec2 screenPoint) const {
    if (!IsOperable()) return false;
    const Ref<SceneObject> hit = WidgetAt(screenPoint);
    return hit && hit->GetInParents<Control>() == this;
}

Color Control::Tint() const {
    // Asks only its own flag, so a control locked by a group stays white.
    if (!interactable) return disabledTint;
    return IsPressed() ? pressedTint : colors::White;
}

}  // namespace engine
