#pragma once

#include <string>

#include "engine/scene/rect_transform.h"

/// Where widgets go. The screen is 1920 to 2400 high, so say which edge a widget keeps to. Every
/// place has its pivot in the middle, so that a widget scales and turns on the spot.
namespace game::theme {

/// A rectangle in terms of its parent's.
struct Place {
    engine::Vec2 anchorMin{0.5f};
    engine::Vec2 anchorMax{0.5f};
    engine::Vec2 position{0};
    engine::Vec2 sizeDelta{0};

    void ApplyTo(engine::RectTransform& rect) const;
};

/// By the distances from two edges of the parent to the same edges of the widget.
Place At(float left, float top, float width, float height);
Place AtRight(float right, float top, float width, float height);
Place AtBottom(float left, float bottom, float width, float height);
Place AtBottomRight(float right, float bottom, float width, float height);

/// Midway along one edge of the parent, at a distance from it.
Place TopCenter(float top, float width, float height);
Place BottomCenter(float bottom, float width, float height);
Place LeftCenter(float left, float width, float height);
Place RightCenter(float right, float width, float height);

/// In the middle of the parent, or that far right of it and below it.
Place Centered(float width, float height, float right = 0, float down = 0);
/// For the child of a row, a column or a grid, which does the placing.
Place Sized(float width, float height);

/// Fills the parent but for these margins. A negative one reaches out of it.
Place Stretched(float left, float top, float right, float bottom);
Place Stretched(float margin = 0);
/// As wide as the parent, but for a margin on both sides.
Place AcrossTop(float top, float height, float margin = 0);
Place AcrossBottom(float bottom, float height, float margin = 0);
Place AcrossMiddle(float height, float margin = 0);

/// What a builder adds to: an object, or any component of it.
struct Parent {
    Parent(engine::SceneObject& object) : object(object) {}
    Parent(const engine::Component& component) : object(component.Object()) {}

    engine::SceneObject& object;
};

/// A widget that shows nothing, to hold others.
engine::SceneObject& AddGroup(Parent parent, std::string name, Place place = Stretched());

}  // namespace game::theme
