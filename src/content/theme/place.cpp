/*
 * Turns distances from a parent's edges into anchors, a position and a size, and applies them to
 * widgets. The corner and edge helpers go through Anchored, and the Across helpers then widen such
 * a place to the parent's width. Vertical positions grow upward, so distances counted down from
 * the top come out negative.
 */
#include "content/theme/place.h"

#include "engine/ui/canvas.h"

namespace game::theme {

using engine::Vec2;

namespace {

/// `inset` leads from the parent's edges at `anchor` toward its middle.
Place Anchored(Vec2 anchor, Vec2 inset, Vec2 size) {
    // This is 1 at anchor 0, -1 at anchor 1 and 0 in the middle, where an inset has no effect.
    // At(20, 30, 100, 50) has the anchor (0, 1), so the widget's centre goes to (70, -55) from the
    // parent's top left corner.
    const Vec2 inward = 1.0f - 2.0f * anchor;
    return {anchor, anchor, inward * (inset + size / 2.0f), size};
}

// Replaces the horizontal anchors and size but keeps the position, so `place` must be centred
// horizontally. The width is relative to the parent's: a margin of 17 gives -34.
Place Across(Place place, float margin) {
    place.anchorMin.x = 0;
    place.anchorMax.x = 1;
    place.sizeDelta.x = -2 * margin;
    return place;
}

}  // namespace

void Place::ApplyTo(engine::RectTransform& rect) const {
    rect.SetAnchors(anchorMin, anchorMax);
    // The positions above are those of the widget's centre, so another pivot would shift every
    // place.
    rect.SetPivot(Vec2{0.5f});
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);
}

Place At(float left, float top, float width, float height) {
    return Anchored({0, 1}, {left, top}, {width, height});
}

Place AtRight(float right, float top, float width, float height) {
    return Anchored({1, 1}, {right, top}, {width, height});
}

Place AtBottom(float left, float bottom, float width, float height) {
    return Anchored({0, 0}, {left, bottom}, {width, height});
}

Place AtBottomRight(float right, float bottom, float width, float height) {
    return Anchored({1, 0}, {right, bottom}, {width, height});
}

Place TopCenter(float top, float width, float height) {
    return Anchored({0.5f, 1}, {0, top}, {width, height});
}

Place BottomCenter(float bottom, float width, float height) {
    return Anchored({0.5f, 0}, {0, bottom}, {width, height});
}

Place LeftCenter(float left, float width, float height) {
    return Anchored({0, 0.5f}, {left, 0}, {width, height});
}

Place RightCenter(float right, float width, float height) {
    return Anchored({1, 0.5f}, {right, 0}, {width, height});
}

Place Centered(float width, float height, float right, float down) {
    return {.position = {right, -down}, .sizeDelta = {width, height}};
}

Place Sized(float width, float height) {
    return Centered(width, height);
}

Place Stretched(float left, float top, float right, float bottom) {
    // The centre moves by half the difference of opposite margins, and the size shrinks by their
    // sum. Stretched(13, 13, 13, 113) gives the position (0, 50) and the size (-26, -126).
    // Negative margins make the size positive, and the widget larger than its parent.
    return {Vec2{0}, Vec2{1}, Vec2{left - right, bottom - top} / 2.0f,
            -Vec2{left + right, top + bottom}};
}

Place Stretched(float margin) {
    return Stretched(margin, margin, margin, margin);
}

Place AcrossTop(float top, float height, float margin) {
    // The width of 0 is a filler that Across overwrites.
    return Across(TopCenter(top, 0, height), margin);
}

Place AcrossBottom(float bottom, float height, float margin) {
    return Across(BottomCenter(bottom, 0, height), margin);
}

Place AcrossMiddle(float height, float margin) {
    return Across(Centered(0, height), margin);
}

engine::SceneObject& AddGroup(Parent parent, std::string name, Place place) {
    engine::SceneObject& group = engine::AddWidget(parent.object, std::move(name));
    // Placed before it is returned, because builders such as AddSectionHead measure the group at
    // once.
    place.ApplyTo(group.Rect());
    return group;
}

}  // namespace game::theme
