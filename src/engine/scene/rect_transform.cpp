/*
 * Derives a rectangle's size and its object's local position from the anchors, the pivot and the
 * parent's rectangle. Setters store a value and reach `Refresh`, which recomputes both, queues the
 * layouts concerned and goes down to the children when the size changed. Most getters call
 * `Settle` first, so that queued layouts run before anything is read. A position set by other code
 * is only flagged, and `CatchUpWithMove` turns it into an anchored position later.
 */
#include "engine/scene/rect_transform.h"

#include <utility>

#include "engine/scene/layout.h"

namespace engine {

Vec2 RectTransform::AnchorMin() const {
    Settle();
    return anchorMin;
}

Vec2 RectTransform::AnchorMax() const {
    Settle();
    return anchorMax;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax) return;
    anchorMin = min;
    anchorMax = max;
    Refresh();
    Layout::NoteChange(Object().parent);
}

void RectTransform::SetPivot(Vec2 fraction) {
    if (fraction == pivot) return;
    // The pivot moves the anchor point.
    CatchUpWithMove();
    pivot = fraction;
    // The size stays as it is, so `Refresh` alone would not reach the children, whose anchor
    // points shift with this rectangle's corner.
    OnPlaceChanged();
}

Vec2 RectTransform::AnchoredPosition() const {
    Settle();
    CatchUpWithMove();
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Clears a pending move first; otherwise `Refresh` would work the position out from that move
    // and overwrite the new one.
    CatchUpWithMove();
    if (std::exchange(anchoredPosition, position) == position) return;
    Refresh();
    Layout::NoteChildMoved(*this);
}

Vec2 RectTransform::SizeDelta() const {
    Settle();
    return sizeDelta;
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    Refresh();
}

Vec2 RectTransform::Size() const {
    Settle();
    return size;
}

void RectTransform::SetSize(Vec2 wanted) {
    // Only a stretched rectangle depends on its parent's size.
    if (anchorMin != anchorMax) Settle();
    // With a parent 400 wide and anchors at 0.25 and 0.75, a wanted width of 300 gives a delta of
    // 100.
    SetSizeDelta(wanted - ParentRect().size * (anchorMax - anchorMin));
}

Rect RectTransform::LocalRect() const {
    Settle();
    return OwnRect();
}

Rect RectTransform::WorldRect() const {
    const Rect local = LocalRect();
    const Bounds flat{Vec3{local.min, 0}, Vec3{local.Max(), 0}};
    const Bounds world = flat.Transformed(Object().WorldMatrix());
    return {Vec2{world.min}, Vec2{world.Size()}};
}

bool RectTransform::Contains(Vec2 screenPoint) const {
    const Rect local = LocalRect();
    const Mat4& matrix = Object().WorldMatrix();
    const glm::mat2 onScreen{matrix};
    // A scale of zero leaves no inverse, and such a rectangle contains no point.
    if (glm::determinant(onScreen) == 0) return false;
    return local.Contains(glm::inverse(onScreen) * (screenPoint - Vec2{matrix[3]}));
}

void RectTransform::OnPlaceChanged() {
    SceneObject* parent = Object().parent;
    if (knownParent != parent) Layout::NoteChange(knownParent.Get());
    knownParent = parent;
    Layout::NoteChange(parent);
    Layout::NoteChange(&Object());
    Refresh();
    RefreshChildren();
}

void RectTransform::OnDestroy() {
    for (SceneObject* child : Object().children) {
        if (!child->rect) continue;
        // Needs the old anchor point, so it comes before the reset.
        child->rect->CatchUpWithMove();
        child->rect->anchorPoint = Vec2{0};
    }
}

// Only written here: a crowd of widgets that move in every frame need not be read.
void RectTransform::OnMoved() {
    moved = true;
    Layout::NoteChildMoved(*this);
}

void RectTransform::CatchUpWithMove() const {
    if (!std::exchange(moved, false)) return;
    anchoredPosition = Vec2{Object().localPosition} - anchorPoint;
}

void RectTransform::Settle() {
    Layout::RunDue();
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Object().parent;
    return parent && parent->rect ? parent->rect->OwnRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect around = ParentRect();
    // For a parent from -200 to 200 and anchors at 0.25 and 0.75, a pivot of 0 gives -100 and a
    // pivot of 1 gives 100.
    return around.min + around.size * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Refresh() {
    // A pending move is measured from the old anchor point, which is replaced below.
    CatchUpWithMove();
    SceneObject& self = Object();
    anchorPoint = AnchorPoint();
    const Vec3 position{anchorPoint + anchoredPosition, self.localPosition.z};
    if (std::exchange(self.localPosition, position) != position) self.InvalidateWorldMatrix(false);

    const Vec2 newSize = ParentRect().size * (anchorMax - anchorMin) + sizeDelta;
    // Children depend on this rectangle's size and pivot, not its position, so an unchanged size
    // ends the descent here.
    if (std::exchange(size, newSize) == newSize) return;
    Layout::NoteChange(&self);
    Layout::NoteChange(self.parent);
    RefreshChildren();
}

void RectTransform::RefreshChildren() {
    for (SceneObject* child : Object().children) {
        if (child->rect) child->rect->Refresh();
    }
}

}  // namespace engine
