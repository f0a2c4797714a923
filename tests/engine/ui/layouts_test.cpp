/*
 * Places items in a box of 400 by 400 with a row, a column and a grid and compares the resulting
 * rectangles. No frame is run: asking for a rectangle right after a change must already give the
 * new arrangement. Rectangles are a corner and a size with y pointing up, so a column or grid that
 * fills from the top has its first item at the highest y.
 */
#include "engine/ui/layouts.h"

#include "engine/ui/graphic.h"
#include "widget_test.h"

namespace engine {
namespace {

/// Wraps like text: it needs an area of 12,000 and is 600 wide on one line.
struct Paragraph : Graphic {
    void Draw(Batch&, Color) const override {}
    Vec2 PreferredSize(float width) const override {
        // A width of 0 or less asks for the size without wrapping.
        return width > 0 ? Vec2{width, 12000 / width} : Vec2{600, 20};
    }
};

class LayoutsTest : public test::WidgetTest {
protected:
    SceneObject& Item(Vec2 size = Vec2{100}) { return AddWidget(box, "Item", size); }
    Rect AreaOf(int child) const { return box.Child(child).Rect().WorldRect(); }

    SceneObject& box = test::AddBox(canvas, "Box", {{0, 0}, {400, 400}});
};

TEST_F(LayoutsTest, ARowAlignsTheChildrenThatItPlaces) {
    box.Add<RowLayout>(20).alignment = {1, 0};
    Item({100, 50});
    Item({60, 80}).Rect().SetPivot({0, 1});
    Item().Add<LayoutItem>().ignored = true;
    // 100 + 20 + 60 = 180 wide, aligned right, so the row starts at 220. The second child's pivot
    // must not shift it, and the ignored third takes neither room nor spacing.
    EXPECT_EQ(AreaOf(0), (Rect{{220, 0}, {100, 50}}));
    EXPECT_EQ(AreaOf(1), (Rect{{340, 0}, {60, 80}}));

    box.Child(1).SetActive(false);
    // A hidden child gives up its room and its spacing: 400 - 100 = 300.
    EXPECT_EQ(AreaOf(0).min, Vec2(300, 0));
}

TEST_F(LayoutsTest, AFittedColumnGrowsAroundWrappedContent) {
    ColumnLayout& column = box.Add<ColumnLayout>(10);
    column.padding = Padding::All(50);
    column.stretch = column.fitHeight = true;
    Item();
    SceneObject& text = Item();
    text.Add<Paragraph>();
    text.Add<LayoutItem>().preferredHeight = true;
    // The padding leaves the paragraph 300 of width, so it needs 12000 / 300 = 40 of height.
    // Together that is 50 + 100 + 10 + 40 + 50 = 250, and the box shrinks around its middle at
    // 200, to 75 up to 325.
    EXPECT_EQ(box.Rect().WorldRect(), (Rect{{0, 75}, {400, 250}}));
    EXPECT_EQ(AreaOf(1), (Rect{{50, 125}, {300, 40}}));
}

TEST_F(LayoutsTest, AnExpandingRowSharesItsRoomOnTopOfEachPreferredSize) {
    RowLayout& row = box.Add<RowLayout>(10);
    row.stretch = row.expand = true;
    LayoutItem& wide = Item().Add<LayoutItem>();
    wide.SetPreferredSize({60, 100});
    Item().Add<LayoutItem>().SetPreferredSize({20, 50});
    // Has no preferred size, so it counts as 0 and its own width of 30 plays no part.
    Item({30, 30});
    // 380 of room after the spacing, 80 of it preferred: 100 more for each.
    EXPECT_EQ(AreaOf(0), (Rect{{0, 0}, {160, 400}}));
    EXPECT_EQ(AreaOf(1), (Rect{{170, 0}, {120, 400}}));
    EXPECT_EQ(AreaOf(2), (Rect{{300, 0}, {100, 400}}));

    // A new preferred size rearranges the row, and the shares do not pile up.
    wide.SetPreferredSize({120, 50});
    // Now 140 of the 380 is preferred, which leaves 80 for each: widths of 200, 100 and 80.
    EXPECT_EQ(AreaOf(0), (Rect{{0, 0}, {200, 400}}));
    box.Rect().SetSize({400, 300});
    // 200 + 10 + 100 + 10 = 320. The lower box keeps its middle, so its bottom edge rises to 50.
    EXPECT_EQ(AreaOf(2), (Rect{{320, 50}, {80, 300}}));
}

TEST_F(LayoutsTest, AGridTakesAsManyColumnsAsFit) {
    GridLayout& grid = box.Add<GridLayout>();
    grid.cellSize = {120, 50};
    grid.spacing = {20, 10};
    grid.fitHeight = true;
    // Three columns fit exactly: 3 * 120 + 2 * 20 = 400. Without items the grid has no rows and no
    // height.
    EXPECT_EQ(box.Rect().Size(), Vec2(400, 0));
    for (int i = 0; i < 4; ++i) Item();
    // Four items make two rows: 50 + 10 + 50 = 110, around the middle at 200, so from 145 to 255.
    EXPECT_EQ(box.Rect().Size(), Vec2(400, 110));
    EXPECT_EQ(AreaOf(2), (Rect{{280, 205}, {120, 50}}));
    EXPECT_EQ(AreaOf(3), (Rect{{0, 145}, {120, 50}}));
}

}  // namespace
}  // namespace engine
