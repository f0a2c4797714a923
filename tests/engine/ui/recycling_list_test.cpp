/*
 * Checks that a recycling list and grid hold views for just the items in sight, by driving them
 * with frames, drags, wheel events and jumps through a real scroll view. The two subclasses record
 * what the base classes ask of them, and the fixture puts the list and its scroll view on the same
 * viewport object. What the list reports about itself is compared with the scene: filling a view
 * names it after its item, and ItemsInSight reads those names back from the rectangles on screen.
 */
#include "engine/ui/recycling_list.h"

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_clip.h"
#include "widget_test.h"

namespace engine {
namespace {

using test::AddBox;
using testing::ElementsAre;

/// Names each view after the item it shows, and counts how often it is filled.
class NumberList : public RecyclingList {
public:
    ListParams params;
    int created = 0;
    int fills = 0;

private:
    ListParams& Parameters() override { return params; }
    std::unique_ptr<ListItemView> CreateViewsHolder(int /*itemIndex*/) override {
        ++created;
        auto view = std::make_unique<ListItemView>();
        // The first name is no number, so std::stoi in ItemsInSight throws if an active view comes
        // into sight without having been filled.
        view->root = AddWidget(Content().Object(), "Item");
        return view;
    }
    void UpdateViewsHolder(ListItemView& view) override {
        ++fills;
        view.root->name = std::to_string(view.itemIndex);
    }
};

class NumberGrid : public RecyclingGrid {
public:
    GridParams params;
    std::vector<int> filled;

private:
    GridParams& Parameters() override { return params; }
    std::unique_ptr<GridCellView> CreateCellViewsHolder() override {
        return std::make_unique<GridCellView>();
    }
    void UpdateCellViewsHolder(GridCellView& cell) override { filled.push_back(cell.itemIndex); }
};

/// A viewport of 500 x 500 at the bottom left, with a scroll view and `List` on it.
template <class List>
class RecyclingTest : public test::WidgetTest {
protected:
    RecyclingTest() {
        // Scaled time stands still, so the flings and smooth scrolls below can advance only by
        // unscaled time.
        Time::SetScale(0);
        viewport.Add<RectClip>();
        viewport.Add<ScrollView>().content = AddWidget(viewport, "Content").Rect();
    }

    RectTransform& Content() const { return *viewport.Get<ScrollView>()->content; }
    float Scrolled() const { return Content().AnchoredPosition().y; }

    // Members are initialised in this order and before the constructor body: the list needs the
    // viewport, and it joins the viewport before the clip and the scroll view do.
    SceneObject& viewport = AddBox(canvas, "Viewport", {{0, 0}, {500, 500}});
    List& list = viewport.Add<List>();
};

using RecyclingListTest = RecyclingTest<NumberList>;
using RecyclingGridTest = RecyclingTest<NumberGrid>;

/// The items whose rectangles reach into the viewport, by their names.
std::vector<int> ItemsInSight(const SceneObject& content) {
    std::vector<int> shown;
    for (const Ref<SceneObject>& item : content.Children()) {
        if (!item->IsActive()) continue;
        const Rect rect = item->Rect().WorldRect();
        // Both comparisons are strict: an item that merely touches an edge, such as one from y =
        // 500 to 600, is out of sight.
        if (rect.Max().y > 0 && rect.min.y < 500) shown.push_back(std::stoi(item->name));
    }
    std::sort(shown.begin(), shown.end());
    return shown;
}

TEST_F(RecyclingListTest, AHundredThousandItemsHoldOnlyTheViewsInSight) {
    list.params = {.padding = {.top = 10, .bottom = 10}, .spacing = 20, .itemSize = 100};
    list.ResetItems(100'000);
    Frames();
    // An item and its gap take 120 and the last item has no gap, which makes 12,000,000, a number
    // that a float still holds exactly.
    EXPECT_EQ(Content().Size().y, 10 + 100'000 * 120 - 20 + 10);

    const auto expectOnlyInSight = [&](const char* after) {
        SCOPED_TRACE(after);
        // This keeps the list's own order while ItemsInSight sorts, so the comparison also demands
        // that visible items are reported in ascending order.
        std::vector<int> bound;
        for (int i = 0; i < list.VisibleItemsCount(); ++i) {
            bound.push_back(list.VisibleItem(i).itemIndex);
        }
        EXPECT_EQ(ItemsInSight(Content().Object()), bound);
        EXPECT_FALSE(bound.empty());
        int active = 0;
        for (const Ref<SceneObject>& item : Content().Object().Children())
            active += item->IsActive();
        EXPECT_EQ(active, list.VisibleItemsCount());
        EXPECT_LE(list.ViewsCount(), 5);
        EXPECT_EQ(Content().Object().ChildCount(), list.ViewsCount());
    };
    expectOnlyInSight("the start");
    // The tops lie at 10, 130, 250, 370 and 490, so the fifth item still shows 10 units of itself.
    EXPECT_EQ(list.VisibleItemsCount(), 5);

    Drag({250, 100}, {250, 460}, 4);
    expectOnlyInSight("a drag");
    Point(Kind::Up, {250, 460});
    const float released = Scrolled();
    Frames(30);
    EXPECT_GT(Scrolled(), released + 200);
    expectOnlyInSight("a fling");

    input.Push(WheelEvent{-3});
    // The wheel event waits in the queue until Point runs a frame, so this is still the position
    // before it.
    const float beforeWheel = Scrolled();
    Point(Kind::Move, {250, 250});
    EXPECT_EQ(Scrolled(), beforeWheel + 360);
    expectOnlyInSight("the wheel");

    list.ScrollTo(99'999, 1, 1);
    Frames();
    expectOnlyInSight("a jump to the end");
    EXPECT_EQ(list.VisibleItem(list.VisibleItemsCount() - 1).itemIndex, 99'999);
    // The five views made at the start serve the whole test: the jump over nearly 100,000 items
    // neither creates more nor fills the items it passes.
    EXPECT_EQ(list.created, 5);
    EXPECT_LT(list.fills, 200);
}

TEST_F(RecyclingListTest, AJumpPutsThePointOfTheItemOnThePointOfTheViewport) {
    list.params.itemSize = 100;
    list.ResetItems(50);
    Frames();
    // With items of 100 in a view of 500, the second case gives 10 * 100 + 50 - 250 = 800. The
    // fourth gives -200, held at 0, and the last 4900, held at 5000 - 500.
    const std::tuple<int, float, float, float> cases[] = {
        {10, 0, 0, 1000},       // its top at the top
        {10, 0.5f, 0.5f, 800},  // its middle in the middle
        {10, 1, 1, 600},        // its bottom at the bottom
        {0, 0.5f, 0.5f, 0},     // no further than the first end
        {49, 0, 0, 4500},       // nor the last
    };
    for (const auto& [item, gravity, pivot, scrolled] : cases) {
        list.ScrollTo(item, gravity, pivot);
        EXPECT_EQ(Scrolled(), scrolled) << item << " " << gravity;
        EXPECT_NE(list.VisibleItemFor(item), nullptr);
    }
    EXPECT_EQ(list.VisibleItemFor(0), nullptr);
}

TEST_F(RecyclingListTest, ASmoothScrollReportsItsProgressUntilOneOrADrag) {
    list.params.itemSize = 100;
    list.ResetItems(100);
    Frames();
    std::vector<float> first;
    list.SmoothScrollTo(40, 0.5f, 0, 0, [&](float progress) {
        first.push_back(progress);
        return true;
    });
    Frames(3);
    std::vector<float> second;
    list.SmoothScrollTo(20, 0.1f, 0, 0, [&](float progress) {
        second.push_back(progress);
        return true;
    });
    Run(0.5f);
    // The second scroll replaces the first, whose callback ran in the three frames before that and
    // not again.
    EXPECT_EQ(first.size(), 3);
    EXPECT_EQ(second.back(), 1);
    EXPECT_EQ(Scrolled(), 2000);
    EXPECT_FALSE(list.IsSmoothScrolling());

    list.SmoothScrollTo(90, 2);
    Frames(10);
    Drag({250, 100}, {250, 300}, 3);
    const float dragged = Scrolled();
    Point(Kind::Up, {250, 300});
    Run(2);
    EXPECT_FALSE(list.IsSmoothScrolling());
    // An uncancelled scroll would go on to 90 * 100 = 9000; the margin leaves room for the fling
    // after the release.
    EXPECT_LT(Scrolled(), dragged + 1500);
}

TEST_F(RecyclingListTest, ANewCountRebindsAndDropsWhatIsGone) {
    list.params.itemSize = 100;
    list.ResetItems(-4);
    Frames();
    EXPECT_EQ(list.VisibleItemsCount(), 0);
    list.ResetItems(3);
    // No frame runs before this check, so ResetItems itself has to fill and place the views.
    EXPECT_EQ(ItemsInSight(Content().Object()), (std::vector{0, 1, 2}));
    const int fills = list.fills;
    list.ResetItems(2);
    // A reset fills the remaining views again although their indexes are unchanged; the third view
    // is hidden but kept.
    EXPECT_EQ(list.fills, fills + 2);
    EXPECT_EQ(ItemsInSight(Content().Object()), (std::vector{0, 1}));
    EXPECT_EQ(list.ViewsCount(), 3);
}

TEST_F(RecyclingListTest, ACopyMakesViewsOfItsOwn) {
    list.params.itemSize = 100;
    list.ResetItems(20);
    Frames();
    SceneObject& copy = Instantiate(viewport, canvas);
    Frames();
    const RectTransform& copied = *copy.Get<ScrollView>()->content;
    // The viewport is copied with five views already in its content, so ten children here would
    // mean that a second set had joined them.
    EXPECT_EQ(copied.Object().ChildCount(), 5);
    EXPECT_EQ(ItemsInSight(copied.Object()), (std::vector{0, 1, 2, 3, 4}));
}

TEST_F(RecyclingGridTest, RowsOfCellsHideThoseBeyondTheLastItem) {
    SceneObject& cell = CreateTemplate("Cell");
    cell.Add<RectTransform>();
    AddWidget(cell, "Views");
    list.params.cellTemplate = cell;
    list.params.cellWidth = 150;
    list.params.cellSpacing = 10;
    list.params.itemSize = 200;
    list.params.spacing = 10;
    list.ResetItems(10);
    Frames();
    // Three cells take 3 * 150 + 2 * 10 = 470 of the 500; a fourth would need 630.
    EXPECT_EQ(list.CellsPerGroup(), 3);
    EXPECT_EQ(list.ItemsCount(), 10);
    // ItemsCount counts cells, but visible items are rows: their tops lie at 0, 210 and 420.
    EXPECT_EQ(list.VisibleItemsCount(), 3);
    EXPECT_THAT(list.filled, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));

    const auto& row = static_cast<GridRowView&>(list.VisibleItem(1));
    // The row is centred, so its first cell starts half a cell and one step of 160 left of 250, at
    // 15. Row 1 ends 410 below the top, at y = 90.
    EXPECT_EQ(row.cells[0]->root->Rect().WorldRect().min, Vec2(250 - 75 - 160, 500 - 410));
    list.ScrollTo(9, 1, 1);
    Frames();
    const auto& last = static_cast<GridRowView&>(list.VisibleItem(list.VisibleItemsCount() - 1));
    // A row's index is that of its group: item 9 opens row 9 / 3 = 3, and its other two cells have
    // no item.
    EXPECT_EQ(last.itemIndex, 3);
    EXPECT_EQ(last.cells[0]->itemIndex, 9);
    EXPECT_TRUE(last.cells[0]->root->IsActive());
    EXPECT_EQ(last.cells[1]->itemIndex, -1);
    EXPECT_FALSE(last.cells[2]->root->IsActive());
    EXPECT_EQ(Scrolled(), 4 * 210 - 10 - 500);
}

}  // namespace
}  // namespace engine
