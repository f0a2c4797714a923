/*
 * Works the two long lists of the layout scene through pointer and wheel events alone, then reads
 * the result from labels, log lines and the lists' own indices. Each test opens a sample by its
 * button, hands the viewport that Open returns to ScrollAround, and only then selects entries by
 * click and by step button. As the scrolling leaves a list at no fixed place, the later
 * expectations start from the index of a view on screen.
 */
#include "content/scenes/edit_ui_scene.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "foundation/helpers/game_utils_extras.h"
#include "foundation/lists/mvc_recy_grid_scroll.h"
#include "foundation/lists/mvc_recy_scroll.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using game::Frameworks::MVC::MVCRecyGridScroll;
using game::Frameworks::MVC::MVCRecyScroll;
using Kind = PointerEvent::Kind;

/// The layout scene's samples of 100,000 entries, scrolled by the pointer.
class EditUiListsTest : public test::EngineTest {
protected:
    EditUiListsTest() { BuildThenWake(game::BuildEditUiScene); }

    static Vec2 CenterOf(std::string_view name) {
        return FindObject(name)->Rect().WorldRect().Center();
    }
    // Frames run after each event, so a press, a move and a release are handled apart and not as
    // one batch.
    void Point(Kind kind, Vec2 at) {
        input.Push(PointerEvent{kind, at});
        Frames();
    }
    void Click(Vec2 at) {
        Point(Kind::Down, at);
        Point(Kind::Up, at);
        Run(0.4f);
    }
    /// Opens the sample and gives its scrolling viewport.
    Rect Open(std::string_view opener) {
        Click(CenterOf(opener));
        return FindObject("Viewport")->Rect().WorldRect();
    }

    /// The views whose rectangles reach into the viewport, and every one that is shown.
    static std::pair<int, int> ViewsInSight(const RecyclingList& list, Rect viewport) {
        const SceneObject& content = list.Get<ScrollView>()->content->Object();
        int inSight = 0;
        int shown = 0;
        for (const Ref<SceneObject>& view : content.Children()) {
            if (!view->IsActive()) continue;
            ++shown;
            const Rect rect = view->Rect().WorldRect();
            // The comparisons are strict, so a view that only touches an edge is out of sight:
            // with a viewport from 100 to 900, a view whose top is at 100 does not count.
            inSight += rect.Max().y > viewport.min.y && rect.min.y < viewport.Max().y;
        }
        return {inSight, shown};
    }

    /// Drags, lets go for a glide, and turns the wheel, each time checking that the list holds
    /// only the views in sight.
    void ScrollAround(const RecyclingList& list, Rect viewport) {
        const RectTransform& content = *list.Get<ScrollView>()->content;
        const auto expectOnlyInSight = [&](const char* after) {
            const auto [inSight, shown] = ViewsInSight(list, viewport);
            EXPECT_EQ(inSight, shown) << after;
            EXPECT_EQ(shown, list.VisibleItemsCount()) << after;
            // ChildCount includes the inactive children that ViewsInSight skips, so this shows
            // that no view lies under the content without the list knowing it.
            EXPECT_EQ(content.Object().ChildCount(), list.ViewsCount()) << after;
            EXPECT_LE(list.ViewsCount(), list.VisibleItemsCount() + 2) << after;
        };
        expectOnlyInSight("opening");
        // Y grows upward, so the drag starts a third of the viewport below its centre and climbs
        // 600 units in six steps.
        const Vec2 from = viewport.Center() - Vec2{0, viewport.size.y / 3};
        Point(Kind::Down, from);
        for (int i = 1; i <= 6; ++i) Point(Kind::Move, from + Vec2{0, i * 100});
        const float dragged = content.AnchoredPosition().y;
        EXPECT_GT(dragged, 400);
        expectOnlyInSight("a drag");
        Point(Kind::Up, from + Vec2{0, 600});
        Run(0.5f);
        EXPECT_GT(content.AnchoredPosition().y, dragged + 1000) << "it glides on";
        expectOnlyInSight("a glide");
        // The glide has to die out first, or it would add to the exact distance expected of the
        // wheel.
        Run(5);
        const float resting = content.AnchoredPosition().y;
        // This event is only queued. The frames run inside Point, once the pointer's move to the
        // centre is queued as well.
        input.Push(WheelEvent{-10});
        Point(Kind::Move, viewport.Center());
        EXPECT_EQ(content.AnchoredPosition().y, resting + 1200);
        expectOnlyInSight("the wheel");
    }

    std::string Status() const { return FindObject("Status")->Get<Label>()->Text(); }
};

TEST_F(EditUiListsTest, TheListOfWavesScrollsAndSelectsByPointer) {
    const Rect viewport = Open("BtnList");
    const MVCRecyScroll& list = *FindFirst<MVCRecyScroll>();
    EXPECT_EQ(list.ItemsCount(), 100'000);
    ScrollAround(list, viewport);

    const ListItemView& middle = list.VisibleItem(list.VisibleItemsCount() / 2);
    // Copied before the click, because a recycled view may stand for another entry once the list
    // moves.
    const int index = middle.itemIndex;
    EXPECT_EQ(middle.root->FindDescendant("Text")->Get<Label>()->Text(),
              "Wave " + game::GameUtils::StringThousandSeperator(index + 1));
    Click(middle.root->Rect().WorldRect().Center());
    EXPECT_TRUE(Logged(fmt::format("List selected {}", index)));
    EXPECT_EQ(Status(),
              "Wave " + game::GameUtils::StringThousandSeperator(index + 1) + " of 100,000");

    Run(1);
    // Labels count from 1 and indices from 0. If 41 is selected, the next entry is 42 and reads
    // "Wave 43", hence the + 2.
    const int selected = list.GetSelectedIndex();
    Click(CenterOf("BtnNext"));
    EXPECT_EQ(Status(),
              "Wave " + game::GameUtils::StringThousandSeperator(selected + 2) + " of 100,000");
    Click(CenterOf("BtnClose"));
    EXPECT_FALSE(FindObject("ListSample"));
}

TEST_F(EditUiListsTest, TheGridOfItemsScrollsAndSelectsByPointer) {
    const Rect viewport = Open("BtnGrid");
    const MVCRecyGridScroll& grid = *FindFirst<MVCRecyGridScroll>();
    EXPECT_EQ(grid.ItemsCount(), 100'000);
    EXPECT_EQ(grid.CellsPerGroup(), 4);
    ScrollAround(grid, viewport);

    // The items of the grid are whole rows, so the cast holds for this list only; a single entry
    // is a cell within the row.
    const auto& row = static_cast<const GridRowView&>(grid.VisibleItem(2));
    const GridCellView& cell = *row.cells[1];
    Click(cell.root->Rect().WorldRect().Center());
    EXPECT_TRUE(Logged(fmt::format("Grid selected {}", cell.itemIndex)));
    EXPECT_EQ(cell.root->FindDescendant("Amount")->Get<Label>()->Text(),
              "#" + game::GameUtils::StringThousandSeperator(cell.itemIndex + 1));
    Run(1);
    const int middle = grid.GetSelectedIndex();
    // The clicked cell is the second of its row, so this is not its index. In a row of 40 to 43
    // the click logs 41, while a row's first cell is 40.
    EXPECT_EQ(middle % 4, 0) << "the first cell of the middle row";
    Click(CenterOf("BtnPrevious"));
    // The entry before `middle` has index middle - 1, and its label adds 1 again: before 40 comes
    // 39, shown as "Item #40".
    EXPECT_EQ(Status(), "Item #" + game::GameUtils::StringThousandSeperator(middle));
    Run(1);
    // Along the middle row and on into the next.
    const int start = grid.GetSelectedIndex();
    // Five steps are one more than a row has cells, so at least one of them crosses into another
    // row.
    for (int step = 1; step <= 5; ++step) {
        Click(CenterOf("BtnNext"));
        Run(1);
        EXPECT_EQ(grid.GetSelectedIndex(), start + step);
    }
}

}  // namespace
