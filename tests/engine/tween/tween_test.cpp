/*
 * Exercises tweens, delayed calls and sequences by advancing time and looking at the outcome. The
 * fixture provides one object and a string to which callbacks add letters, so a single comparison
 * shows which callbacks ran, how often and in what order. Tests start tweens, move on with Run or
 * Frames, then compare positions, notes and the scheduler's count. Slide is linear, which keeps
 * the expected positions easy to work out.
 */
#include <memory>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TweenTest : public test::EngineTest {
protected:
    std::function<void()> Note(char letter) {
        return [this, letter] { notes += letter; };
    }
    /// Notes 'c' when it completes and 'k' when it is killed.
    Tween Watched(Tween tween) { return tween.OnComplete(Note('c')).OnKill(Note('k')); }
    Tween Slide(float to, float seconds) {
        return TweenMoveX(box, to, seconds).Eased(Ease::Linear);
    }
    float X() const { return box.Position().x; }

    SceneObject& box = CreateObject("Box");
    std::string notes;
};

constexpr float Near = 1e-3f;

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndEasesOutQuad) {
    const Tween tween = Watched(TweenMoveX(box, 20, 1)).Delayed(0.5f).OnStart(Note('s'));
    Run(0.25f);
    EXPECT_EQ(notes, "");
    box.SetPosition({10, 0, 0});
    Run(0.75f);
    // After 1 second, less the 0.5 delay, the tween is halfway. Easing out gives 1 - 0.5 * 0.5 =
    // 0.75, and 10 + 0.75 * 10 = 17.5. Reading the start before the delay would give 15.
    EXPECT_NEAR(X(), 17.5f, Near);
    Run(0.5f);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(notes, "sck");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsRestartGoBackOrContinue) {
    struct Case {
        Loop loop;
        float inSecondPass;
        float atEnd;
    };
    // A quarter into the second pass from 0 to 4, Restart is at 1, Yoyo at 4 - 1 = 3 and Continue
    // at 4 + 1 = 5.
    for (const Case& c : {Case{Loop::Restart, 1, 4}, {Loop::Yoyo, 3, 0}, {Loop::Continue, 5, 8}}) {
        box.SetPosition({});
        notes.clear();
        Watched(Slide(4, 1)).Looped(2, c.loop).OnPassComplete(Note('p'));
        Run(1.25f);
        EXPECT_NEAR(X(), c.inSecondPass, Near);
        Run(0.75f);
        EXPECT_EQ(X(), c.atEnd);
        EXPECT_EQ(notes, "ppck");
    }
}

TEST_F(TweenTest, OnlyRealTimeGoesOnWhilePaused) {
    Time::SetScale(0);
    Slide(1, 0.5f);
    DelayedCall(box, 0.5f, Note('r')).InRealTime();
    Run(1);
    EXPECT_EQ(notes, "r");
    EXPECT_EQ(X(), 0);
    Time::SetScale(2);
    // At scale 2, a quarter second covers the whole 0.5 of the slide, which had not moved while
    // paused.
    Run(0.25f);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, LengthZeroCompletesAtItsFirstUpdateAndNeverHangs) {
    Watched(Slide(3, 0));
    // A looped call of length zero makes one pass per update instead of spinning, hence one 'p'
    // for each of the two frames.
    Tween endless = DelayedCall(box, 0, Note('!')).Looped(Forever).OnPassComplete(Note('p'));
    DelayedCall(box, 1e-5f, Note('!')).Looped(Forever);
    // Even a tween of length zero changes nothing until its first update.
    EXPECT_EQ(X(), 0);
    Frames(2);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(notes, "ckpp");
    // An endless tween has no last pass to complete, so this ends it without '!' or another 'p'.
    endless.Complete();
    EXPECT_FALSE(endless.IsActive());
    EXPECT_EQ(notes, "ckpp");
}

TEST_F(TweenTest, EveryWayOfKillingRunsOnlyTheKillStepOnce) {
    const std::function<void(Tween)> ways[] = {
        [](Tween tween) { tween.Kill(); },
        [&](Tween) { KillTweensOf(box); },
        [](Tween) { KillTweensWithId("slide"); },
        [](Tween) { KillAllTweens(); },
        [](Tween tween) {
            TweenList list;
            list.Add(tween);
            list.KillAll();
        },
    };
    for (const auto& kill : ways) {
        notes.clear();
        const Tween tween = Watched(Slide(100, 1)).WithId("slide");
        Run(0.5f);
        const float x = X();
        kill(tween);
        EXPECT_EQ(notes, "k");
        // A handle outlives its tween: killing or completing it again has no effect and runs no
        // callback.
        kill(tween);
        tween.Complete();
        Run(1);
        EXPECT_EQ(notes, "k");
        EXPECT_EQ(X(), x);
    }
}

TEST_F(TweenTest, KillingByTargetOrIdSparesTheRest) {
    TweenScale(CreateObject("Other"), 2, 1).WithId("other");
    DelayedCall(box, 1, Note('d'));
    Sequence(box).Append(Slide(5, 1).WithId("slide"));
    KillTweensOf(box);
    KillTweensWithId("slide");
    KillTweensWithId("");
    // The scale, the delayed call and the sequence remain. Neither the target nor the id reaches a
    // slide inside a sequence, a delayed call is not a tween of its box, and an empty id matches
    // nothing.
    EXPECT_EQ(TweenScheduler::Count(), 3);
    Run(1);
    EXPECT_EQ(X(), 5);
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrOwnerAndLeavesNothing) {
    const auto captured = std::make_shared<int>();
    SceneObject& doomed = CreateObject("Doomed");
    const Tween tween = Watched(TweenScale(doomed, 2, 1)).OnUpdate([captured] {});
    Watched(Slide(1, 1)).OwnedBy(doomed);
    Watched(Sequence(doomed).Append(Watched(Slide(1, 1))).Call([captured] {}));
    // This sequence belongs to the box, so it outlasts its doomed step and still reaches 'e'. The
    // others end with neither 'c' nor 'k'.
    Sequence(box).Append(Watched(TweenScale(doomed, 2, 1))).Call(Note('e')).OnKill([captured] {});
    Run(0.5f);
    DestroyNow(doomed);
    EXPECT_FALSE(tween.IsActive());
    Run(0.5f);
    EXPECT_EQ(notes, "e");
    EXPECT_EQ(TweenScheduler::Count(), 0);
    // A count of one means that the callbacks which captured the pointer have been released, not
    // merely skipped.
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(TweenTest, EachCallbackMayKillEverythingAndStartAnew) {
    using Hook = Tween (Tween::*)(std::function<void()>) const;
    for (const bool inSequence : {false, true}) {
        for (const Hook hook : {&Tween::OnStart, &Tween::OnUpdate, &Tween::OnPassComplete,
                                &Tween::OnComplete, &Tween::OnKill}) {
            notes.clear();
            // At 0.01 seconds the slide starts, updates, completes and is killed within one frame,
            // so whichever hook is chosen fires in the first.
            const Tween tween = (Slide(1, 0.01f).*hook)([&] {
                notes += 'h';
                KillAllTweens();
                // These calls enlarge the set of tweens in the middle of an update.
                for (int i = 0; i < 100; ++i) DelayedCall(box, 0, [] {});
                DelayedCall(box, 0, Note('n'));
            });
            if (inSequence) Sequence(box).Append(tween);
            Watched(DelayedCall(box, 0, {}));
            Frames();
            // The 'k' is from the watched call, killed before its turn. Calls started by the hook
            // wait for the next frame, so 'n' comes later.
            EXPECT_EQ(notes, "hk");
            Frames();
            EXPECT_EQ(notes, "hkn");
            EXPECT_EQ(TweenScheduler::Count(), 0);
        }
    }
}

TEST_F(TweenTest, KillingByTargetFindsOnlyThatTargetsTweensAsTargetsComeAndGo) {
    SceneObject& other = CreateObject("Other");
    // Targets whose tweens have all ended or been killed are forgotten, and then come back.
    Slide(1, 0.5f);
    TweenScale(other, 2, 0.5f);
    Run(1);
    KillTweensOf(other);
    TweenScale(other, 3, 1);
    Slide(4, 1).OnKill(Note('b'));
    const Tween otherSlide = TweenMoveX(other, 5, 1);
    KillTweensOf(box);
    EXPECT_EQ(notes, "b");
    EXPECT_TRUE(otherSlide.IsActive());
    Run(1);
    // The slide to 4 was killed before any update, so the box stays where its first slide ended.
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(other.Position().x, 5);
    EXPECT_EQ(other.LocalScale().x, 3);
}

TEST_F(TweenTest, WhatAKillStepStartsSurvivesTheKill) {
    // Each kill step starts the next slide, and a kill spares what it causes to start. The first
    // call ends slide 1, the second ends slide 2, and slide 3 runs to its end.
    Slide(1, 1).OnKill([&] { Slide(2, 1).OnKill([&] { Slide(3, 1); }); });
    KillTweensOf(box);
    KillAllTweens();
    Run(1);
    EXPECT_EQ(X(), 3);
}

TEST_F(TweenTest, ACallbackMayCompleteItsTweenOrDestroyItsTarget) {
    Tween tween;
    // The lambda refers to `tween`, so the variable is declared before the assignment. Completing
    // from within an update must not run 'c' twice.
    tween = Watched(Slide(7, 1)).OnUpdate([&] { tween.Complete(); });
    Frames();
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(notes, "ck");

    // Destroys the box during its own tween's update, so neither 'c' nor 'k' follows. `box`
    // dangles from here on, and X() must not be used.
    Watched(Slide(0, 0)).OnUpdate([&] { DestroyNow(box); });
    Frames(2);
    EXPECT_EQ(notes, "ck");
}

TEST_F(TweenTest, AFailureIsReportedOnceAndTheOthersGoOn) {
    DelayedCall(box, 0, [] { throw std::runtime_error("broken call"); }).OnKill(Note('k'));
    TweenValue(box, 0, 1, 1, [](int) { throw std::runtime_error("broken setter"); });
    Slide(1, 0.5f);
    Run(0.5f);
    // The broken setter counts once although its tween would have run on for many frames: a
    // failure ends the tween. The kill step still runs, giving 'k'.
    EXPECT_EQ(TakeFailures(), 2);
    EXPECT_TRUE(Logged("Box failed"));
    EXPECT_EQ(notes, "k");
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, ACopiedObjectGetsNoTweens) {
    struct Holder : Component {
        Sequence sequence;
        TweenList list;
    };
    Holder& holder = box.Add<Holder>();
    holder.sequence = Sequence(holder).Wait(1);
    holder.list.Add(Slide(1, 1));
    const Ref<Holder> copy = Instantiate(box).Get<Holder>();
    copy->sequence.Kill();
    copy->list.KillAll();
    // Killing through the copy leaves the original wait and slide running.
    EXPECT_EQ(TweenScheduler::Count(), 2);
}

TEST_F(TweenTest, ASequenceLaysOutItsStepsOnOneTimeline) {
    // The steps fall at these times: slide 0 to 1, wait to 1.5, call '2' at 1.5, the joined move
    // 1.5 to 2, and the last slide, after its delay, 2.5 to 3.5. The insert runs from 0.25 to 0.5,
    // and '0' is called at 0.5.
    Watched(Sequence(box)
                .Append(Slide(10, 1).OnComplete(Note('1')))
                .Wait(0.5f)
                .Call(Note('2'))
                .Join(TweenMoveY(box, 4, 0.25f).Looped(2, Loop::Yoyo).OnComplete(Note('3')))
                .Append(Slide(10, 1).Relative().Delayed(0.5f))
                .Insert(0.25f, TweenMoveZ(box, 1, 0.25f))
                .CallAt(0.5f, Note('0')));
    Run(1.25f);
    EXPECT_EQ(box.Position(), Vec3(10, 0, 1));
    EXPECT_EQ(notes, "01");
    Run(0.5f);
    EXPECT_NEAR(box.Position().y, 4, Near);
    Run(1.25f);
    // At 3.0 the relative slide is halfway from 10 to 20.
    EXPECT_NEAR(X(), 15, Near);
    Run(0.5f);
    EXPECT_EQ(box.Position(), Vec3(20, 0, 1));
    EXPECT_EQ(notes, "0123ck");
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsStepsFromTheirFirstValues) {
    struct Case {
        Loop loop;
        float inSecondPass;
        float atEnd;
        const char* notes;
    };
    // Each pass goes from 0 to 2, then from 2 to 10. At 1.25, Restart is halfway through the first
    // slide, at 1, while Yoyo is going back halfway between 10 and 2, at 6. Calls don't run on the
    // way back, hence a single 'a'.
    for (const Case& c : {Case{Loop::Restart, 1, 10, "aa"}, {Loop::Yoyo, 6, 0, "a"}}) {
        box.SetPosition({});
        notes.clear();
        const Sequence inner = Sequence(box).Call(Note('a')).Append(Slide(10, 0.5f));
        Sequence(box).Append(Slide(2, 0.5f)).Append(inner).Looped(2, c.loop);
        Run(1.25f);
        EXPECT_NEAR(X(), c.inSecondPass, Near);
        Run(0.75f);
        EXPECT_NEAR(X(), c.atEnd, Near);
        EXPECT_EQ(notes, c.notes);
    }
}

TEST_F(TweenTest, ASequenceKilledByItsOwnCallGoesNoFurther) {
    const Sequence sequence(box);
    sequence.Call([&] { sequence.Kill(); }).Call(Note('!')).Append(Watched(Slide(1, 0)));
    Frames(2);
    // The nested slide never started, yet it gets its kill step along with the sequence.
    EXPECT_EQ(notes, "k");
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, CompletingASequencePlaysAllOfItInOrder) {
    Watched(Sequence(box).Append(Slide(1, 0.1f)).Call(Note('a')).Append(Slide(2, 0.7f).Relative()))
        .Delayed(0.3f)
        .Complete();
    // The delay is skipped and no time passes, yet the steps play in order: to 1, then 'a', then 2
    // further to 3.
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(notes, "ack");
}

}  // namespace
}  // namespace engine
