/*
 * Checks how rectangles follow their parent's size through anchors and pivots, and how layouts
 * place their children. Expected numbers come from a screen of 1000 by 2000 whose lower left
 * corner is the world's origin. Layout work is put off until someone reads a place or a size, so
 * in these tests a read such as Position() or Size() is often what makes the layout run, and its
 * order among the changes matters.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/layout.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// A new box has its anchor and pivot in the middle, so it starts at the centre of its parent.
RectTransform& AddBox(RectTransform& parent, Vec2 size = Vec2{100}) {
    auto& box = parent.Object().AddChild("Box").Add<RectTransform>();
    box.SetSize(size);
    return box;
}

class RectTransformTest : public test::EngineTest {
protected:
    RectTransformTest() {
        screen.SetPivot({0, 0});
        screen.SetSize({1000, 2000});
    }

    RectTransform& screen = CreateObject("Screen").Add<RectTransform>();
};

TEST_F(RectTransformTest, DescendantsFollowAResizeAtOnce) {
    RectTransform& bar = AddBox(screen);
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSize({960, 200});
    RectTransform& corner = AddBox(bar);
    corner.SetAnchor({1, 0});
    corner.SetAnchoredPosition({-50, 50});
    // The bar is stretched across the screen, so its delta is 960 - 1000 = -40 in width. That
    // difference is what stays when the screen grows: 1200 - 40 = 1160.
    EXPECT_EQ(bar.SizeDelta(), Vec2(-40, 200));
    EXPECT_EQ(corner.WorldRect(), (Rect{{880, 1800}, {100, 100}}));

    screen.SetSize({1200, 2400});
    EXPECT_EQ(bar.WorldRect(), (Rect{{20, 2200}, {1160, 200}}));
    EXPECT_EQ(corner.Position(), Vec3(1130, 2250, 0));
}

TEST_F(RectTransformTest, MovingAndReparentingKeepTheAnchoredPositionInStep) {
    RectTransform& panel = AddBox(screen);
    panel.SetAnchor({0, 0});
    RectTransform& box = AddBox(screen);
    box.Object().SetPosition({600, 900, 0});
    EXPECT_EQ(box.AnchoredPosition(), Vec2(100, -100));

    // The panel's centre is at the origin, so the same world place now counts as (600, 900) from
    // the new anchor.
    box.Object().SetParent(panel.Object(), Keep::World);
    EXPECT_EQ(box.Position(), Vec3(600, 900, 0));
    EXPECT_EQ(box.AnchoredPosition(), Vec2(600, 900));

    // Keeping the local place means keeping the offset from the anchor: the screen's centre (500,
    // 1000) plus (600, 900).
    box.Object().SetParent(screen.Object(), Keep::Local);
    EXPECT_EQ(box.AnchoredPosition(), Vec2(600, 900));
    EXPECT_EQ(box.Position(), Vec3(1100, 1900, 0));
}

// A move is read later than it is made: the anchors as they stood at the move count.
TEST_F(RectTransformTest, AMoveCountsFromTheAnchorPointOfItsTimeWhateverChangesBeforeARead) {
    RectTransform& box = AddBox(screen);
    box.Object().SetPosition({600, 900, 0});
    // The move counted from the old centre (500, 1000), which gives (100, -100). The resize shifts
    // the centre to (600, 1200) and the box with it, to (700, 1100).
    screen.SetSize({1200, 2400});
    EXPECT_EQ(box.AnchoredPosition(), Vec2(100, -100));
    EXPECT_EQ(box.Position(), Vec3(700, 1100, 0));

    box.Object().SetPosition({650, 1150, 0});
    screen.SetPivot({0.5f, 0.5f});
    EXPECT_EQ(box.AnchoredPosition(), Vec2(50, -50));
    EXPECT_EQ(box.Position(), Vec3(50, -50, 0));

    RectTransform& panel = AddBox(screen);
    RectTransform& inner = AddBox(panel);
    inner.Object().SetLocalPosition({30, 40, 0});
    // With the parent's rectangle gone there is no anchor point left, so the anchored position
    // equals the local one.
    DestroyNow(Ref<Component>(&panel));
    EXPECT_EQ(inner.AnchoredPosition(), Vec2(30, 40));
    inner.Object().SetLocalPosition({10, 20, 0});
    EXPECT_EQ(inner.AnchoredPosition(), Vec2(10, 20));
}

TEST_F(RectTransformTest, ACopyOfATemplateFitsItsNewParent) {
    auto& cover = CreateTemplate("Cover").Add<RectTransform>();
    for (RectTransform* stretched : {&cover, &AddBox(cover)}) {
        stretched->SetAnchors({0, 0}, {1, 1});
        stretched->SetSizeDelta({0, 0});
    }
    const SceneObject& copy = Instantiate(cover.Object(), screen.Object());
    EXPECT_EQ(copy.Child(0).Rect().WorldRect(), screen.WorldRect());
}

TEST_F(RectTransformTest, HitsFollowRotationAndScale) {
    RectTransform& box = AddBox(screen, {200, 20});
    box.Object().SetLocalEulerAngles({0, 0, 45});
    // Both points are about 85 from the centre. This one lies along the turned box, which reaches
    // 100; the next lies across it, where the box reaches 10. At half scale the reach of 50 is too
    // short for either.
    EXPECT_TRUE(box.Contains({560, 1060}));
    EXPECT_FALSE(box.Contains({560, 940}));
    box.Object().SetLocalScale(0.5f);
    EXPECT_FALSE(box.Contains({560, 1060}));
    box.Object().SetLocalScale(0);
    EXPECT_FALSE(box.Contains({500, 1000}));
}

/// Lines its children up from the left, and is as wide as they are.
struct Strip : Layout {
    int runs = 0;
    std::function<void()> afterwards;

    void Arrange() override {
        ++runs;
        float x = 0;
        for (RectTransform* item : Items()) {
            // Anchor and pivot go to the lower left corner so that x is the item's left edge.
            item->SetAnchor({0, 0});
            item->SetPivot({0, 0});
            item->SetAnchoredPosition({x, 0});
            x += item->Size().x;
        }
        Object().Rect().SetSize({x, 100});
        if (afterwards) afterwards();
    }
};

// The row starts at the world's origin, so a child's world x is the sum of the widths before it.
// The boxes are 10, 20 and 40 wide, 70 together.
class LayoutTest : public RectTransformTest {
protected:
    LayoutTest() {
        row.SetAnchor({0, 0});
        row.SetPivot({0, 0});
    }

    RectTransform& row = AddBox(screen);
    Strip& strip = row.Object().Add<Strip>();
    RectTransform& first = AddBox(row, {10, 10});
    RectTransform& second = AddBox(row, {20, 10});
    RectTransform& last = AddBox(row, {40, 10});
};

TEST_F(LayoutTest, FollowsEveryChangeOfItsChildren) {
    EXPECT_EQ(last.Position().x, 30);
    first.SetSize({15, 10});
    EXPECT_EQ(last.Position().x, 35);
    second.Object().SetActive(false);
    EXPECT_EQ(last.Position().x, 15);
    second.Object().SetActive(true);
    EXPECT_EQ(last.Position().x, 35);
    // The order is now second, last, first, so only the width of 20 lies before the last one.
    first.Object().SetAsLastSibling();
    EXPECT_EQ(last.Position().x, 20);
    second.Object().SetParent(screen.Object());
    EXPECT_EQ(last.Position().x, 0);
    DestroyNow(first.Object());
    EXPECT_EQ(row.Size().x, 40);
    second.Object().SetParent(row.Object());
    EXPECT_EQ(second.Position(), Vec3(40, 0, 0));
}

TEST_F(LayoutTest, RunsOnceForManyChangesAndInnerOnesFirst) {
    second.Object().Add<Strip>();
    for (int i = 0; i < 5; ++i) AddBox(second);
    // The inner strip must grow to 5 * 100 first; then the outer one gets 10 + 500 = 510 in a
    // single run.
    EXPECT_EQ(last.Position().x, 510);
    EXPECT_EQ(strip.runs, 1);
    Frames(3);
    EXPECT_EQ(row.Size().x, 550);
    EXPECT_EQ(strip.runs, 1);
    AddBox(second);
    EXPECT_EQ(row.Size().x, 650);
}

TEST_F(LayoutTest, OverridesAMoveOnlyInTheFrameOfAChange) {
    EXPECT_EQ(last.Position().x, 30);
    last.Object().SetLocalPosition({0, 0, 0});
    EXPECT_EQ(last.Position().x, 30);
    // Once the frame of the change is over, a move by hand holds: 30 + 5.
    Frames();
    last.Object().MoveBy({5, 0, 0});
    EXPECT_EQ(last.Position().x, 35);
}

TEST_F(LayoutTest, IsRightWhileInactiveAndInACopyMadeWhileItWasDue) {
    row.Object().SetActive(false);
    // Nothing has read the row yet, so the copy is taken before the original was ever laid out.
    const SceneObject& copy = Instantiate(row.Object(), screen.Object());
    EXPECT_EQ(copy.Rect().Size().x, 70);
    EXPECT_EQ(row.Size().x, 70);
}

TEST_F(LayoutTest, ADisabledOneCatchesUpWhenEnabled) {
    strip.SetEnabled(false);
    EXPECT_EQ(row.Size().x, 100);
    strip.SetEnabled(true);
    EXPECT_EQ(row.Size().x, 70);
}

struct Farewell : Component {
    // Reading the place here may run the layout while the dying child still counts, so it has to
    // run again afterwards.
    void OnDestroy() override { Position(); }
};

TEST_F(LayoutTest, ClosesTheGapOfAChildThatReadsItsPlaceAsItGoes) {
    first.Object().Add<Farewell>();
    DestroyNow(first.Object());
    EXPECT_EQ(last.Position().x, 20);
}

TEST_F(LayoutTest, LayoutsThatUndoEachOtherAreReportedAndLeftAlone) {
    second.Object().Add<Strip>();
    // The inner strip has no children and makes itself 0 wide, while this hook sets it to 500
    // after each outer run, so neither settles. The second read must not report the quarrel again.
    strip.afterwards = [this] { second.SetSize({500, 500}); };
    row.Size();
    row.Size();
    EXPECT_EQ(TakeFailures(), 1);
}

}  // namespace
}  // namespace engine
