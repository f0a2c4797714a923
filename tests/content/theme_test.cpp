/*
 * Checks how themed widgets keep their place, how buttons take a press, and how the layout scene's
 * popup and guide cover what lies behind them. ThemeTest judges by rectangles, scales and log
 * lines, with Press and Release split so that a test can look at a button while it is held.
 * LayoutSceneLook draws the scene and compares the colours of single points.
 */
#include "content/theme/theme.h"

#include "content/scenes/edit_ui_scene.h"
#include "engine/core/screen.h"
#include "engine/scene/world.h"
#include "support/drawing_test.h"

namespace {

using namespace engine;
using namespace game::theme;

Vec2 CenterOf(std::string_view name) {
    return FindObject(name)->Rect().WorldRect().Center();
}

class ThemeTest : public test::EngineTest {
protected:
    void Press(Vec2 at) {
        pointer = at;
        input.Push(PointerEvent{PointerEvent::Kind::Down, pointer});
        Run(0.2f);
    }

    void Release() {
        input.Push(PointerEvent{PointerEvent::Kind::Up, pointer});
        Run(0.3f);
    }

    void Click(std::string_view name) {
        Press(CenterOf(name));
        Release();
    }

    // Where the last press went down, so that Release lifts at the same point.
    Vec2 pointer{0};
};

TEST_F(ThemeTest, PlacesKeepToTheirEdgesWhenTheScreenGrows) {
    // Expected values are for a screen of 1080 x 2400 with y measured from the bottom. The first
    // place lies 28 below the top, so its y is 2400 - 28 - 60 = 2312.
    const std::pair<Place, Rect> cases[] = {
        {At(20, 28, 88, 60), {{20, 2312}, {88, 60}}},
        {AtBottomRight(20, 30, 100, 60), {{960, 30}, {100, 60}}},
        {Centered(100, 60, 10, 20), {{500, 1150}, {100, 60}}},
        {Stretched(10, 20, 30, 40), {{10, 40}, {1040, 2340}}},
        {AcrossTop(100, 50, 40), {{40, 2250}, {1000, 50}}},
    };
    SceneObject& canvas = CreateCanvas("Canvas");
    for (const auto& [place, expected] : cases) {
        // Each widget is made on the shorter screen and measured on the taller one, which tests
        // its anchors and not just its first position.
        Screen::Resize({1080, 1920});
        SceneObject& widget = AddGroup(canvas, "Widget", place);
        Screen::Resize({1080, 2400});
        EXPECT_EQ(widget.Rect().WorldRect(), expected);
    }
}

TEST_F(ThemeTest, ACopiedButtonDipsAndStillClicksAtItsVeryEdge) {
    SceneObject& canvas = CreateCanvas("Canvas");
    SceneObject& original =
        AddButton(canvas, "Btn", AtBottom(0, 0, 600, 120), Hue::Green, "GO").button.Object();
    SceneObject& copy = Instantiate(original, canvas);
    int clicks = 0;
    copy.Get<Button>()->OnClick.Add(nullptr, [&] { ++clicks; });

    Press({598, 60});
    EXPECT_NE(copy.Find("Face")->LocalScale().x, 1);
    // The original must stay still, which shows that the copy moves its own face.
    EXPECT_EQ(original.Find("Face")->LocalScale().x, 1);
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(copy.Find("Face")->LocalScale().x, 1);
}

TEST_F(ThemeTest, TheLayoutScenesPopupBlocksWhatLiesBehindUntilItIsClosed) {
    BuildThenWake(game::BuildEditUiScene);
    Click("BtnPopup");
    Click("BtnStart");
    EXPECT_FALSE(Logged("BtnStart clicked"));
    Click("BtnClose");
    // The same click now works, so the silence before came from the popup and not from a dead
    // button.
    Click("BtnStart");
    EXPECT_TRUE(Logged("BtnStart clicked"));
}

}  // namespace

/// The layout scene as drawn, in a window of 540 x 960 or taller.
class LayoutSceneLook : public test::DrawingTest {
protected:
    LayoutSceneLook() { BuildThenWake(game::BuildEditUiScene); }

    static float Brightness(Color color) { return color.r + color.g + color.b; }
};

TEST_F(LayoutSceneLook, TheGuideDimsAllButTheStartButtonInEveryShapeOfScreen) {
    FindObject("BtnGuide")->Get<Button>()->OnClick();
    Run(1);
    SceneObject& guide = *FindObject("Spotlight");
    for (const Vec2i& window : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        SCOPED_TRACE(window.y);
        Screen::Resize(window);
        // Taken anew after each resize, as the buttons may have moved.
        const Vec2 start = CenterOf("BtnStart");
        const Vec2 reroll = CenterOf("BtnReroll");
        guide.SetActive(false);
        Draw();
        // In this fixture At reads the colour drawn at a point; it is not the theme's At that
        // makes a Place.
        const Color lit = At(start);
        const Color bright = At(reroll);
        guide.SetActive(true);
        Draw();
        EXPECT_TRUE(Shows(start, lit));
        // Brightness sums three channels, so a button at 2.0 must fall below 0.8.
        EXPECT_LT(Brightness(At(reroll)), Brightness(bright) * 0.4f);
    }
}
