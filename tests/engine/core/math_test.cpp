/*
 * Checks rotations, rounding and noise, asking for exact values where headings must not drift and
 * for small tolerances elsewhere.
 */
#include "engine/core/math.h"

#include <climits>

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Math, HeadingsComeBackExact) {
    Quat turned = NoRotation;
    for (int turn = 1; turn <= 400; ++turn) {
        turned = turned * Euler(0, 0, 90);
        ASSERT_EQ(EulerAngles(turned), Vec3(0, 0, turn % 4 * 90));
        // Adding 720 keeps the expected angle positive for all 400 turns: turn 1 gives 359 and
        // turn 400 gives 320.
        ASSERT_EQ(EulerAngles(Euler(0, -turn, 0)), Vec3(0, (720 - turn) % 360, 0));
    }
}

TEST(Math, EulerAnglesApplyZThenXThenYAndRoundTrip) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * Forward, Right), 1e-5f);
    // Z turns right to up, X turns up to forward, and Y turns forward to right again.
    EXPECT_LT(Distance(Euler(90, 90, 90) * Right, Right), 1e-5f);
    for (Vec3 angles : {Vec3{10.5f, 200, 33}, {90, 40, 15}, {-90, 40, 15}, {170, -5, 80}}) {
        // Compares rotations, not angles, since at an X of 90 or -90 many sets of angles mean the
        // same rotation.
        EXPECT_LT(Angle(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0.01f);
    }
}

TEST(Math, RotationsReachEveryDirectionTheAwkwardOnesToo) {
    for (Vec3 to : {Forward, -Forward, Up, -Up, Normalized({1, 2, -3})}) {
        EXPECT_LT(Distance(LookRotation(to) * Forward, to), 1e-5f);
        EXPECT_LT(Distance(FromToRotation(Forward, to) * Forward, to), 1e-5f);
    }
    EXPECT_EQ(LookRotation(Vec3{0}), NoRotation);
    // Opposite vectors fix no plane to turn in, yet the result must be a proper quarter turn of
    // unchanged length.
    EXPECT_LT(Distance(RotateTowards(Forward * 2.0f, -Forward, 90), Right * 2.0f), 1e-5f);
    // The short way from 10 to 300 is 70 degrees downwards; 30 of them end at -20, which is 340.
    EXPECT_EQ(EulerAngles(RotateTowards(Euler(0, 10, 0), Euler(0, 300, 0), 30)).y, 340);
    EXPECT_FLOAT_EQ(SignedAngle(Forward, -Right, Up), -90);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Math, RoundingGoesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5f), -4);
    EXPECT_EQ(FloorToInt(1e20f), INT_MAX);
    EXPECT_EQ(CeilToInt(NAN), 0);
}

TEST(Math, NoiseIsSmoothAndVaries) {
    float low = 1, high = 0;
    for (float x = -20; x < 20; x += 0.01f) {
        const float value = PerlinNoise(x, 0);
        ASSERT_NEAR(PerlinNoise(x + 0.01f, 0.01f), value, 0.03f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_LT(low, 0.3f);
    EXPECT_GT(high, 0.7f);
}

}  // namespace
}  // namespace engine
