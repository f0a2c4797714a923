/*
 * Drives the clock frame by frame and counts the fixed steps that each frame yields.
 */
#include "engine/core/time.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

int FixedStepsOfFrame(float seconds) {
    Time::loop::BeginFrame(seconds);
    int steps = 0;
    for (; Time::loop::NextFixedStep(); ++steps) EXPECT_EQ(Time::Delta(), Time::FixedDelta);
    return steps;
}

TEST(Time, FixedStepsDoNotDriftInAnHour) {
    Time::loop::Reset();
    int steps = 0;
    for (int frame = 1; frame <= 60 * 3600; ++frame) {
        steps += FixedStepsOfFrame(1.0f / 60);
        // Fifty steps fall to sixty frames: none after frame 1, five after frame 6.
        ASSERT_EQ(steps, frame * 5 / 6);
    }
}

TEST(Time, AFrameIsCappedAndThenScaledFromTheNextFrameOn) {
    Time::loop::Reset();
    // Three seconds are capped to a tenth, which is five steps; at double scale it is ten.
    EXPECT_EQ(FixedStepsOfFrame(3), 5);
    Time::SetScale(2);
    EXPECT_EQ(Time::Delta(), Time::MaxDelta);
    EXPECT_EQ(FixedStepsOfFrame(3), 10);
    Time::SetScale(0);
    EXPECT_EQ(FixedStepsOfFrame(3), 0);
    EXPECT_NEAR(Time::Now(), 0.3, 1e-6);
    EXPECT_EQ(Time::RealDelta(), Time::MaxDelta);
}

}  // namespace
}  // namespace engine
