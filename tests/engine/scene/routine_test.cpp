/*
 * Starts coroutines on an actor and reads what they did from one string. The fixture's small
 * routines append marks to `trace`; a test starts them, lets time pass with Frames() and compares
 * the string, so a wrong order or a missed resumption shows as a wrong letter. A routine runs at
 * once up to its first wait, which is why marks can appear before a frame has passed.
 * RoutineScheduler::Count() tells whether the ended ones have left the scheduler.
 */
#include "engine/scene/routine.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Asks whether `co_await` on a value of this type and value category is accepted in a Routine. A
// named condition is, a temporary one is not, so a condition has to live in a variable, as After's
// parameter does.
template <class Wait>
concept Awaitable = requires(Routine::promise_type promise) {
    promise.await_transform(std::declval<Wait>());
};
static_assert(Awaitable<Until&> && !Awaitable<Until>);

struct Actor : Component {
    RoutineHandle routine;
    std::function<void()> nextUpdate;

    void OnUpdate() override {
        // Emptied before the call, so a step runs in one update only and may itself set the next
        // one.
        if (const auto step = std::exchange(nextUpdate, nullptr)) step();
    }
};

struct Download {
    bool done = false;
    bool IsDone() const { return done; }
};

class RoutineTest : public test::EngineTest {
protected:
    // The wait is a parameter, so it lives in the coroutine's frame until the routine ends, and
    // what it holds is released with it.
    template <class Wait>
    Routine After(Wait wait, std::string mark) {
        co_await wait;
        trace += mark;
    }

    /// Leaves "ab" in one frame, with `step` in between, and "c" in the next.
    Routine Doing(std::function<void()> step) {
        co_await NextFrame();
        trace += "a";
        // Runs inside the routine's own resumption: a step that stops the routine can't prevent
        // the "b" that follows, only the "c" after the next wait.
        step();
        trace += "b";
        co_await NextFrame();
        trace += "c";
    }

    Routine Around(Routine inner) {
        trace += "(";
        co_await std::move(inner);
        trace += ")";
    }

    Routine Catching(Routine inner) {
        try {
            co_await std::move(inner);
        } catch (const std::runtime_error& error) {
            trace += error.what();
        }
    }

    Routine Instant() { co_return; }
    Routine ManyInstants() {
        // If the end of each inner routine resumed the outer one by a nested call, 200,000 of them
        // would exhaust the stack.
        for (int i = 0; i < 200'000; ++i) co_await Instant();
        trace += "done";
    }

    static void Throw() { throw std::runtime_error("!"); }

    std::string trace;
    Ref<Actor> actor = CreateObject("Actor").Add<Actor>();
};

TEST_F(RoutineTest, StartsAtOnceAndIsNotResumedInTheFrameOfItsStart) {
    actor->nextUpdate = [this] {
        actor->StartRoutine(Around(After(NextFrame(), "1")));
        actor->StartRoutine(After(Seconds(0), "2"));
    };
    Frames();
    EXPECT_EQ(trace, "(");
    Frames();
    EXPECT_EQ(trace, "(1)2");
    EXPECT_EQ(RoutineScheduler::Count(), 0);
}

TEST_F(RoutineTest, GameSecondsStandStillWhilePausedAndEndOnTheFrame) {
    Time::SetScale(0);
    actor->StartRoutine(After(Seconds(0.5f), "game"));
    actor->StartRoutine(After(RealSeconds(0.5f), "real "));
    // At scale 0 the real half second runs out while the game one doesn't advance. The game wait
    // then needs 30 frames: 29 leave it waiting and the next one ends it.
    Frames(60);
    Time::SetScale(1);
    Frames(29);
    EXPECT_EQ(trace, "real ");
    Frames();
    EXPECT_EQ(trace, "real game");
}

TEST_F(RoutineTest, WaitsForConditionsPendingWorkAndOtherRoutines) {
    const auto download = std::make_shared<Download>();
    RoutineHandle endless = actor->StartRoutine(After(Until([] { return false; }), "never"));
    // A condition that already holds and an empty handle don't wait at all, which puts "12" in the
    // trace before the first frame.
    actor->StartRoutine(After(Until([] { return true; }), "1"));
    actor->StartRoutine(After(RoutineHandle(), "2"));
    actor->StartRoutine(After(download, "3"));
    actor->StartRoutine(After(endless, "4"));
    EXPECT_EQ(trace, "12");
    Frames(3);
    EXPECT_EQ(trace, "12");
    download->done = true;
    // A stopped routine counts as ended for the one waiting on it, so "4" comes though "never"
    // does not.
    endless.Stop();
    Frames();
    EXPECT_EQ(trace, "1234");
}

TEST_F(RoutineTest, EndedFromInsideItGoesOnToItsNextWaitAndTakesTheOuterOneWithIt) {
    const std::function<void()> endings[] = {
        [this] { actor->routine.Stop(); },
        [this] { actor->StopAllRoutines(); },
        [this] { DestroyNow(actor->Object()); },
        [this] { DestroyNow(Ref<Component>(actor)); },
        [this] {
            actor->Object().SetActive(false);
            actor->Object().SetActive(true);
        },
        [this] {
            // The condition is tried as soon as this second routine starts, so the stop still
            // falls within the step of the first.
            actor->StartRoutine(After(Until([this] { return actor->routine.Stop(), true; }), ""));
        },
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(&ending - endings);
        trace.clear();
        actor = CreateObject("Actor").Add<Actor>();
        actor->routine = actor->StartRoutine(Around(Doing(ending)));
        Frames(3);
        EXPECT_EQ(trace, "(ab");
        EXPECT_EQ(RoutineScheduler::Count(), 0);
    }
}

TEST_F(RoutineTest, ARoutineCanStopTheOthersAndStartAnewInOneStep) {
    actor->StartRoutine(Doing([this] {
        actor->StopAllRoutines();
        actor->StartRoutine(After(NextFrame(), "new"));
    }));
    actor->StartRoutine(After(NextFrame(), "old"));
    Frames();
    EXPECT_EQ(trace, "ab");
    Frames();
    EXPECT_EQ(trace, "abnew");
}

TEST_F(RoutineTest, AConditionMayStopItsOwnRoutine) {
    const Until stopping([this] {
        // The first check happens inside StartRoutine, before the handle is assigned, so it sees
        // an empty handle and returns false. The check in the next frame stops the routine and
        // returns true, and the stop has to win over the fulfilled wait.
        const bool started = actor->routine.IsRunning();
        actor->routine.Stop();
        return started;
    });
    actor->routine = actor->StartRoutine(After(stopping, "never"));
    Frames(2);
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(actor->routine.IsRunning());
}

TEST_F(RoutineTest, OneStoppedInItsSleepEndsAtOnceAndTheOtherSleepersWakeOnTime) {
    const Ref<Actor> other = CreateObject("Other").Add<Actor>();
    RoutineHandle stopped = actor->StartRoutine(After(Seconds(0.5f), "stopped "));
    other->StartRoutine(After(Seconds(0.5f), "deactivated "));
    actor->StartRoutine(After(Seconds(0.5f), "first "));
    actor->StartRoutine(After(Seconds(1), "second"));
    Frames();
    stopped.Stop();
    other->Object().SetActive(false);
    EXPECT_FALSE(stopped.IsRunning());
    EXPECT_EQ(RoutineScheduler::Count(), 2);
    Frames(29);
    EXPECT_EQ(trace, "first ");
    EXPECT_EQ(RoutineScheduler::Count(), 1);
    Frames(30);
    EXPECT_EQ(trace, "first second");
    EXPECT_EQ(RoutineScheduler::Count(), 0);
}

TEST_F(RoutineTest, TheEndedLeaveNoTraceAmongTheSleepersOrThoseStartedAfter) {
    // A few end while many sleep: the list keeps their places for a while.
    const Ref<Actor> other = CreateObject("Other").Add<Actor>();
    actor->StartRoutine(After(NextFrame(), "a"));
    for (const char* mark : {"b", "c", "d", "e", "f", "g"}) {
        actor->StartRoutine(After(Seconds(0.5f), mark));
    }
    other->StartRoutine(After(Seconds(0.5f), "never"));
    Frames(2);
    EXPECT_EQ(trace, "a");
    actor->StartRoutine(After(NextFrame(), "h"));
    actor->StartRoutine(After(Seconds(0.5f), "i"));
    other->Object().SetActive(false);
    EXPECT_EQ(RoutineScheduler::Count(), 8);
    Frames(2);
    EXPECT_EQ(trace, "ah");
    // This reaches frame 31. The six sleepers "b" to "g" were due at frame 30, while "i" began
    // after frame 2 and is due at frame 32.
    Frames(27);
    EXPECT_EQ(trace, "ahbcdefg");
    EXPECT_EQ(RoutineScheduler::Count(), 1);
    Frames(2);
    EXPECT_EQ(trace, "ahbcdefgi");
    EXPECT_EQ(RoutineScheduler::Count(), 0);
}

TEST_F(RoutineTest, OutlivesDisablingButNotDeactivationWhichFreesItsVariables) {
    const auto download = std::make_shared<Download>();
    const RoutineHandle handle = actor->StartRoutine(Around(After(download, "never")));
    actor->SetEnabled(false);
    EXPECT_TRUE(handle.IsRunning());
    actor->Object().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    // Only the test's own pointer is left, so stopping the outer routine has destroyed the inner
    // one's frame too.
    EXPECT_EQ(download.use_count(), 1);
    EXPECT_FALSE(actor->StartRoutine(Around(Instant())).IsRunning());
    EXPECT_EQ(trace, "(");
}

TEST_F(RoutineTest, AnExceptionReachesTheOuterRoutineAndEndsNoOther) {
    actor->StartRoutine(Around(Doing(Throw)));
    actor->StartRoutine(Catching(Doing(Throw)));
    Frames(3);
    // One exception passes through Around, skips its ")" and is reported as the single failure;
    // Catching handles the other and adds "!".
    EXPECT_EQ(trace, "(aa!");
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_TRUE(Logged("Actor"));
    EXPECT_EQ(RoutineScheduler::Count(), 0);
}

TEST_F(RoutineTest, ACopiedObjectCannotStopTheOriginalsRoutine) {
    actor->routine = actor->StartRoutine(After(NextFrame(), "once"));
    Instantiate(actor->Object()).Get<Actor>()->routine.Stop();
    Frames(2);
    EXPECT_EQ(trace, "once");
}

TEST_F(RoutineTest, InnerRoutinesThatNeverWaitCostNeitherFramesNorStack) {
    actor->StartRoutine(ManyInstants());
    EXPECT_EQ(trace, "done");
}

}  // namespace
}  // namespace engine
