#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Gives a scene object a rectangle inside its parent's. The anchors are fractions of the parent's
/// rectangle; the size is the distance between them plus `SizeDelta`; the pivot is the point of the
/// rectangle, as a fraction, where the object stands. At first it is 100 x 100 and centred.
///
/// Everything here, and the object's position, is right whenever it is read. Setting the object's
/// position moves the anchored position with it: that is worked out when it is next read, from the
/// anchor point as it stood at the move, so that widgets that move in every frame, and are seldom
/// asked where they stand on their anchors, cost a move no more than other objects.
class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const;
    Vec2 AnchorMax() const;
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 both) { SetAnchors(both, both); }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 fraction);

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    /// Sets `SizeDelta` to whatever gives that size with the present anchors.
    void SetSize(Vec2 size);

    /// Around the pivot, in the object's own space.
    Rect LocalRect() const;
    /// The smallest upright rectangle of the screen that holds it.
    Rect WorldRect() const;
    /// Takes rotation and scale into account.
    bool Contains(Vec2 screenPoint) const;

private:
    friend class SceneObject;
    friend class detail::World;

    /// Its rectangle leaves the children's anchor points at the parent's corner.
    void OnDestroy() override;

    /// The object's parent, siblings or activity changed.
    void OnPlaceChanged();
    /// Other code set the object's position.
    void OnMoved();
    /// Runs the layouts that are due.
    static void Settle();

    /// Empty when the parent has no rectangle.
    Rect ParentRect() const;
    Rect OwnRect() const { return {-pivot * size, size}; }
    /// Where the pivot stands in the parent's space at an anchored position of zero.
    Vec2 AnchorPoint() const;
    /// Brings the anchored position up to a move, from the anchor point of the time.
    void CatchUpWithMove() const;
    /// Works out the size and the position anew, and the children's if the size changed.
    void Refresh();
    void RefreshChildren();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// Behind the object's position while `moved`.
    mutable Vec2 anchoredPosition{0};
    /// As of the latest `Refresh`: each change of the anchor point passes through one.
    Vec2 anchorPoint{0};
    mutable bool moved = false;
    Vec2 sizeDelta{100};
    Vec2 size{100};
    /// The parent as of the last `OnPlaceChanged`, whose layout must hear when this one leaves.
    Ref<SceneObject> knownParent;
};

}  // namespace engine
