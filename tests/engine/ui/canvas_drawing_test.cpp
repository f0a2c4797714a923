/*
 * Draws small arrangements of boxes and compares single points of the picture with the expected
 * colours. Areas are given as a corner and a size, with y pointing up. A black backdrop lies
 * beneath everything, so black at a point means that nothing was drawn there. Sprite borders are
 * tested with a frame whose sides differ in colour, which shows at each point which part of the
 * sprite landed there.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_clip.h"
#include "support/drawing_test.h"
#include "widget_test.h"

namespace engine {
namespace {

using namespace colors;

/// 60 x 60 and green, with borders of 20: red at the left, blue at the right, cyan at the top.
const Sprite& Frame() {
    // Static, because the sprite keeps a pointer to the texture and the images keep one to the
    // sprite. The red and blue sides are painted after the cyan one and cover its ends, so cyan is
    // left only between x = 20 and x = 40.
    static const Texture texture{1'000'000, [] {
                                     return RasterizeSvg(R"(<svg width="60" height="60">
                <rect width="60" height="60" fill="#00ff00"/>
                <rect width="60" height="20" fill="#00ffff"/>
                <rect width="20" height="60" fill="#ff0000"/>
                <rect x="40" width="20" height="60" fill="#0000ff"/></svg>)");
                                 }};
    static const Sprite sprite{"frame", &texture, {Vec2{0}, Vec2{1}}, Vec2{60}, Vec4{20}};
    return sprite;
}

class CanvasDrawingTest : public test::DrawingTest {
protected:
    // The order of -1 puts it beneath `canvas`, although that member is created before this body
    // runs.
    CanvasDrawingTest() { Box(CreateCanvas("Backdrop", -1), {{0, 0}, {1080, 1920}}, Black); }

    static Image& Box(SceneObject& parent, Rect area, Color color = White) {
        return test::AddBox(parent, "Box", area).Add<Image>(nullptr, color);
    }

    SceneObject& canvas = CreateCanvas("Canvas");
};

TEST_F(CanvasDrawingTest, ChildrenLaterSiblingsAndHigherCanvasesLieOnTop) {
    SceneObject& parent = Box(canvas, {{0, 0}, {400, 100}}, Red).Object();
    Box(parent, {{100, 0}, {300, 100}}, Green);
    // Its own canvas of order 1 lifts it above the blue box, which comes later in the tree and
    // covers the same place.
    Box(parent, {{300, 0}, {100, 100}}, White).Object().Add<Canvas>(1);
    Box(canvas, {{200, 0}, {200, 100}}, Blue);
    Draw();
    EXPECT_TRUE(Shows({50, 50}, Red));
    EXPECT_TRUE(Shows({150, 50}, Green));
    EXPECT_TRUE(Shows({250, 50}, Blue));
    EXPECT_TRUE(Shows({350, 50}, White));
}

TEST_F(CanvasDrawingTest, NestedClipsIntersectAndEndWithTheirSubtree) {
    SceneObject& outer = test::AddBox(canvas, "Outer", {{100, 100}, {200, 200}});
    // Inner is placed relative to outer and covers x from 200 to 400 on the screen, outer from 100
    // to 300. Only 200 to 300 is common to both, so 195 lies in outer alone and 305 in inner
    // alone.
    SceneObject& inner = test::AddBox(outer, "Inner", {{100, 0}, {200, 200}});
    outer.Add<RectClip>();
    inner.Add<RectClip>();
    Box(inner, {{-500, -500}, {1000, 1000}}, Red);
    // Comes after the clipped subtree, so a clip that did not end with it would cut this box away.
    Box(canvas, {{500, 100}, {100, 100}}, Green);
    Draw();
    EXPECT_TRUE(Shows({250, 200}, Red));
    for (const Vec2& outside : {Vec2{195, 200}, {305, 200}, {250, 95}, {250, 305}}) {
        EXPECT_TRUE(Shows(outside, Black));
    }
    EXPECT_TRUE(Shows({550, 150}, Green));
}

TEST_F(CanvasDrawingTest, GroupsAndControlsTintWhatIsUnderThem) {
    canvas.Add<CanvasGroup>().alpha = 0.5f;
    Button& button = test::AddBox(canvas, "Button", {{0, 0}, {100, 100}}).Add<Button>();
    button.interactable = false;
    button.disabledTint = Red;
    // White times the red tint times the alpha of 0.5 gives half red over black. The box has a
    // canvas of its own, which must not cut it off from the tints above it.
    Box(button.Object(), {{0, 0}, {100, 100}}).Object().Add<Canvas>(1);
    Draw();
    EXPECT_TRUE(Shows({50, 50}, {0.5f, 0, 0}));
}

TEST_F(CanvasDrawingTest, FillsShowTheirShare) {
    // With 0.3 of 400 a straight fill is 120 long. A radial one covers 108 degrees clockwise from
    // the top: (390, 150) lies at about 105 degrees and (390, 125) at about 112. Reversed, it runs
    // the other way, so a point just right of the top is reached last.
    const struct {
        Fill fill;
        bool reversed;
        Vec2 inside;
        Vec2 outside;
    } cases[] = {{Fill::Horizontal, false, {110, 200}, {130, 200}},
                 {Fill::Horizontal, true, {290, 200}, {270, 200}},
                 {Fill::Vertical, false, {200, 110}, {200, 130}},
                 {Fill::Radial, false, {390, 150}, {390, 125}},
                 {Fill::Radial, true, {10, 390}, {210, 390}}};
    Image& image = Box(canvas, {{0, 0}, {400, 400}});
    image.fillAmount = 0.3f;
    for (const auto& each : cases) {
        image.fill = each.fill;
        image.fillReversed = each.reversed;
        Draw();
        EXPECT_TRUE(Shows(each.inside, White));
        EXPECT_TRUE(Shows(each.outside, Black));
    }
}

TEST_F(CanvasDrawingTest, BordersKeepTheirSizeAlsoInAShortenedBarAndShrinkToFit) {
    Image& bar = Box(canvas, {{0, 0}, {1000, 200}});
    bar.sprite = &Frame();
    // Borders of 20 become 40. At half fill the bar is 500 long and is drawn as a complete frame
    // of that length, so blue lies from 460 to 500 instead of being cut off.
    bar.borderScale = 2;
    bar.fillAmount = 0.5f;
    // Only 20 high, less than the top and bottom borders together. At full size the top one would
    // cover it all in cyan; y = 305 must still be green.
    Box(canvas, {{0, 300}, {1000, 20}}).sprite = &Frame();
    Draw();
    EXPECT_TRUE(Shows({30, 100}, Red));
    EXPECT_TRUE(Shows({250, 100}, Green));
    EXPECT_TRUE(Shows({250, 175}, Cyan));
    EXPECT_TRUE(Shows({475, 100}, Blue));
    EXPECT_TRUE(Shows({510, 100}, Black));
    EXPECT_TRUE(Shows({5, 305}, Red));
    EXPECT_TRUE(Shows({250, 305}, Green));

    // Now the bar is 20 long, shorter than a single border. Red still reaches x = 15, so the two
    // sides do not simply take half each.
    bar.fillAmount = 0.02f;
    Draw();
    EXPECT_TRUE(Shows({15, 100}, Red));
    EXPECT_TRUE(Shows({25, 100}, Black));
}

TEST_F(CanvasDrawingTest, ASqueezedSideStaysSharpAcrossItsWidth) {
    // Two borders of 40 leave 4 in the middle, from x = 40 to 44, and the top one starts at y =
    // 160. The point tested is 1 away from both red and green, so any blur from the squeezing
    // would tint the cyan.
    Image& image = Box(canvas, {{0, 0}, {84, 200}});
    image.sprite = &Frame();
    image.borderScale = 2;
    Draw();
    EXPECT_TRUE(Shows({41, 161}, Cyan));
}

}  // namespace
}  // namespace engine
