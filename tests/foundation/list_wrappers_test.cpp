/*
 * Runs the list and grid wrappers, which turn the callbacks of the recycling views into named
 * notifications, and the two example screens built on them. The fixture builds a viewport with a
 * scroll view for a wrapper, and Record turns the arguments of each notification into a short
 * text, so that a test can compare order, names and contents at once. The last two tests cover
 * lookup by key, in a single item and in a container of references.
 */
#include <any>

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/widget_test.h"
#include "foundation/lists/mvc_data.h"
#include "foundation/lists/recy_view_examples.h"
#include "foundation/lists/view_serializable_container.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec2;
using Frameworks::MVC::MVCRecyGridScroll;
using Frameworks::MVC::MVCRecyScroll;
using Frameworks::MVC::MVCRecyScrollGridItem;
using Frameworks::MVC::MVCRecyScrollItem;
using Frameworks::MVC::NotificationData;
using testing::ElementsAre;

/// A view of 100 x 100 with a button that covers it and a label, as the examples want.
SceneObject& ItemTemplate() {
    SceneObject& root = engine::CreateTemplate("Item");
    root.Add<engine::RectTransform>();
    root.Add<engine::Button>();
    auto& text = engine::AddWidget(root, "Text").Add<engine::Label>("");
    // Both example components share the one label, so the same template serves the list and the
    // grid.
    root.Add<RecyListViewItemCompExamp>().txtData = text;
    root.Add<RecyGridViewItemCompExamp>().txt_title = text;
    engine::AddWidget(root, "Views");
    return root;
}

/// Viewports of 500 x 400 at the bottom left: four items of 100 show at once.
class ListWrappersTest : public test::WidgetTest {
protected:
    // Scrolling must go on while scaled time stands still, as it does in a paused game.
    ListWrappersTest() { engine::Time::SetScale(0); }

    template <class Wrapper>
    Wrapper& AddWrapper(std::string notification) {
        SceneObject& viewport = test::AddBox(canvas, "Viewport", {{0, 0}, {500, 400}});
        viewport.Add<engine::RectClip>();
        viewport.Add<engine::ScrollView>().content = engine::AddWidget(viewport, "Content").Rect();
        auto& wrapper = viewport.Add<Wrapper>();
        // This name becomes the prefix of the notifications, as in "rows@select".
        wrapper.m_Notification = std::move(notification);
        wrapper.parameters.itemSize = 100;
        return wrapper;
    }

    /// What each notification carried, as "name: kinds".
    void Record(const std::string& name, const NotificationData& data) {
        std::string kinds;
        for (const std::any& part : data) {
            // std::any matches the exact stored type, so a pointer to a base class or to const
            // would be noted as "?".
            kinds += part.type() == typeid(int) ? " " + std::to_string(std::any_cast<int>(part))
                     : part.type() == typeid(MVCRecyScroll*)         ? " list"
                     : part.type() == typeid(MVCRecyGridScroll*)     ? " grid"
                     : part.type() == typeid(MVCRecyScrollItem*)     ? " item"
                     : part.type() == typeid(MVCRecyScrollGridItem*) ? " cell"
                                                                     : " ?";
        }
        notes.push_back(name + ":" + kinds);
    }

    std::vector<std::string> notes;
    // The template is made once per test, after the canvas of the base class.
    SceneObject& itemTemplate = ItemTemplate();
};

TEST_F(ListWrappersTest, TheListNamesItsNotificationsAndHandsOverWrapperItemAndIndex) {
    auto& list = AddWrapper<MVCRecyScroll>("rows");
    list.parameters.itemPrefab = itemTemplate;
    list.OnNotificationRecyScrollView.Add(
        nullptr,
        [this](const std::string& name, const NotificationData& data) { Record(name, data); });
    list.UpdateCellData(2, 0);
    Frames(2);
    // An item is created and filled before the next is created, and creation carries no index
    // because the view is not bound yet.
    EXPECT_THAT(notes,
                ElementsAre("rows@createcell: list item", "rows@updateContent: list item 0",
                            "rows@createcell: list item", "rows@updateContent: list item 1"));
    notes.clear();
    list.SelectCellIndex(1);
    // With two items, index 2 is out of range: no notification, and the selection stays at 1.
    list.SelectCellIndex(2);
    EXPECT_THAT(notes, ElementsAre("rows@select: list item 1"));
    EXPECT_EQ(list.GetSelectedIndex(), 1);
}

TEST_F(ListWrappersTest, TheListSelectsTheMiddleItemInSightAndStepsAroundItsEnds) {
    auto& list = AddWrapper<MVCRecyScroll>("rows");
    list.parameters.itemPrefab = itemTemplate;
    // Zero for both puts the top of the requested item at the top of the viewport.
    list.parameters.gravity = 0;
    list.parameters.itemPivotToUse = 0;
    list.UpdateCellData(10, 3);
    Frames(2);
    EXPECT_EQ(list.VisibleItemsCount(), 4);
    // Items 3 to 6 are in sight, and the middle is taken at 3 + 4 / 2 = 5, not at the requested 3.
    EXPECT_EQ(list.GetSelectedIndex(), 5);

    list.UpdateCellData(5, 0);
    Frames();
    list.parameters.currentIndex = 4;
    // Without wrapping, a step past the last item changes nothing and starts no scroll.
    list.SelectNextCell(false);
    EXPECT_FALSE(list.IsSmoothScrolling());
    EXPECT_EQ(list.GetSelectedIndex(), 4);
    list.SelectNextCell(true);
    // With wrapping, the step from 4 leads to 0, and the step back leads to 4 again.
    EXPECT_EQ(list.GetSelectedIndex(), 0);
    EXPECT_TRUE(list.IsSmoothScrolling());
    list.SelectPreviousCell(true);
    EXPECT_EQ(list.GetSelectedIndex(), 4);
    list.parameters.currentIndex = 0;
    list.SelectPreviousCell(false);
    EXPECT_EQ(list.GetSelectedIndex(), 0);
    // The count is 5, so the highest valid index is 4.
    list.SelectCellIndex(5);
    EXPECT_EQ(list.GetSelectedIndex(), 0);

    list.UpdateCellData(0, 0);
    Frames(2);
    list.SelectNextCell(true);
    list.SelectNextCell(true);
    // With no items there is no end to wrap at, and the two steps count from 0 to 2.
    EXPECT_EQ(list.GetSelectedIndex(), 2);
}

TEST_F(ListWrappersTest, ASmoothScrollTakesBetweenAHundredthAndNineSeconds) {
    auto& list = AddWrapper<MVCRecyScroll>("rows");
    list.parameters.itemPrefab = itemTemplate;
    list.UpdateCellData(100, 0);
    Frames();
    // A duration of 0 is raised to a hundredth of a second, which fits into one frame of 1/60; 20
    // is lowered to 9, which falls between 8.9 and 9.1.
    const std::tuple<float, float, float> cases[] = {{0, 0, 1.0f / 60}, {20, 8.9f, 9.1f}};
    for (const auto& [duration, notYet, arrived] : cases) {
        list.parameters.duration = duration;
        int done = 0;
        list.SmoothScrollTo(50, [&] { ++done; });
        // For the first case no time passes here, which shows that SmoothScrollTo does not call
        // back at once.
        Run(notYet);
        EXPECT_EQ(done, 0) << duration;
        Run(arrived - notYet);
        EXPECT_EQ(done, 1) << duration;
        // Going back to the start gives the next case a distance to cover.
        list.ScrollTo(0);
    }
}

TEST_F(ListWrappersTest, TheListExampleShowsItsTextsAndSelectsAPressedItem) {
    auto& list = AddWrapper<MVCRecyScroll>("recy_listview_examp");
    list.parameters.itemPrefab = itemTemplate;
    auto& example = canvas.Add<RecyListViewExamp>();
    // The reference is set after the component was added, so the example has to wait for the
    // frames below before it uses the list.
    example.mvcRecyScroll = list;
    list.OnNotificationRecyScrollView.Add(
        nullptr,
        [this](const std::string& name, const NotificationData& data) { Record(name, data); });
    Frames(2);
    std::vector<std::string> shown;
    for (int i = 0; i < list.VisibleItemsCount(); ++i) {
        shown.push_back(
            list.VisibleItem(i).root->Get<RecyListViewItemCompExamp>()->txtData->Text());
    }
    EXPECT_THAT(shown, ElementsAre("examp data comp 1", "examp data comp 2", "examp data comp 3",
                                   "examp data comp 4"));
    notes.clear();
    // A height of 150 lies 250 below the top of the 400 high viewport, which is in item 2.
    Tap({250, 150});
    EXPECT_THAT(notes, ElementsAre("recy_listview_examp@select: list item 2"));

    // The drag covers 300, but five items of 100 in a view of 400 can scroll by just 100. The
    // second of running lets the list settle at its end.
    Drag({250, 50}, {250, 350});
    Point(Kind::Up, {250, 350});
    Run(1);
    EXPECT_EQ(list.VisibleItem(list.VisibleItemsCount() - 1)
                  .root->Get<RecyListViewItemCompExamp>()
                  ->txtData->Text(),
              "examp data comp 5");
}

TEST_F(ListWrappersTest, TheGridExampleShowsItsTextsFromTheSecondEnablingOn) {
    auto& grid = AddWrapper<MVCRecyGridScroll>("recy_gridview");
    grid.parameters.cellTemplate = itemTemplate;
    grid.parameters.cellWidth = 160;
    SceneObject& holder = engine::AddWidget(canvas, "Example");
    // The holder stays inactive until the grid is assigned, so that the first enabling already
    // finds it.
    holder.SetActive(false);
    holder.Add<RecyGridViewExamp>().RecyScrollGrid = grid;
    grid.OnNotificationRecyGridScrollView.Add(
        nullptr,
        [this](const std::string& name, const NotificationData& data) { Record(name, data); });
    holder.SetActive(true);
    Frames(2);
    // The first enabling shows an empty grid; the nine items appear once the example is switched
    // off and on again.
    EXPECT_TRUE(Logged("count: 0"));
    EXPECT_EQ(grid.VisibleItemsCount(), 0);

    holder.SetActive(false);
    holder.SetActive(true);
    Frames(2);
    EXPECT_TRUE(Logged("count: 9"));
    // Three cells of 160 take 480 of the 500, so the nine items make three rows, and their 300
    // fits into the viewport.
    EXPECT_EQ(grid.CellsPerGroup(), 3);
    EXPECT_EQ(grid.VisibleItemsCount(), 3);
    // A row creates its three cells together before the first of them is filled.
    EXPECT_THAT(
        std::vector(notes.begin(), notes.begin() + 4),
        ElementsAre("recy_gridview@createcell: cell", "recy_gridview@createcell: cell",
                    "recy_gridview@createcell: cell", "recy_gridview@updateContent: grid cell 0"));
    const auto& row = static_cast<engine::GridRowView&>(grid.VisibleItem(2));
    // The grid creates its rows and the wrapper its cells, which is what makes these two casts
    // valid; this cell is item 2 * 3 + 2 = 8.
    auto& cell = static_cast<MVCRecyScrollGridItem&>(*row.cells[2]);
    EXPECT_EQ(cell.root->Get<RecyGridViewItemCompExamp>()->txt_title->Text(), "examp data");
    EXPECT_EQ(cell.GetViews(), &cell.root->Find("Views")->Rect());
    // Row 1 is the middle one of the three in sight, and its first cell is item 3.
    EXPECT_EQ(grid.GetSelectedIndex(), 3);

    notes.clear();
    // One cell width left of the centre is the first column, and 250 from the bottom is 150 from
    // the top, in row 1.
    Tap({250 - 160, 250});
    EXPECT_THAT(notes, ElementsAre("recy_gridview@select: grid cell 3"));
    grid.parameters.currentIndex = 8;
    // Called without an argument, the steps wrap around: from 8 to 0 and back.
    grid.SelectNextCell();
    EXPECT_EQ(grid.GetSelectedIndex(), 0);
    grid.SelectPreviousCell();
    EXPECT_EQ(grid.GetSelectedIndex(), 8);
}

TEST_F(ListWrappersTest, AnItemFindsItsPartsByKeyAndType) {
    MVCRecyScrollItem item;
    EXPECT_FALSE(item.GetComponent<engine::Label>("title"));
    engine::Label& label = canvas.Add<engine::Label>("");
    item.AddComponent("title", label);
    EXPECT_EQ(item.GetComponent<engine::Label>("title"), &label);
    // Key and type must both match: a label stored under the key is not returned as a button.
    EXPECT_FALSE(item.GetComponent<engine::Button>("title"));
    EXPECT_FALSE(item.GetComponent<engine::Label>("other"));
    EXPECT_THROW(item.AddComponent("title", label), std::invalid_argument);
    item.OnSelected();  // without a wrapper: nothing
    Frameworks::MVC::MVCData data;
    (void)data;
}

TEST_F(ListWrappersTest, AContainerMapsKeysToReferencesAndWarnsOfFaultyEntries) {
    SceneObject& panel = engine::AddWidget(canvas, "Panel");
    auto& title = engine::AddWidget(panel, "Title").Add<engine::Label>("");
    SceneObject& icon = engine::AddWidget(panel, "Icon");
    // The entries have to be in place before the panel is activated, because the container reads
    // them at that point.
    panel.SetActive(false);
    auto& container = panel.Add<ViewSerializableContainer>();
    using Entity = ViewSerializableContainer::Entity;
    container.m_Entities = {Entity{"title", {}, {title, icon}}, std::nullopt,
                            Entity{"", {}, {icon}}, Entity{"empty", {}, {}},
                            Entity{"title", {}, {icon}}};
    panel.SetActive(true);
    EXPECT_THAT(container.Keys(), ElementsAre("", "empty", "title"));
    for (const char* warning : {"Panel entity missing key!", "Panel entity empty undefined target!",
                                "Panel duplicated entity title!"}) {
        EXPECT_TRUE(Logged(warning)) << warning;
    }
    // The first entry for a key wins: the later "title" holds just the icon, which is no label.
    EXPECT_EQ(container.GetItem<engine::Label>("title"), &title);
    // The target is the label, and the lookup goes on to another component of the same object.
    EXPECT_EQ(container.GetItemComponent<engine::RectTransform>("title"), &title.Object().Rect());
    // The entry has two targets; the icon cannot be cast to a label, so it is left out and a
    // message is logged.
    EXPECT_EQ(container.GetItems<engine::Label>("title").size(), 1);
    EXPECT_TRUE(Logged("Can't cast T from source to destination"));
    EXPECT_EQ(container.GetItemsComponent<engine::RectTransform>("title").size(), 1);
    EXPECT_FALSE(container.GetItem("missing"));
    EXPECT_EQ(container.GetItems("missing"), nullptr);
    // Indexing with an unknown key creates an entry, which the lookup then finds without the panel
    // being enabled again.
    container["new"].targets.push_back(icon);
    EXPECT_EQ(container.GetItem("new"), &icon);
}

}  // namespace
}  // namespace game
