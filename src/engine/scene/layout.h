#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/rect_transform.h"

namespace engine {

/// Places the children of its object, and may size the object to hold them; one to an object. It
/// falls due when its own size or its children's sizes, anchors, order or activity change, and runs
/// when a rectangle is next read, on an inactive object too. Inner layouts run before outer ones.
///
/// A layout wins over whatever moves a child in the frame of such a change. A child that is moved
/// in a later frame, by a tween for instance, stays there until the next change.
class Layout : public Component {
public:
    Layout();
    Layout(const Layout& original);

    /// For a change that no rectangle shows, such as a new spacing.
    void MarkDue();

protected:
    /// Sets the rectangles of `Items()`, and perhaps its own size. What it sets does not make this
    /// layout due again, and no other layout runs meanwhile.
    virtual void Arrange() = 0;
    /// The rectangles of the children that are switched on, in order.
    std::vector<RectTransform*> Items() const;

    void OnEnable() override { MarkDue(); }

private:
    friend class RectTransform;

    /// Does nothing for an object without a layout, or for null.
    static void NoteChange(const SceneObject* object);
    /// For the layout on the child's parent, if there is one. It looks at the child only in a frame
    /// in which some layout changed.
    static void NoteChildMoved(const RectTransform& child);
    static void RunDue();
    static std::vector<Ref<Layout>> TakeDueInnermostFirst();

    void Enqueue();
    void Run();

    /// Stays set while it arranges.
    bool due = false;
    std::int64_t changedInFrame = -1;
};

}  // namespace engine
