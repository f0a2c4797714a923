/*
 * Steps a runtime once by a whole day at time scale zero; the key press must still arrive and the
 * wall clock must move the full 24 hours.
 */
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using InjectionTest = test::EngineTest;

TEST_F(InjectionTest, APausedFrameStillTakesInputAndAdvancesTheWallClockUncapped) {
    Time::SetScale(0);
    input.Push(KeyEvent{KeyEvent::Kind::Down, Key::F1});
    runtime->Step(24 * 3600);
    EXPECT_TRUE(Input::KeyDown(Key::F1));
    EXPECT_EQ(WallClock::Now(), DateTime::From(2026, 1, 6, 10));
}

}  // namespace
}  // namespace engine
