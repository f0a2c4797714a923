/*
 * Walks the object tree under a canvas, parents before children, and hands graphics and controls
 * to a visitor together with the tint, clip and pointer blocking gathered on the way down. At each
 * object `Enter` folds the components into the context, then the object is visited, then its clip
 * narrows what its children get. The context goes down by value, so siblings do not affect each
 * other. `VisibleWidgets` runs this walk over the active canvases with a visitor that lists what
 * shows on the screen.
 */
#include "engine/ui/widget_walk.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_clip.h"

namespace engine {
namespace {

enum class Role { None, Graphic, Control, Group, Clip, Canvas };

Role Classify(const Component* component) {
    if (dynamic_cast<const Graphic*>(component)) return Role::Graphic;
    if (dynamic_cast<const Control*>(component)) return Role::Control;
    if (dynamic_cast<const CanvasGroup*>(component)) return Role::Group;
    if (dynamic_cast<const RectClip*>(component)) return Role::Clip;
    if (dynamic_cast<const Canvas*>(component)) return Role::Canvas;
    return Role::None;
}

/// Remembered by class: five casts for each component in each frame would outweigh the drawing.
Role RoleOf(const Component& component) {
    static std::unordered_map<const std::type_info*, Role> known;
    // Inserts a blank entry for a class met for the first time, so classes without a role are
    // remembered too.
    const auto [entry, isNew] = known.try_emplace(&typeid(component));
    if (isNew) entry->second = Classify(&component);
    return entry->second;
}

/// The size is negative along an axis on which the two lie apart.
Rect Overlap(const Rect& a, const Rect& b) {
    // Spans 0..10 and 15..20 give a start of 15 and a size of 10 - 15 = -5; spans that merely
    // touch give 0.
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::min(a.Max(), b.Max()) - min};
}

bool HasArea(const Rect& rect) {
    return rect.size.x > 0 && rect.size.y > 0;
}

Rect Clipped(const SceneObject& object, const WidgetContext& context) {
    const Rect whole = object.Rect().WorldRect();
    return context.clip ? Overlap(whole, *context.clip) : whole;
}

/// A rectangle without area may still show something, such as a label that overflows it.
bool IsClippedAway(const SceneObject& object, const WidgetContext& context) {
    if (!context.clip) return false;
    const Vec2 size = Clipped(object, context).size;
    return size.x < 0 || size.y < 0;
}

/// What an object's components mean for the walk.
struct Traits {
    const Control* control = nullptr;
    bool draws = false;
    bool clips = false;
    bool isCanvas = false;
};

/// Also brings the object's groups and control to bear on `context`.
Traits Enter(const SceneObject& object, WidgetContext& context) {
    Traits traits;
    for (const auto& component : object.Components()) {
        const Role role = RoleOf(*component);
        // Controls are taken before the enabled check, so a disabled one still tints what lies
        // below it and is still visited.
        if (role == Role::Control) {
            traits.control = static_cast<const Control*>(component.get());
            context.tint = context.tint * traits.control->Tint();
        }
        if (!component->Enabled()) continue;
        if (role == Role::Group) {
            const auto& group = static_cast<const CanvasGroup&>(*component);
            // Nested groups multiply: 0.5 within 0.5 leaves 0.25.
            context.tint.a *= Clamp01(group.alpha);
            // One group that lets the pointer through decides for everything beneath it; no group
            // further down can turn blocking on again.
            context.blocksPointer &= group.blocksPointer;
        }
        traits.draws |= role == Role::Graphic;
        traits.clips |= role == Role::Clip;
        traits.isCanvas |= role == Role::Canvas;
    }
    return traits;
}

void VisitGraphics(const SceneObject& object, const WidgetContext& context,
                   WidgetVisitor& visitor) {
    for (const auto& component : object.Components()) {
        if (component->Enabled() && RoleOf(*component) == Role::Graphic) {
            visitor.Visit(static_cast<const Graphic&>(*component), context);
        }
    }
}

void Walk(const SceneObject& object, const SceneObject& top, WidgetContext context,
          WidgetVisitor& visitor) {
    const Traits traits = Enter(object, context);
    // An inner canvas is left to a walk of its own; without the test against `top` this walk would
    // end where it starts.
    if (traits.isCanvas && &object != &top) return;
    if (object.HasRect()) {
        if ((traits.draws || traits.control) && !IsClippedAway(object, context)) {
            if (traits.control) visitor.Visit(*traits.control, context);
            if (traits.draws) VisitGraphics(object, context, visitor);
        }
        if (traits.clips) {
            // Set after the object's own visit, so a clip cuts the children but not the graphics
            // beside it. Nothing can show through an empty clip, so the whole branch is skipped.
            context.clip = Clipped(object, context);
            if (!HasArea(*context.clip)) return;
        }
    }
    for (int i = 0, count = object.ChildCount(); i < count; ++i) {
        const SceneObject& child = object.Child(i);
        if (child.IsActive()) Walk(child, top, context, visitor);
    }
}

/// Lists the objects that it visits, if anything of them can be seen.
class VisibleCollector final : public WidgetVisitor {
public:
    std::vector<VisibleWidget> found;

    void Visit(const Graphic& graphic, const WidgetContext& context) override {
        if (graphic.color.a > 0) Note(graphic.Object(), context);
    }
    void Visit(const Control& control, const WidgetContext& context) override {
        Note(control.Object(), context);
    }

private:
    void Note(SceneObject& object, const WidgetContext& context) {
        // An object's control and graphics are visited in a row, so a look at the last entry is
        // enough to list it once.
        if (context.tint.a <= 0 || (!found.empty() && found.back().object == &object)) return;
        const Rect shown = Overlap(Clipped(object, context), {Vec2{0}, Screen::Size()});
        if (HasArea(shown)) found.push_back({object, shown});
    }
};

}  // namespace

void WalkWidgets(const Canvas& canvas, WidgetVisitor& visitor) {
    const SceneObject& top = canvas.Object();
    WidgetContext context;
    // Objects above the canvas pass on their tint, alpha and pointer blocking but no clip: `Enter`
    // merely reports a clip in its result, which is dropped here.
    for (auto above = top.Parent(); above; above = above->Parent()) Enter(*above, context);
    Walk(top, top, context, visitor);
}

std::vector<VisibleWidget> VisibleWidgets() {
    VisibleCollector collector;
    for (const Ref<Canvas>& canvas : Canvas::Active()) WalkWidgets(*canvas, collector);
    // `found` is a member of a local, so without the move it would be copied.
    return std::move(collector.found);
}

}  // namespace engine
