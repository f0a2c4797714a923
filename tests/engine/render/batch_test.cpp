/*
 * Draws quads through a Batch and checks the pixels they leave, or the runs and vertices that it
 * gathered. Most tests hand Show a function, which a Sketch widget calls with the canvas's batch
 * when the frame is drawn, and then probe points of the 1080 by 1920 canvas. The last test fills a
 * batch of its own and draws nothing.
 */
#include "engine/render/batch.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

const Rect WholeScreen{{0, 0}, {1080, 1920}};

void Fill(Batch& batch, Rect area, Color color, const Material& material = {}) {
    batch.AddSprite(WhiteSprite(), area, Mat4{1}, color, &material);
}

/// Draws whatever the test says.
struct Sketch : Graphic {
    void Draw(Batch& batch, Color) const override { draw(batch); }
    Vec2 PreferredSize(float) const override { return {}; }

    std::function<void(Batch&)> draw;
};

class BatchTest : public test::DrawingTest {
protected:
    // Draws one frame at once. The sketch stays on its canvas, so what the function captures by
    // reference must last until the test's final Draw.
    void Show(std::function<void(Batch&)> draw) {
        AddWidget(CreateCanvas("Canvas"), "Sketch").Add<Sketch>().draw = std::move(draw);
        Draw();
    }
};

TEST_F(BatchTest, BlendsAddsAndGreysInOrder) {
    Show([](Batch& batch) {
        Fill(batch, WholeScreen, colors::Blue);
        Fill(batch, {{0, 0}, {100, 100}}, colors::Red.WithAlpha(0.5f));
        Fill(batch, {{100, 0}, {100, 100}}, colors::Red, {.shading = Shading::Additive});
        // Pure green turns into a grey of 0.587, its weight in the usual luma formula.
        Fill(batch, {{200, 0}, {200, 100}}, colors::Green, {.shading = Shading::Grayscale});
        // Covers the right half of the grey strip, so the probe at x = 350 also shows that later
        // quads lie on top.
        Fill(batch, {{300, 0}, {100, 100}}, colors::White, {.color = colors::Cyan});
    });
    EXPECT_TRUE(Shows({50, 50}, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows({150, 50}, {1, 0, 1}));
    EXPECT_TRUE(Shows({250, 50}, {0.587f, 0.587f, 0.587f}));
    EXPECT_TRUE(Shows({350, 50}, colors::Cyan));
}

TEST_F(BatchTest, AClipHoldsUntilItIsLifted) {
    Show([](Batch& batch) {
        Fill(batch, WholeScreen, colors::Blue);
        // Ends at x = 400 and y = 600. The probes lie three units to either side of its edges.
        batch.SetClip(Rect{{100, 200}, {300, 400}});
        Fill(batch, WholeScreen, colors::Red);
        batch.SetClip(std::nullopt);
        Fill(batch, {{900, 900}, {100, 100}}, colors::Green);
    });
    EXPECT_TRUE(Shows({103, 203}, colors::Red));
    EXPECT_TRUE(Shows({397, 597}, colors::Red));
    EXPECT_TRUE(Shows({97, 300}, colors::Blue));
    EXPECT_TRUE(Shows({200, 603}, colors::Blue));
    EXPECT_TRUE(Shows({950, 950}, colors::Green));
}

TEST_F(BatchTest, ASpotlightLeavesItsHoleClear) {
    Show([](Batch& batch) {
        Material spotlight{.shading = Shading::Spotlight};
        // In fractions of the filled area: the centre is at (540, 480) and the hole measures 540
        // by 192. It so ends at x = 810 and y = 576, between the probes.
        spotlight.SetProperty("_HoleCenter", {0.5f, 0.25f, 0, 0});
        spotlight.SetProperty("_HoleSize", {0.5f, 0.1f, 0, 0});
        Fill(batch, WholeScreen, colors::Red);
        Fill(batch, WholeScreen, colors::Black, spotlight);
    });
    EXPECT_TRUE(Shows({805, 480}, colors::Red));
    EXPECT_TRUE(Shows({540, 570}, colors::Red));
    EXPECT_TRUE(Shows({850, 480}, colors::Black));
    EXPECT_TRUE(Shows({540, 620}, colors::Black));
}

TEST_F(BatchTest, AnUnreadableTextureIsOneFailureAndSpoilsNothingElse) {
    const Texture broken{-1, []() -> Picture { throw std::runtime_error("torn"); }};
    Show([&](Batch& batch) {
        Fill(batch, WholeScreen, colors::Blue);
        batch.AddSprite({.texture = &broken}, WholeScreen, Mat4{1}, colors::Red);
    });
    // A second frame with the same broken texture must not add another failure.
    Draw();
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_TRUE(Shows({500, 500}, colors::Blue));
}

TEST_F(BatchTest, SpritesAndGlyphsShareACallAndWhatCannotBeSeenIsLeftOut) {
    Batch batch;
    Fill(batch, WholeScreen, colors::Blue);
    const BatchVertex glyph[4] = {};
    for (int i = 0; i < 100; ++i) {
        batch.AddQuad({}, glyph);
        Fill(batch, {{0, 0}, {50, 50}}, colors::Red, {.shading = Shading::Additive});
    }
    Fill(batch, WholeScreen, colors::Clear);
    batch.SetClip(Rect{{100, 100}, {10, 10}});
    Fill(batch, {{0, 0}, {50, 50}}, colors::Red);
    EXPECT_EQ(batch.Runs().size(), 2);
    // One blue quad and two in each of 100 rounds make 201. The clear fill and the one outside the
    // clip add none.
    EXPECT_EQ(batch.Vertices().size(), 201 * 4);
}

}  // namespace
}  // namespace engine
