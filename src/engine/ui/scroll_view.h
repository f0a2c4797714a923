#pragma once

#include "engine/ui/control.h"

namespace engine {

/// Moves its content by drag and wheel, lets it glide on after a fling, and springs it back from
/// beyond its ends. It runs on real time. The viewport is the content's parent, which may be this
/// object and usually has a `RectClip`. Content that fits in it rests where its pivot says.
class ScrollView : public Control, public DragHandler, public WheelHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    /// Off, the content stops dead at its ends.
    bool elastic = true;
    /// With the normalised position, in a frame in which the content has moved, whoever moved it.
    Event<Vec2> OnScrolled;

    /// (0, 0) shows the content's bottom left, (1, 1) its top right. 0 along an axis that fits.
    Vec2 NormalizedPosition() const;
    /// Stops any gliding, and keeps within the ends, as `CenterOn` does.
    void SetNormalizedPosition(Vec2 position);
    /// Brings a widget of the content as near to the middle of the viewport as the ends allow.
    void CenterOn(const SceneObject& widget);

    /// In units of the viewport a second.
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = Vec2{0}; }
    /// From the start of a drag to its release.
    bool IsDragging() const { return dragging; }

private:
    void OnUpdate() override;
    void OnDisable() override;
    void OnDragPossible(const PointerData& /*pointer*/) override { StopMovement(); }
    void OnBeginDrag(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnEndDrag(const PointerData& pointer) override;
    void OnWheel(float notches) override;

    const RectTransform& Viewport() const;
    /// The anchored positions of the content that lie within its ends.
    Rect Range() const;
    /// How far `position` lies beyond the ends.
    Vec2 Overshoot(Vec2 position) const;
    /// 1 for an axis that scrolls, else 0.
    Vec2 Axes() const { return {horizontal, vertical}; }
    /// Moves the content along the axes that scroll, no further than its ends.
    void MoveWithinEnds(Vec2 offset);
    void Glide(float seconds);

    Vec2 velocity{0};
    /// How far beyond the ends the pointer has pulled, which is more than the content shows.
    Vec2 pull{0};
    Vec2 reportedPosition{0};
    bool dragging = false;
};

}  // namespace engine
