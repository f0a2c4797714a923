/*
 * Sets up layouts, and the scroll views that carry them. Each scrolling builder goes through
 * AddScrollView, which makes a clipped viewport with a "Content" object in it, and then, except
 * for AddScrollArea, adds a layout to that content. Children belong in ScrollArea::content; put
 * into the viewport, they would not be part of what scrolls.
 */
#include "content/theme/lists.h"

#include "engine/ui/rect_clip.h"

namespace game::theme {

using engine::Vec2;

namespace {

/// Keeps the tags and dots that stick out of an item clear of the clipping.
constexpr auto Overhang = engine::Padding::All(16);

engine::GridLayout& LayOutAsGrid(engine::SceneObject& object, Vec2 cell, float spacing) {
    auto& grid = object.Add<engine::GridLayout>();
    grid.cellSize = cell;
    grid.spacing = Vec2{spacing};
    // Centred across, and starting from the top, since y points up.
    grid.alignment = {0.5f, 1};
    return grid;
}

/// The content rests with its `pivot` on the same point of the viewport.
ScrollArea AddScrollView(Parent parent, std::string name, Place place, Place content, Vec2 pivot) {
    engine::SceneObject& viewport = AddGroup(parent, std::move(name), place);
    viewport.Add<engine::RectClip>();
    auto& view = viewport.Add<engine::ScrollView>();
    view.content = AddGroup(viewport, "Content", content).Rect();
    // The place was worked out for a pivot in the middle: AcrossTop(0, 500) has its position at y
    // = -250. With the pivot moved to the top edge, the position must go back to zero, or the
    // content would rest 250 units too low.
    view.content->SetPivot(pivot);
    view.content->SetAnchoredPosition({0, 0});
    return {view, view.content->Object()};
}

}  // namespace

engine::RowLayout& AddRow(Parent parent, std::string name, Place place, float spacing) {
    return AddGroup(parent, std::move(name), place).Add<engine::RowLayout>(spacing);
}

engine::ColumnLayout& AddColumn(Parent parent, std::string name, Place place, float spacing) {
    return AddGroup(parent, std::move(name), place).Add<engine::ColumnLayout>(spacing);
}

engine::GridLayout& AddGrid(Parent parent, std::string name, Place place, Vec2 cell,
                            float spacing) {
    return LayOutAsGrid(AddGroup(parent, std::move(name), place), cell, spacing);
}

ScrollArea AddScrollArea(Parent parent, std::string name, Place place, float contentHeight) {
    // The pivot at the top middle keeps the content's top on the viewport's top, so a greater
    // height reaches further down.
    return AddScrollView(parent, std::move(name), place, AcrossTop(0, contentHeight), {0.5f, 1});
}

ScrollArea AddScrollList(Parent parent, std::string name, Place place, float spacing) {
    // The height starts at 0 because `fitHeight` leaves it to the column.
    const ScrollArea area = AddScrollArea(parent, std::move(name), place, 0);
    auto& column = area.content.Add<engine::ColumnLayout>(spacing);
    column.padding = Overhang;
    column.stretch = true;
    // Without this the content would keep the height of 0 it was made with.
    column.fitHeight = true;
    return area;
}

ScrollArea AddScrollGrid(Parent parent, std::string name, Place place, Vec2 cell, float spacing) {
    const ScrollArea area = AddScrollArea(parent, std::move(name), place, 0);
    engine::GridLayout& grid = LayOutAsGrid(area.content, cell, spacing);
    grid.padding = Overhang;
    grid.fitHeight = true;
    return area;
}

ScrollArea AddScrollRow(Parent parent, std::string name, Place place, float spacing) {
    // As high as the viewport and of no width, since `sizeDelta` stays zero. `fitWidth` below lets
    // the row widen it to the right, away from the pivot on the left edge.
    const Place leftEdge{.anchorMin = {0, 0}, .anchorMax = {0, 1}};
    const ScrollArea area = AddScrollView(parent, std::move(name), place, leftEdge, {0, 0.5f});
    area.view.horizontal = true;
    area.view.vertical = false;
    auto& row = area.content.Add<engine::RowLayout>(spacing);
    row.padding = Overhang;
    row.fitWidth = true;
    return area;
}

}  // namespace game::theme
