/*
 * Operates toggles, a slider and a scroll view with simulated pointer events and checks both their
 * state and what their callbacks report. The callbacks append to lists, so missing, repeated and
 * misordered reports all show up. For the scroll view, the anchored y of the content is the
 * distance scrolled from the top. Drag leaves the pointer down, so a test that wants the release
 * sends an Up itself.
 */
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "widget_test.h"

namespace engine {
namespace {

using test::AddBox;
using testing::ElementsAre;

using ControlsTest = test::WidgetTest;

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    canvas.Add<ToggleGroup>();
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"}) {
        SceneObject& tab = AddBox(canvas, name, {{name == "A" ? 0 : 100, 0}, {100, 100}});
        Toggle& toggle = tab.Add<Toggle>();
        toggle.checkmark = AddWidget(tab, "Check");
        // `name` is captured by value because the loop variable is gone by the time a tap calls
        // this.
        toggle.OnValueChanged.Add(
            nullptr, [&changes, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
    }
    Tap({50, 50});
    Tap({150, 50});
    // The toggle that is already on stays on and reports nothing. In the tap before, A had to go
    // off before B reported that it is on.
    Tap({150, 50});
    EXPECT_THAT(changes, ElementsAre("A+", "A-", "B+"));
    EXPECT_FALSE(canvas.Find("A/Check")->IsActive());
    EXPECT_TRUE(canvas.Find("B/Check")->IsActive());
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsTrack) {
    SceneObject& track = AddBox(canvas, "Slider", {{100, 0}, {400, 100}});
    Slider& slider = track.Add<Slider>();
    slider.fill = track.Add<Image>();
    slider.handle = AddWidget(track, "Handle").Rect();
    std::vector<float> values;
    slider.OnValueChanged.Add(nullptr, [&](float value) { values.push_back(value); });

    // The track runs from x = 100 to 500, so 200 is a quarter of the way.
    Point(Kind::Down, {200, 50});
    EXPECT_EQ(slider.handle->Position().x, 200);
    EXPECT_EQ(slider.fill->fillAmount, 0.25f);
    // Far outside in both directions: the value stops at 1 while the drag goes on. The release
    // further out changes nothing and so adds no report.
    Point(Kind::Move, {900, 700});
    Point(Kind::Up, {950, 700});
    slider.SetValue(0.5f);
    slider.interactable = false;
    Tap({200, 50});
    EXPECT_THAT(values, ElementsAre(0.25f, 1, 0.5f));
}

/// A list that is 2,000 high in a view of 500, showing its top, and covered by one button.
class ScrollViewTest : public test::WidgetTest {
protected:
    ScrollViewTest() {
        // Gliding and springing back must work while the game's time stands still, as in a pause.
        Time::SetScale(0);
        view.Add<RectClip>();
        // Hung by its top edge, the content is at y = 0 when its top shows and at 2000 - 500 =
        // 1500 when its end does.
        content.SetAnchor({0.5f, 1});
        content.SetPivot({0.5f, 1});
        // Every press on the list is also a press on this button, so `clicks` tells whether the
        // view or the button got the gesture.
        content.Object().Add<Button>().OnClick.Add(nullptr, [this] { ++clicks; });
        scroll.content = content;
    }

    float Scrolled() const { return content.AnchoredPosition().y; }

    // The order matters: members are initialized from top to bottom, and both `scroll` and
    // `content` need `view`.
    SceneObject& view = AddBox(canvas, "View", {{0, 0}, {500, 500}});
    ScrollView& scroll = view.Add<ScrollView>();
    RectTransform& content = AddWidget(view, "Content", {500, 2000}).Rect();
    int clicks = 0;
};

TEST_F(ScrollViewTest, ADragScrollsInsteadOfClickingAndGlidesOnUntilTouched) {
    Drag({250, 100}, {300, 300});
    EXPECT_NEAR(Scrolled(), 200, 0.01f);
    EXPECT_EQ(content.AnchoredPosition().x, 0);
    Point(Kind::Up, {300, 300});
    Frames(10);
    EXPECT_GT(Scrolled(), 280);
    EXPECT_EQ(clicks, 0);

    const float caughtAt = Scrolled();
    Point(Kind::Down, {250, 250});
    Frames(10);
    EXPECT_EQ(Scrolled(), caughtAt);
}

TEST_F(ScrollViewTest, ItGivesAtItsEndsSpringsBackAndComesToRest) {
    Drag({250, 400}, {250, 100});
    // The pointer went 300 beyond the top, but the content follows with resistance and by less
    // than 200.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Point(Kind::Up, {250, 100});
    Run(1);
    EXPECT_NEAR(Scrolled(), 0, 0.05f);

    // The drag itself covers at most 400; the glide has to bring the list to its end at 1500.
    Drag({250, 50}, {250, 450}, 3);
    Point(Kind::Up, {250, 450});
    Run(3);
    EXPECT_NEAR(Scrolled(), 1500, 0.05f);
    // Added only after the list has settled, so any call means that it still reports movement at
    // rest.
    scroll.OnScrolled.Add(nullptr, [] { ADD_FAILURE() << "it is still moving"; });
    Frames(5);
}

TEST_F(ScrollViewTest, TheWheelAndCodeKeepWithinTheEnds) {
    Vec2 reported{-1};
    scroll.OnScrolled.Add(nullptr, [&](Vec2 position) { reported = position; });
    input.Push(WheelEvent{-100});
    // The wheel turns in the frame in which the pointer arrives over the view. Its step is larger
    // than the list and must stop exactly at the end, which is 0 in normalized terms, as these
    // count from the bottom.
    Point(Kind::Move, {250, 250});
    EXPECT_EQ(Scrolled(), 1500);
    EXPECT_EQ(reported, Vec2(0, 0));

    scroll.SetNormalizedPosition({0, 0.5f});
    EXPECT_EQ(Scrolled(), 750);
    // The row's middle is 650 above the content's lower edge. Centring it at 250 takes a scroll of
    // 1100, which is within the ends and needs no clamping.
    SceneObject& row = AddBox(content.Object(), "Row", {{0, 600}, {100, 100}});
    scroll.CenterOn(row);
    EXPECT_EQ(row.Position(), Vec3(50, 250, 0));

    // Content smaller than the view has nothing to scroll, so it must return to its top.
    content.SetSize({500, 200});
    Run(1);
    EXPECT_NEAR(Scrolled(), 0, 0.05f);
}

TEST_F(ScrollViewTest, ALockedViewStaysPutAndItsButtonsStillWork) {
    scroll.SetEnabled(false);
    // With the view disabled nothing takes the drag away from the button, and the release over it
    // counts as a click.
    Drag({250, 100}, {250, 300});
    Point(Kind::Up, {250, 300});
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
