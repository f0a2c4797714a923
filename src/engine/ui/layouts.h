#pragma once

#include "engine/scene/layout.h"

/// Rows, columns and grids. They anchor their children to the top left and ignore their scale.
/// After changing a field of a layout that has its children already, call `MarkDue`.
namespace engine {

struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Padding All(float each) { return {each, each, each, each}; }
};

/// What a child asks of its parent's layout.
class LayoutItem : public Component {
public:
    /// The layout leaves it alone, as a background needs.
    bool ignored = false;
    /// A row or a column gives it the width or the height that its graphic prefers.
    bool preferredWidth = false;
    bool preferredHeight = false;

    /// A size of its own, which a row or a column gives it in place of its rectangle's or its
    /// graphic's; an axis below 0 has none. Setting it rearranges the parent's layout.
    void SetPreferredSize(Vec2 size);
    Vec2 PreferredSize() const { return preferredSize; }

private:
    void OnEnable() override;
    void MarkParentDue() const;

    Vec2 preferredSize{-1};
};

/// What rows, columns and grids have in common.
class BoxLayout : public Layout {
public:
    Padding padding;
    /// Where the children stand in the room that is left, like a pivot: (0, 1) is the top left.
    Vec2 alignment{0.5f};
    /// Sizes its own object to hold the children.
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    /// `Items()` without the ignored ones.
    std::vector<RectTransform*> PlacedItems() const;
    /// Its size inside the padding.
    Vec2 Room() const;
    /// Fits the object to a block of children, and gives where the block then starts. Offsets run
    /// right and down from the object's top left corner.
    Vec2 MakeRoomFor(Vec2 block);
    /// The offset that aligns something with that much room to spare.
    Vec2 Aligned(Vec2 spare) const { return spare * Vec2{alignment.x, 1 - alignment.y}; }
    static void Place(RectTransform& item, Vec2 offset, Vec2 size);
};

/// Children one after another, each of its own size.
class LineLayout : public BoxLayout {
public:
    float spacing;
    /// Makes the children as high as the row, or as wide as the column, unless that is fitted.
    bool stretch = false;
    /// Shares out the line's room, unless that is fitted: along the line each child gets its own
    /// preferred size (0 without one) and an equal part of the rest.
    bool expand = false;

protected:
    LineLayout(int axis, float spacing) : spacing(spacing), along(axis) {}

private:
    void Arrange() override;
    Vec2 SizeFor(const RectTransform& item) const;
    bool Expands() const;

    int along;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    explicit RowLayout(float spacing = 0) : LineLayout(0, spacing) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    explicit ColumnLayout(float spacing = 0) : LineLayout(1, spacing) {}
};

/// Cells of one size, filled row by row from the top left.
class GridLayout : public BoxLayout {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0 for as many as fit.
    int columns = 0;

private:
    void Arrange() override;
    int ColumnsThatFit() const;
};

}  // namespace engine
