#pragma once

#include "content/theme/place.h"
#include "engine/ui/layouts.h"
#include "engine/ui/scroll_view.h"

/// Rows, columns, grids and what scrolls them. Give their children a `Sized` place.
namespace game::theme {

struct ScrollArea {
    engine::ScrollView& view;
    engine::SceneObject& content;
};

/// These keep their children in the middle, unless `alignment` is changed.
engine::RowLayout& AddRow(Parent parent, std::string name, Place place, float spacing);
engine::ColumnLayout& AddColumn(Parent parent, std::string name, Place place, float spacing);
/// As many columns as fit, from the top.
engine::GridLayout& AddGrid(Parent parent, std::string name, Place place, engine::Vec2 cell,
                            float spacing);

/// Scrolls up and down over a content of that height, whose children are placed by hand.
ScrollArea AddScrollArea(Parent parent, std::string name, Place place, float contentHeight);
/// The content is a column that grows with its children, and makes them as wide as itself.
ScrollArea AddScrollList(Parent parent, std::string name, Place place, float spacing);
/// The content is a grid that grows with its children.
ScrollArea AddScrollGrid(Parent parent, std::string name, Place place, engine::Vec2 cell,
                         float spacing);
/// Scrolls sideways over a row that grows with its children.
ScrollArea AddScrollRow(Parent parent, std::string name, Place place, float spacing);

}  // namespace game::theme
