/*
 * Reads colours out of the captured `picture` and compares them with expected ones, so a test has
 * to call `Draw` before it probes.
 */
#include "support/drawing_test.h"

#include "engine/core/screen.h"

namespace test {

using namespace engine;

DrawingTest::DrawingTest() {
    Screen::Resize({540, 960});
}

Color DrawingTest::At(Vec2 point) const {
    const Rect area = Screen::PixelArea();
    // The clamp matters at the far edges: x = 540 would otherwise land one pixel past the last.
    const Vec2i pixel = glm::clamp(Vec2i(area.min + point / Screen::Size() * area.size), Vec2i{0},
                                   picture.size - 1);
    // Points count upwards from the bottom but picture rows downwards from the top, so y = 0 reads
    // the last row.
    const auto [r, g, b, a] = picture.At(pixel.x, picture.size.y - 1 - pixel.y);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

testing::AssertionResult DrawingTest::Shows(Vec2 point, Color expected, float tolerance) const {
    const Color found = At(point);
    const Color off = found - expected;
    if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <=
        tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << fmt::format("({}, {}) shows {} at alpha {:.2f}, not {} at {:.2f}", point.x, point.y,
                          found.ToHex(), found.a, expected.ToHex(), expected.a);
}

}  // namespace test
