#include "engine/ui/label.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layouts.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

constexpr Color Backdrop{0, 0, 1};

class LabelTest : public test::DrawingTest {
protected:
    LabelTest() { canvas.Add<Image>(nullptr, Backdrop); }

    /// A point of the screen, `offset` ems from the middle of a letter.
    Vec2 Near(int index, Vec2 offset = Vec2{0}) const {
        // The pen is at the letter's left on the baseline, relative to the label's lower left
        // corner. Offsets grow with the letter: 0.42 at size 300 is 126. `at` throws if the layout
        // has no such letter.
        const PlacedLetter& placed = label.LaidOut().letters.at(index);
        const Vec2 middle = placed.pen + Vec2{placed.advance / 2, Font::Middle * placed.size};
        return label.Object().Rect().WorldRect().min + middle + offset * placed.size;
    }

    SceneObject& canvas = CreateCanvas("Canvas");
    Label& label = AddWidget(canvas, "Label").Add<Label>("I", TextStyle{.size = 300});
};

TEST_F(LabelTest, ATagColoursItsLettersAlone) {
    label.color = colors::Yellow;
    // The closing tag brings back the label's own yellow, and a tag left open holds to the end.
    // Named colours in tags are a palette of their own: green is 9BEA4A here and not
    // colors::Green.
    label.SetText("<color=green>I</color>I<color=#FF00FF>I");
    Draw();
    EXPECT_TRUE(Shows(Near(0), Color::Hex(0x9BEA4A)));
    EXPECT_TRUE(Shows(Near(1), colors::Yellow));
    EXPECT_TRUE(Shows(Near(2), Color::Hex(0xFF00FF)));
}

TEST_F(LabelTest, TheOutlineReachesFurtherBelowAndCanBeSwitchedOff) {
    Draw();
    EXPECT_TRUE(Shows(Near(0, {0, 0.42f}), label.style.outlineColor));
    EXPECT_TRUE(Shows(Near(0, {0, 0.5f}), Backdrop));
    // At the same distance above the middle there is already backdrop.
    EXPECT_TRUE(Shows(Near(0, {0, -0.5f}), label.style.outlineColor));
    label.style.outline = false;
    Draw();
    // Where the outline was there is now backdrop, so that point had not been part of the letter
    // itself.
    EXPECT_TRUE(Shows(Near(0, {0, 0.42f}), Backdrop));
}

TEST_F(LabelTest, TheOutlineDoesNotShowThroughAFadingLetter) {
    label.color.a = 0.5f;
    Draw();
    // Half white over the blue backdrop. Had the outline been drawn beneath the letter as well,
    // its colour would be mixed in.
    EXPECT_TRUE(Shows(Near(0), {0.5f, 0.5f, 1}));
}

TEST_F(LabelTest, AGradientRunsDownTheLetters) {
    label.style.gradient = TextGradient{colors::Red, colors::Green};
    Draw();
    // The points lie inside the letter and not at its very ends, so a little of the other colour
    // is allowed.
    EXPECT_GT(At(Near(0, {0, 0.3f})).r, 0.85f);
    EXPECT_GT(At(Near(0, {0, -0.3f})).g, 0.85f);
}

TEST_F(LabelTest, AbsurdScalesAreHarmless) {
    for (const float scale : {0.0f, 1e-20f, 1e20f, NAN}) {
        label.Object().SetLocalScale(scale);
        Draw();
    }
    // A normal scale must draw normally again, so nothing of the broken sizes may linger from the
    // draws before.
    label.Object().SetLocalScale(1);
    Draw();
    EXPECT_TRUE(Shows(Near(0), colors::White));
}

TEST_F(LabelTest, FollowsChangesOfTextStyleAndRectangleWithoutTouchingItsCopies) {
    // Replaces the whole style, so the size of 300 is gone as well.
    label.style = {.wrap = true};
    label.SetText("one two");
    EXPECT_EQ(label.LaidOut().lineCount, 2);
    const Label& copy = *Instantiate(label.Object()).Get<Label>();
    // From here on one thing changes at a time, the rectangle, the style's size and then the text,
    // and each must renew the layout when it is next asked for, without a frame in between. The
    // copy was made while the text took two lines and has to keep them.
    label.Object().Rect().SetSize({200, 100});
    EXPECT_EQ(label.LaidOut().lineCount, 1);
    label.style.size = 64;
    EXPECT_EQ(label.LaidOut().lineCount, 2);
    label.SetText("one");
    EXPECT_EQ(label.LaidOut().lineCount, 1);
    EXPECT_EQ(copy.LaidOut().lineCount, 2);
}

TEST_F(LabelTest, ARowResizesItWhenItsTextChanges) {
    canvas.Add<RowLayout>();
    label.Object().Add<LayoutItem>().preferredWidth = true;
    const float width = label.Object().Rect().Size().x;
    label.SetText("II");
    // Read right after the change: the row has already given the label its new width, and two
    // equal letters take exactly twice the room of one.
    EXPECT_FLOAT_EQ(label.Object().Rect().Size().x, 2 * width);
}

using WorldTextTest = test::DrawingTest;

TEST_F(WorldTextTest, ABillboardFacesTheCamera) {
    Camera& camera = CreateObject("Camera").Add<Camera>();
    camera.background = Backdrop;
    WorldText& text = CreateObject("Text").Add<WorldText>("<color=red>I", 4.0f);
    text.Object().SetPosition({0, 0, 10});
    // Turned edge-on to the camera, the flat text covers nothing, so the backdrop shows at its
    // middle until it becomes a billboard.
    text.Object().SetEulerAngles({0, 90, 0});
    const Vec2 middle = camera.WorldToScreen(text.Position());
    Draw();
    EXPECT_TRUE(Shows(middle, Backdrop));
    text.billboard = true;
    Draw();
    EXPECT_TRUE(Shows(middle, Color::Hex(0xFF5247)));
}

}  // namespace
}  // namespace engine
