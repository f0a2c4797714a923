/*
 * In each frame without a drag the content glides on or springs back, and a changed position is
 * then reported; drags, wheel notches and direct jumps move it in between. They all measure
 * against `Range`, which is worked out anew from the current rectangles, so a resized content
 * needs no call here. A drag leaves a speed for the glide to use, whereas jumps and wheel steps
 * clear it. The private helpers dereference `content`, so their callers check it first.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>
#include <utility>

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float WheelStep = 120;
/// The share of its speed that gliding content keeps after a second.
constexpr float GlideRetention = 0.135f;
constexpr float RestSpeed = 5;
// The spring only ever nears its end, so the last half unit is covered in one jump.
constexpr float RestDistance = 0.5f;
/// Content that is this close to an end is left alone, or it would never come to rest.
constexpr float RoundingError = 0.02f;
/// Rates a second: how fast the content springs back, and how fast a drag forgets its past speed.
constexpr float SpringRate = 18;
constexpr float SpeedTracking = 20;
/// How much of a small pull beyond the ends shows.
constexpr float Give = 0.55f;

/// How far the content follows a pull beyond its ends: ever less, and never a whole viewport.
Vec2 Stretch(Vec2 pull, Vec2 viewport) {
    // In a viewport of 1000 a pull of 200 shows as 110 * 1000 / 1110, about 99. The floor of 1
    // keeps an empty viewport from dividing by 0.
    return pull * Give * viewport / glm::max(viewport + Give * glm::abs(pull), 1.0f);
}

// The inverse of `Stretch`: 99 shown in a viewport of 1000 gives back a pull of about 200.
Vec2 PullFor(Vec2 stretch, Vec2 viewport) {
    return stretch * viewport / (Give * glm::max(viewport - glm::abs(stretch), 1.0f));
}

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return Vec2{0};
    const Rect range = Range();
    const Vec2 position = content->AnchoredPosition();
    // The ends are swapped because content moves against the view: at its lowest position its top
    // right shows, which is 1.
    return {InverseLerp(range.Max().x, range.min.x, position.x),
            InverseLerp(range.Max().y, range.min.y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    const Rect range = Range();
    MoveWithinEnds(range.Max() - range.size * position - content->AnchoredPosition());
}

void ScrollView::CenterOn(const SceneObject& widget) {
    if (!content) return;
    const Vec2 middle{Viewport().Object().ToLocal({widget.Rect().WorldRect().Center(), 0})};
    MoveWithinEnds(Viewport().LocalRect().Center() - middle);
}

void ScrollView::OnUpdate() {
    if (!content) return;
    if (!dragging) Glide(Time::RealDelta());
    const Vec2 position = content->AnchoredPosition();
    if (std::exchange(reportedPosition, position) != position) OnScrolled(NormalizedPosition());
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerData& /*pointer*/) {
    if (!content) return;
    dragging = true;
    // The content may be caught while it springs back; starting from the pull that matches what it
    // shows keeps it from jumping.
    pull = PullFor(Overshoot(content->AnchoredPosition()), Viewport().Size());
}

void ScrollView::OnDrag(const PointerData& pointer) {
    if (!dragging || !content || !IsOperable()) return;
    const SceneObject& viewport = Viewport().Object();
    const Vec2 moved{viewport.ToLocal({pointer.position, 0}) -
                     viewport.ToLocal({pointer.position - pointer.delta, 0})};
    const Vec2 before = content->AnchoredPosition();
    // Swaps the shown stretch for the true pull before adding the movement, so the pointer has to
    // take back the whole pull before the content leaves its end.
    const Vec2 wanted = before - Overshoot(before) + pull + moved * Axes();
    const Vec2 beyond = Overshoot(wanted);
    pull = elastic ? beyond : Vec2{0};
    const Vec2 after = wanted - beyond + Stretch(pull, Viewport().Size());
    content->SetAnchoredPosition(after);

    const float seconds = Time::RealDelta();
    // A running average, so that one frame does not decide the fling: a frame of 10 ms counts for
    // 0.2. A frame without time would divide by 0.
    if (seconds > 0) velocity = Lerp(velocity, (after - before) / seconds, seconds * SpeedTracking);
}

void ScrollView::OnEndDrag(const PointerData& pointer) {
    dragging = false;
    if (pointer.cancelled) StopMovement();
}

void ScrollView::OnWheel(float notches) {
    if (!content) return;
    const float step = notches * WheelStep;
    MoveWithinEnds(vertical ? Vec2{0, -step} : Vec2{step, 0});
}

const RectTransform& ScrollView::Viewport() const {
    return content->Object().Parent()->Rect();
}

Rect ScrollView::Range() const {
    const Rect view = Viewport().LocalRect();
    const SceneObject& object = content->Object();
    const Vec2 size = content->Size() * Vec2{object.LocalScale()};
    const Vec2 corner = Vec2{object.LocalPosition()} - size * content->Pivot();
    const Vec2 excess = glm::max(size - view.size, 0.0f);
    const Vec2 spare = glm::max(view.size - size, 0.0f);
    // Content 300 high in a viewport of 100 has an excess of 200, so its corner may lie up to 200
    // below the viewport's. Content 40 high with its pivot at 1 has 60 to spare and a single
    // place, 60 up, flush with the top.
    const Vec2 lowestCorner = view.min - excess + spare * content->Pivot();
    return {content->AnchoredPosition() - corner + lowestCorner, excess};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect range = Range();
    return (position - glm::clamp(position, range.min, range.Max())) * Axes();
}

void ScrollView::MoveWithinEnds(Vec2 offset) {
    const Vec2 wanted = content->AnchoredPosition() + offset * Axes();
    content->SetAnchoredPosition(wanted - Overshoot(wanted));
    pull = Vec2{0};
    StopMovement();
}

void ScrollView::Glide(float seconds) {
    Vec2 position = content->AnchoredPosition();
    const Vec2 beyond = Overshoot(position);
    for (const int axis : {0, 1}) {
        float& speed = velocity[axis];
        const float gap = beyond[axis];
        if (std::abs(gap) > RestDistance && elastic) {
            // A critically damped spring, solved exactly so that a long frame cannot upset it.
            const float decay = std::exp(-SpringRate * seconds);
            // From rest, a gap of 100 shrinks in 0.1 s to (100 + 180) * 0.165, about 46.
            const float drift = (speed + SpringRate * gap) * seconds;
            position[axis] += (gap + drift) * decay - gap;
            speed = (speed - SpringRate * drift) * decay;
        } else if (std::abs(gap) > RoundingError) {
            position[axis] -= gap;
            speed = 0;
        } else {
            speed = std::abs(speed) < RestSpeed ? 0 : speed * std::pow(GlideRetention, seconds);
            position[axis] += speed * seconds;
        }
    }
    // The glide above may have carried inelastic content past an end.
    if (!elastic && position != content->AnchoredPosition()) position -= Overshoot(position);
    content->SetAnchoredPosition(position);
}

}  // namespace engine
