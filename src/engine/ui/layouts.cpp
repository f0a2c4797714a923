/*
 * Sizes and positions the children of rows, columns and grids. An arrangement gathers the children
 * that are not ignored, measures the block they fill, lets `MakeRoomFor` fit the object and align
 * the block, and then places each child. Items never arrange anything themselves: a changed wish
 * only marks the parent's layout as due.
 */
#include "engine/ui/layouts.h"

#include <algorithm>

#include "engine/ui/graphic.h"

namespace engine {
namespace {

Vec2 Total(const Padding& padding) {
    return {padding.left + padding.right, padding.top + padding.bottom};
}

}  // namespace

void LayoutItem::OnEnable() {
    MarkParentDue();
}

void LayoutItem::SetPreferredSize(Vec2 size) {
    preferredSize = size;
    MarkParentDue();
}

void LayoutItem::MarkParentDue() const {
    const Ref<SceneObject> parent = Object().Parent();
    if (const Ref<Layout> layout = parent ? parent->Get<Layout>() : nullptr) layout->MarkDue();
}

std::vector<RectTransform*> BoxLayout::PlacedItems() const {
    std::vector<RectTransform*> items = Items();
    std::erase_if(items, [](const RectTransform* item) {
        const Ref<LayoutItem> wishes = item->Get<LayoutItem>();
        return wishes && wishes->ignored;
    });
    return items;
}

Vec2 BoxLayout::Room() const {
    return Object().Rect().Size() - Total(padding);
}

Vec2 BoxLayout::MakeRoomFor(Vec2 block) {
    if (fitWidth || fitHeight) {
        RectTransform& rect = Object().Rect();
        const Vec2 snug = block + Total(padding);
        rect.SetSize({fitWidth ? snug.x : rect.Size().x, fitHeight ? snug.y : rect.Size().y});
    }
    // The room is read after the resize, so a fitted axis has nothing to spare and the block
    // starts at the padding. Otherwise, a room of 300 and a block of 100 at alignment 0.5 start it
    // 100 further in.
    return Vec2{padding.left, padding.top} + Aligned(Room() - block);
}

void BoxLayout::Place(RectTransform& item, Vec2 offset, Vec2 size) {
    item.SetAnchor({0, 1});
    item.SetSizeDelta(size);
    // The offset leads down to the item's top left corner, but the anchored position leads up to
    // its pivot. Offset (10, 20), size (100, 40) and a central pivot give (60, -40).
    item.SetAnchoredPosition(Vec2{offset.x, -offset.y - size.y} + size * item.Pivot());
}

void LineLayout::Arrange() {
    const int across = 1 - along;
    const std::vector<RectTransform*> items = PlacedItems();
    std::vector<Vec2> sizes;
    Vec2 block{0};
    for (const RectTransform* item : items) {
        if (!sizes.empty()) block[along] += spacing;
        const Vec2 size = sizes.emplace_back(SizeFor(*item));
        block[along] += size[along];
        block[across] = std::max(block[across], size[across]);
    }

    if (Expands() && !items.empty()) {
        const auto count = static_cast<float>(items.size());
        // A room of 300 and a block of 180 leave three children 40 more each. Children that
        // already overflow are not shrunk.
        const float share = std::max(Room()[along] - block[along], 0.0f) / count;
        for (Vec2& size : sizes) size[along] += share;
        block[along] += share * count;
    }

    Vec2 next = MakeRoomFor(block);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Vec2 offset = next;
        // Across the line, each child is aligned within the block, whose extent is that of the
        // largest child.
        offset[across] += Aligned(block - sizes[i])[across];
        Place(*items[i], offset, sizes[i]);
        next[along] += sizes[i][along] + spacing;
    }
}

// Later rules override earlier ones: the rectangle's size, the item's own, the graphic's, then
// stretching. The width must be final before the graphic is asked for its height.
Vec2 LineLayout::SizeFor(const RectTransform& item) const {
    const Ref<LayoutItem> wishes = item.Get<LayoutItem>();
    const Ref<Graphic> graphic = wishes ? item.Get<Graphic>() : nullptr;
    const bool isRow = along == 0;

    // The width comes first, since the height of wrapped text depends on it.
    Vec2 size = item.Size();
    // Its own size along an expanding line holds the share of the last arrangement.
    if (Expands()) size[along] = 0;
    const Vec2 own = wishes ? wishes->PreferredSize() : Vec2{-1};
    if (own.x >= 0) size.x = own.x;
    if (own.y >= 0) size.y = own.y;
    if (graphic && wishes->preferredWidth) size.x = graphic->PreferredSize(0).x;
    if (stretch && !isRow && !fitWidth) size.x = Room().x;
    if (graphic && wishes->preferredHeight) size.y = graphic->PreferredSize(size.x).y;
    if (stretch && isRow && !fitHeight) size.y = Room().y;
    return size;
}

bool LineLayout::Expands() const {
    return expand && !(along == 0 ? fitWidth : fitHeight);
}

void GridLayout::Arrange() {
    const std::vector<RectTransform*> items = PlacedItems();
    const int count = static_cast<int>(items.size());
    const int perRow = columns > 0 ? columns : ColumnsThatFit();
    const Vec2 step = cellSize + spacing;
    // The rows are rounded up: 7 children at 3 per row need (7 + 2) / 3 = 3.
    const Vec2 cells{std::min(count, perRow), (count + perRow - 1) / perRow};
    // The last cell has no spacing after it. Without children this would be negative, hence the
    // limit at 0.
    const Vec2 start = MakeRoomFor(glm::max(cells * step - spacing, 0.0f));
    for (int i = 0; i < count; ++i) {
        Place(*items[i], start + step * Vec2{i % perRow, i / perRow}, cellSize);
    }
}

int GridLayout::ColumnsThatFit() const {
    constexpr float Tolerance = 0.01f;
    const float step = std::max(cellSize.x + spacing.x, 1.0f);
    // One spacing is added because the last column needs none: a room of 320 with cells of 100 and
    // spacing of 10 gives 330 / 110, so 3 columns. The tolerance keeps rounding from losing the
    // third.
    return std::max(1, FloorToInt((Room().x + spacing.x + Tolerance) / step));
}

}  // namespace engine
