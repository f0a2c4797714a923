/*
 * Checks the text formats of clips and controllers by the errors they give, and the curves that
 * animate values by sampling them. The parser tests run tables of bad input against a fragment of
 * the expected message, so a reworded error needs its row changed as well. The curve test pins
 * easing, holding and wrapping with plain numbers.
 */
#include <gmock/gmock.h>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/curve.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

using Cases = std::vector<std::pair<const char*, const char*>>;

// Matches a callable that throws a ResourceError whose message contains the given text, so a row
// may leave out the resource's name or the end of the sentence.
auto FailsWith(const char* message) {
    return testing::ThrowsMessage<ResourceError>(testing::HasSubstr(message));
}

TEST(AnimationText, ClipErrorsNameTheLine) {
    for (const auto& bad : Cases{
             {"clip A 0\nend", "model, line 1: a clip lasts"},
             {"clip A nan\nend", "line 1: expected a number"},
             {"clip A 1 lop\nend", "line 1: expected the end of the line, found \"lop\""},
             {"# note\n\nclip A 1 # note\nArm turn 0: 1\nend", "line 4: expected position"},
             {"clip A 1\nArm scale 0: 1 2\nend", "line 2: expected a number"},
             {"clip A 1\nArm scale 0.5: 1 0.5: 2\nend", "line 2: the keys' times must rise"},
             {"clip A 1\nArm scale 2: 1\nend", "line 2: a key's time"},
             {"clip A 1\r\nArm scale 0: 1\r\nArm scale 0: 2\r\nend", "line 3: Arm has this track"},
             {"clip A 1\nArm scale 0: 1", "has no \"end\""},
         }) {
        // The parse is wrapped in a lambda because the matcher itself has to make the call to
        // catch what it throws.
        EXPECT_THAT([&] { ParseClip(bad.first, "model"); }, FailsWith(bad.second));
    }
}

TEST(AnimationText, ControllerErrorsNameTheLine) {
    for (const auto& bad : Cases{
             {"", "needs a state"},
             {"bool On\nfloat On", "line 2: On is declared twice"},
             {"state A a\nA -> B", "line 2: expected a declared state, found \"B\""},
             {"state A a\nA -> A when On", "line 2: expected a declared parameter"},
             {"state A a\nA", "line 2: expected a declared state"},
         }) {
        EXPECT_THAT([&] { ParseController(bad.first, "unit"); }, FailsWith(bad.second));
    }
}

TEST(Curve, SmoothKeysEaseWithoutOvershootAndLoopsWrap) {
    Curve curve{.keys = {{0.2f, Vec3{0}}, {0.3f, Vec3{9}}, {0.8f, Vec3{10}}}};
    for (float at = 0; at < 1; at += 0.01f) {
        // The values may never fall between rising keys; the small allowance is for rounding.
        EXPECT_LE(curve.At(at).x, curve.At(at + 0.01f).x + 1e-4f) << at;
    }
    // A straight line from 0 to 9 would already be at 0.9 here, so a value below 0.5 shows the
    // slow start.
    EXPECT_LT(curve.At(0.21f).x, 0.5f);
    EXPECT_EQ(curve.At(1).x, 10);

    curve.loops = true;
    // When looping, the last key at 0.8 leads to the first at 1.2. Times 0 and 1 are the middle of
    // that gap, halfway between 10 and 0.
    EXPECT_NEAR(curve.At(0).x, 5, 1e-3);
    EXPECT_NEAR(curve.At(1).x, 5, 1e-3);

    const Curve spin{.keys = {{0, Vec3{0}}, {1, Vec3{360}}}, .loops = true};
    // A steady turn must not slow down at the seam: a tenth of the loop is a tenth of 360.
    EXPECT_NEAR(spin.At(0.1f).x, 36, 1e-3);
}

}  // namespace
}  // namespace engine
