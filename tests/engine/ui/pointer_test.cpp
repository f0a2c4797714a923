/*
 * Sends pointer events at widgets and checks who is hit, which handlers are called and in what
 * order. Listener writes down each call as a word, so a whole gesture can be compared as one list.
 * An object gets the pointer only if something on it takes it, which is what AddSolid provides;
 * the handlers may sit on that object or on a parent. The later tests ask WidgetAt and
 * VisibleWidgets directly, without a gesture.
 */
#include "engine/ui/pointer.h"

#include <fmt/core.h>

#include "engine/core/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/widget_walk.h"
#include "widget_test.h"

namespace engine {
namespace {

using test::AddBox;
using testing::ElementsAre;

struct Listener : Component, PressHandler, ClickHandler, DragHandler {
    std::vector<std::string> heard;
    // Does nothing by default, so it can be called without a check.
    std::function<void()> onDown = [] {};

    void OnPointerDown(const PointerData&) override {
        // Noted before the hook runs, because the hook may throw or destroy this very object;
        // nothing may follow that call.
        heard.push_back("down");
        onDown();
    }
    void OnPointerUp(const PointerData& p) override {
        // A press that is taken away also arrives as an up and differs only in this flag.
        heard.push_back(p.cancelled ? "cancel" : "up");
    }
    void OnPointerClick(const PointerData&) override { heard.push_back("click"); }
    void OnBeginDrag(const PointerData&) override { heard.push_back("begin"); }
    void OnDrag(const PointerData& p) override {
        heard.push_back(fmt::format("drag {:.0f} by {:.0f}", p.position.x, p.delta.x));
    }
    void OnEndDrag(const PointerData&) override { heard.push_back("end"); }
};

SceneObject& AddSolid(SceneObject& parent, Rect area) {
    SceneObject& box = AddBox(parent, "Solid", area);
    // An image does not take the pointer unless told to, and then the pointer passes through to
    // what lies beneath.
    box.Add<Image>().takesPointer = true;
    return box;
}

constexpr Rect Square{{0, 0}, {100, 100}};
constexpr Vec2 Middle{50, 50};

using PointerTest = test::WidgetTest;

TEST_F(PointerTest, AParentHearsAPressOnItsChildAndASmallMoveStillClicks) {
    // Relative to the canvas's middle at (540, 960), this puts the holder at (50, 50), right under
    // Middle.
    SceneObject& holder = canvas.AddChild("Holder", {-490, -910, 0});
    Listener& listener = holder.Add<Listener>();
    AddWidget(holder, "Child").Add<Image>().takesPointer = true;
    Point(Kind::Down, Middle);
    // A move of 9 is still a click, while the 20 in the next test begins a drag.
    Point(Kind::Up, {59, 50});
    EXPECT_THAT(listener.heard, ElementsAre("down", "up", "click"));
}

TEST_F(PointerTest, ADragComesEveryFrameAndSurvivesANewParent) {
    SceneObject& piece = AddSolid(canvas, Square);
    Listener& listener = piece.Add<Listener>();
    Point(Kind::Down, Middle);
    Point(Kind::Move, {70, 50});
    // The drag belongs to the object, not to its place in the tree, so it must go on beneath
    // another canvas.
    piece.SetParent(CreateCanvas("DragLayer", 5));
    // The pointer rests in this frame, and the drag is still reported, by 0.
    Frames();
    Point(Kind::Up, {400, 50});
    // After the release the piece must hear nothing more, and a gesture that became a drag ends
    // without a click.
    Point(Kind::Move, {500, 50});
    EXPECT_THAT(listener.heard, ElementsAre("down", "begin", "drag 70 by 20", "drag 70 by 0",
                                            "drag 400 by 330", "up", "end"));
}

TEST_F(PointerTest, LosingTheFocusReleasesWithoutAClick) {
    Listener& listener = AddSolid(canvas, Square).Add<Listener>();
    Point(Kind::Down, Middle);
    input.Push(FocusLostEvent{});
    Frames();
    // The press has already been cancelled, so the real release must bring neither a second up nor
    // a click.
    Point(Kind::Up, Middle);
    EXPECT_THAT(listener.heard, ElementsAre("down", "cancel"));
}

TEST_F(PointerTest, AHandlerMayThrowOrDestroyItsObject) {
    SceneObject& box = AddSolid(canvas, Square);
    box.Add<Listener>().onDown = [] { throw std::runtime_error("broken"); };
    Listener& second = box.Add<Listener>();
    Tap(Middle);
    // The exception is counted as one failure and keeps neither the second listener nor the rest
    // of the gesture from running.
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_THAT(second.heard, ElementsAre("down", "up", "click"));

    // The first listener still throws, which is the one failure expected below. The second then
    // destroys the box, so the third must not be called, and the drag goes on without a target.
    second.onDown = [&] { DestroyNow(box); };
    box.Add<Listener>().onDown = [] { ADD_FAILURE() << "a destroyed handler ran"; };
    Drag(Middle, {300, 50});
    Point(Kind::Up, {300, 50});
    EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(PointerTest, TheTopmostWidgetThatTakesThePointerIsHit) {
    SceneObject& lower = AddSolid(canvas, Square);
    SceneObject& upper = AddSolid(canvas, Square);
    // Lies on top but does not take the pointer, so it must not hide `upper`.
    AddBox(canvas, "Decoration", Square).Add<Image>();
    EXPECT_EQ(WidgetAt(Middle), &upper);

    // A canvas of order 1 lifts `lower` above its later sibling, but only while that canvas is
    // enabled.
    Canvas& lifted = lower.Add<Canvas>(1);
    EXPECT_EQ(WidgetAt(Middle), &lower);
    lifted.SetEnabled(false);
    EXPECT_EQ(WidgetAt(Middle), &upper);

    upper.Add<CanvasGroup>().blocksPointer = false;
    EXPECT_EQ(WidgetAt(Middle), &lower);
    lower.SetActive(false);
    EXPECT_FALSE(WidgetAt(Middle));
}

TEST_F(PointerTest, WhatIsClippedAwayIsNeitherHitNorListed) {
    SceneObject& window = AddBox(canvas, "Window", Square);
    window.Add<RectClip>();
    // Covers x from 60 to 160, of which the window shows 60 to 100. So (110, 50) lies in its
    // rectangle and still hits nothing, and the visible part is 40 wide.
    SceneObject& half = AddSolid(window, {{60, 0}, {100, 100}});
    AddSolid(window, {{200, 0}, {100, 100}});
    SceneObject& faded = AddSolid(canvas, {{500, 0}, {100, 100}});
    // Fully transparent, so it must be missing from the list although nothing clips it.
    faded.Add<CanvasGroup>().alpha = 0;

    EXPECT_EQ(WidgetAt({90, 50}), &half);
    EXPECT_FALSE(WidgetAt({110, 50}));
    const std::vector<VisibleWidget> visible = VisibleWidgets();
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0].object, &half);
    EXPECT_EQ(visible[0].rect, (Rect{{60, 0}, {40, 100}}));
}

TEST_F(PointerTest, AButtonThatCannotBeOperatedStillShieldsItsParent) {
    int backdropClicks = 0;
    int clicks = 0;
    SceneObject& backdrop = AddBox(canvas, "Backdrop", {{0, 0}, {500, 500}});
    backdrop.Add<Button>().OnClick.Add(nullptr, [&] { ++backdropClicks; });
    Button& button = AddBox(backdrop, "Button", Square).Add<Button>();
    button.OnClick.Add(nullptr, [&] { ++clicks; });
    CanvasGroup& group = button.Object().Add<CanvasGroup>();

    // Three separate ways to put the button out of use. Each is tried off and then on, which
    // leaves the button usable for the next one.
    const std::function<void(bool)> switches[] = {[&](bool on) { button.SetEnabled(on); },
                                                  [&](bool on) { button.interactable = on; },
                                                  [&](bool on) { group.interactable = on; }};
    for (const auto& allow : switches) {
        for (const bool on : {false, true}) {
            allow(on);
            clicks = 0;
            Tap(Middle);
            EXPECT_EQ(clicks, on ? 1 : 0);
            EXPECT_EQ(button.WouldOperateAt(Middle), on);
        }
    }

    clicks = 0;
    Point(Kind::Down, Middle);
    EXPECT_TRUE(button.IsPressed());
    // Released over the backdrop: the button was left and the backdrop was not pressed, so neither
    // is clicked. The backdrop's count covers the taps above as well, which a switched off button
    // must not let through.
    Point(Kind::Up, {300, 300});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(backdropClicks, 0);
    // Now something that takes the pointer lies over the button, so a tap there would no longer
    // reach it.
    AddSolid(canvas, Square);
    EXPECT_FALSE(button.WouldOperateAt(Middle));
}

TEST_F(PointerTest, ACanvasFollowsTheScreen) {
    SceneObject& corner = AddWidget(canvas, "Corner");
    corner.Rect().SetAnchor({1, 1});
    Screen::Resize({540, 1200});
    // The canvas stays 1080 wide and takes its height from the screen's shape: 1200 * 1080 / 540 =
    // 2400.
    EXPECT_EQ(corner.Position(), Vec3(1080, 2400, 0));
    Screen::Resize({1080, 1920});
    EXPECT_EQ(corner.Position(), Vec3(1080, 1920, 0));
}

}  // namespace
}  // namespace engine
