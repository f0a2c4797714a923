#pragma once

#include "engine/core/color.h"
#include "engine/render/graphics.h"
#include "support/engine_test.h"

namespace test {

/// A test that draws its scene without a display, at 540 x 960, and probes the pixels.
class DrawingTest : public EngineTest {
protected:
    DrawingTest();

    /// Draws the scene as it is now into `picture`.
    void Draw() { picture = graphics.Capture(); }
    /// The colour of `picture` at a point of the screen, in screen units from the bottom left.
    engine::Color At(engine::Vec2 point) const;
    engine::Color At(float x, float y) const { return At({x, y}); }
    /// Whether `picture` has that colour there, to within `tolerance` in each channel.
    testing::AssertionResult Shows(engine::Vec2 point, engine::Color expected,
                                   float tolerance = 0.02f) const;

    engine::HeadlessContext context;
    engine::Graphics graphics;
    engine::Picture picture;
};

}  // namespace test
