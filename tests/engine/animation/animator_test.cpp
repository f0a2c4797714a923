/*
 * Checks how an Animator moves a model's parts over time, first with clips played by name and then
 * through the shipped controller. Most tests use one arm that rests at height 1 and a clip that
 * lifts it by 2 in one second, so the height tells how far the clip has come. Clip values are
 * added to the rest pose, which is why the expected heights start from 1. Later tests nest
 * animators, whose order decides the result, and repeat that on several threads. The controller
 * tests set the parameters in the order a unit would and read which clip or state follows.
 */
#include "engine/animation/animator.h"

#include "engine/core/time.h"
#include "engine/core/workers.h"
#include "engine/scene/world.h"
#include "engine/storage/resources.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A model with one arm that rests at a height of 1.
class AnimatorTest : public test::EngineTest {
protected:
    // The members below are built first and in their order, so the model already has its arm when
    // the animator is added, and the clip comes last.
    AnimatorTest() {
        animator.AddClip(ParseClip("clip Lift 1 linear\nArm position 0: 0  1: 0 2 0\nend", "test"));
    }

    SceneObject& model = CreateObject("Model");
    SceneObject& arm = model.AddChild("Body").AddChild("Arm", {0, 1, 0});
    Animator& animator = model.Add<Animator>();
};

TEST_F(AnimatorTest, PlaysRelativeToRestAndHoldsOrLoops) {
    animator.Play("Lift", Animator::Repeat::Once);
    arm.SetLocalScale(3);
    Run(1.5f);
    EXPECT_FLOAT_EQ(arm.LocalPosition().y, 3);
    // The time runs on past the end of a clip played once, while the pose holds at 1 + 2 = 3.
    EXPECT_NEAR(animator.NormalizedTime(), 1.5f, 1e-3);
    EXPECT_EQ(arm.LocalScale().x, 3) << "the clip does not scale";

    animator.Play("Lift", Animator::Repeat::Loop);
    // Play poses the model at once: the arm is back at its start before any frame has run.
    EXPECT_FLOAT_EQ(arm.LocalPosition().y, 1);
    Run(1.25f);
    // 1.25 seconds are a quarter into the second round: 1 + 2 * 0.25 = 1.5.
    EXPECT_NEAR(arm.LocalPosition().y, 1.5f, 1e-3);
}

TEST_F(AnimatorTest, TurnsAboutThePartsOwnAxes) {
    arm.SetLocalEulerAngles({90, 0, 0});
    animator.AddClip(ParseClip("clip Spin 1 loop\nArm rotation 0: 0  1: 0 360 0\nend", "test"));
    animator.Play("Spin", Animator::Repeat::Loop);
    Run(0.75f);
    // The rest rotation stands on the left of the product, so the clip turns about the arm's own,
    // already tilted axis; 0.75 of 360 is 270.
    EXPECT_LT(Angle(arm.LocalRotation(), Euler(90, 0, 0) * Euler(0, 270, 0)), 0.5f);
}

TEST_F(AnimatorTest, APauseStopsOnlyGameTime) {
    animator.Play("Lift", Animator::Repeat::Once);
    Time::SetScale(0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(arm.LocalPosition().y, 1);
    animator.realTime = true;
    Run(0.5f);
    EXPECT_NEAR(arm.LocalPosition().y, 2, 1e-3);
}

TEST_F(AnimatorTest, ACopyMadeMidClipMovesItsOwnPartsAndKnowsTheirRest) {
    animator.Play("Lift", Animator::Repeat::Once);
    Run(0.5f);
    // Copied at height 2, halfway up. The copy must still know that its rest is 1, or it would end
    // at 4 and go back to 2 when switched off.
    SceneObject& copy = Instantiate(model);
    // The original is frozen, so any movement it shows would come from the copy's animator.
    animator.speed = 0;
    Run(1);
    EXPECT_NEAR(arm.LocalPosition().y, 2, 1e-3);
    EXPECT_FLOAT_EQ(copy.Find("Body/Arm")->LocalPosition().y, 3);
    copy.SetActive(false);
    EXPECT_FLOAT_EQ(copy.Find("Body/Arm")->LocalPosition().y, 1);
}

TEST_F(AnimatorTest, UnknownNamesAreFailuresAndLostPartsAreSkipped) {
    animator.AddClip(ParseClip("clip Wag 1\nTail scale 0: 2\nArm scale 0: 2\nend", "test"));
    animator.Play("Fly", Animator::Repeat::Once);
    animator.Play("Wag", Animator::Repeat::Once);
    EXPECT_EQ(arm.LocalScale().x, 2);
    DestroyNow(arm);
    Frames(3);
    // The two failures are the unknown clip \"Fly\" and the missing part \"Tail\"; losing the arm
    // while its clip plays adds none in the three frames.
    EXPECT_EQ(TakeFailures(), 2);
}

TEST_F(AnimatorTest, APartMovesOnWhereverItGoesAndIsSkippedOnceItIsDestroyed) {
    animator.Play("Lift", Animator::Repeat::Loop);
    Run(0.25f);
    SceneObject& copy = Instantiate(model);
    SceneObject& elsewhere = CreateObject("Elsewhere");
    // Keeping the local position leaves the arm's height comparable: half of the clip is done
    // after both runs, so 1 + 1 = 2. The copy took over the first quarter and arrives at the same
    // height.
    arm.SetParent(elsewhere, Keep::Local);
    Run(0.25f);
    EXPECT_NEAR(arm.LocalPosition().y, 2, 1e-3);
    EXPECT_NEAR(copy.Find("Body/Arm")->LocalPosition().y, 2, 1e-3);

    // One dies outside its model, the other with its parent inside it.
    DestroyNow(elsewhere);
    DestroyNow(copy.Child(0));
    Run(0.5f);
    EXPECT_EQ(TakeFailures(), 0);
    EXPECT_TRUE(copy.Exists());
}

TEST_F(AnimatorTest, AnAnimatorBelowAnotherPosesAfterItAsInTurn) {
    animator.Play("Lift", Animator::Repeat::Loop);
    Animator& inner = model.Child(0).Add<Animator>();
    inner.AddClip(ParseClip("clip Sink 1 linear\nArm position 0: 0  1: 0 -2 0\nend", "test"));
    inner.Play("Sink", Animator::Repeat::Loop);
    Run(0.25f);
    // The inner animator counts from the arm's rest, not from the outer one's result: 1 - 2 * 0.25
    // = 0.5. Were the outer one last, it would be 1.5.
    EXPECT_NEAR(arm.LocalPosition().y, 0.5f, 1e-3) << "the inner one moves the arm last";
    inner.SetEnabled(false);
    Run(0.25f);
    // With the inner one off, the lift shows again at half its way.
    EXPECT_NEAR(arm.LocalPosition().y, 2, 1e-3);
}

TEST_F(AnimatorTest, AClipThatTakesUpAPartFindsItWhereTheAnimatorsBeforeLeftIt) {
    animator.Play("Lift", Animator::Repeat::Loop);
    Animator& inner = model.Child(0).Add<Animator>();
    inner.SetController(ParseController(
        "trigger Go\nstate Wait Still\nstate Down Sink\nWait -> Down when Go fade 0", "test"));
    // This clip has no tracks, so the inner animator leaves the arm alone until the trigger starts
    // the one that sinks.
    inner.AddClip(ParseClip("clip Still 1\nend", "test"));
    inner.AddClip(ParseClip("clip Sink 1 linear\nArm position 0: 0  1: 0 -2 0\nend", "test"));
    Frames(6);
    inner.SetTrigger("Go");
    Frames(1);
    // The arm rests where this frame's lift put it, and sinks from there for one frame.
    EXPECT_NEAR(arm.LocalPosition().y, 1 + 2 * 7 * test::FrameLength - 2 * test::FrameLength, 1e-4);
}

// The case above on 160 models at once, with four threads and then with one; both must give the
// height that posing them one after another gives.
TEST_F(AnimatorTest, ManyModelsPoseAsInTurnWhicheverThreadsWorkThemOut) {
    Animator& inner = model.Child(0).Add<Animator>();
    inner.SetController(ParseController(
        "trigger Go\nstate Wait Still\nstate Down Sink\nWait -> Down when Go fade 0", "test"));
    inner.AddClip(ParseClip("clip Still 1\nend", "test"));
    inner.AddClip(ParseClip("clip Sink 1 linear\nArm position 0: 0  1: 0 -2 0\nend", "test"));
    const int threadsBefore = ParallelThreads();
    for (const int threads : {4, 1}) {
        SetParallelThreads(threads);
        // Enough of them to be shared out, with changes of clip all through the frame.
        std::vector<SceneObject*> copies;
        for (int i = 0; i < 160; ++i) copies.push_back(&Instantiate(model));
        for (SceneObject* copy : copies)
            copy->Get<Animator>()->Play("Lift", Animator::Repeat::Loop);
        Frames(6);
        // Only every second model changes its clip, so models that take up a part and models that
        // don't are mixed within the frame.
        for (std::size_t i = 0; i < copies.size(); i += 2) {
            copies[i]->Child(0).Get<Animator>()->SetTrigger("Go");
        }
        Frames(1);
        for (std::size_t i = 0; i < copies.size(); ++i) {
            // The triggered models have sunk for one frame from where the seventh frame of the
            // lift put the arm; the others show the lift alone.
            const float sunk = i % 2 == 0 ? 2 * test::FrameLength : 0;
            EXPECT_NEAR(copies[i]->Find("Body/Arm")->LocalPosition().y,
                        1 + 2 * 7 * test::FrameLength - sunk, 1e-4)
                << threads << " threads, model " << i;
        }
        // The next round has to start without these models, or it would pose both sets.
        for (SceneObject* copy : copies) DestroyNow(*copy);
    }
    // The thread count outlives the test's models, so the old one is put back for the tests that
    // follow.
    SetParallelThreads(threadsBefore);
}

/// The shipped controller, driven as the units drive it.
class StandardControllerTest : public AnimatorTest {
protected:
    StandardControllerTest() {
        OpenResources({.root = ASSETS_FOLDER});
        animator.SetController(LoadController("Controller/StandardController"));
        // These clips move nothing: only their names, lengths and looping matter to the
        // controller. There is none for running, which one test relies on.
        for (const char* clip : {"DummyIdle 1 loop", "DummyWalk 1 loop", "DummyHit 0.3",
                                 "DummyAttack 0.6", "DummyAttack_2 0.6"}) {
            animator.AddClip(ParseClip(fmt::format("clip {}\nend", clip), "test"));
        }
        // Death borrows the lift, so the arm's height shows whether it played to its end.
        animator.SetClip("DummyDestroyed", animator.FindClip("Lift"));
    }

    // Also clears Destroyed, but leaves IsWalk and IsRun as they were.
    void Idle() {
        animator.SetTrigger("StartIdle");
        animator.SetBool("IsIdle", true);
        animator.SetFloat("Speed", 0);
        animator.SetBool("Destroyed", false);
    }
    void Walk() {
        animator.SetFloat("Speed", 2);
        animator.SetBool("IsWalk", true);
    }
    void Sprint() {
        animator.SetFloat("Speed", 1);
        animator.SetBool("IsWalk", false);
        animator.SetBool("IsRun", true);
    }
    void Hit() {
        animator.SetTrigger("Hit");
        animator.SetFloat("Speed", 0);
        animator.SetBool("IsHit", true);
    }
    // Withdraws what an earlier Idle() may have left set before it asks for the attack. The index
    // picks the clip: 0 plays DummyAttack and 1 plays DummyAttack_2.
    void Attack(float index) {
        animator.SetFloat("Speed", 0);
        animator.SetBool("IsWalk", false);
        animator.SetBool("IsIdle", false);
        animator.ResetTrigger("StartIdle");
        animator.SetFloat("AttackIndex", index);
        animator.SetTrigger("Attack");
        animator.RestartState();
    }

    // Advances the game before it looks, so the times of successive calls add up. It needs a
    // current clip, as the pointer isn't checked.
    std::string ClipAfter(float seconds) {
        Run(seconds);
        return animator.CurrentClip()->name;
    }
};

TEST_F(StandardControllerTest, AHitReturnsToWhatTheUnitWasDoing) {
    Idle();
    Walk();
    EXPECT_EQ(ClipAfter(0.1f), "DummyWalk");
    Hit();
    EXPECT_EQ(ClipAfter(0.1f), "DummyHit");
    EXPECT_EQ(ClipAfter(0.5f), "DummyWalk");
    const float before = animator.NormalizedTime();
    Run(1);
    // Hit() left Speed at 0, yet the walk's clip of one second goes round twice in a second, the
    // pace of the Speed of 2 set before the hit.
    EXPECT_NEAR(animator.NormalizedTime() - before, 2, 1e-3) << "at its old pace";

    Idle();
    EXPECT_EQ(ClipAfter(0.1f), "DummyIdle");
    Hit();
    EXPECT_EQ(ClipAfter(0.1f), "DummyHit");
    EXPECT_EQ(ClipAfter(0.5f), "DummyIdle");
}

TEST_F(StandardControllerTest, IdlingEveryFrameNeitherRestartsNorDelaysTheNextWalk) {
    for (int i = 0; i < 30; ++i) {
        Idle();
        Frames();
    }
    // Thirty frames are half of the one-second clip; restarted by each Idle(), the time would stay
    // near 0.
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-3);
    Walk();
    Frames(2);
    EXPECT_EQ(animator.CurrentState(), "Walk");
}

TEST_F(StandardControllerTest, AttacksPlayOutAndTheUnitMovesOn) {
    Sprint();
    EXPECT_EQ(ClipAfter(0.1f), "DummyWalk") << "stands in for the missing run";
    EXPECT_EQ(animator.CurrentState(), "Run");
    Attack(0);
    EXPECT_EQ(ClipAfter(0.4f), "DummyAttack");
    Idle();
    // Half a second into an attack of 0.6 seconds the idle still has to wait; 0.3 seconds later it
    // has taken over.
    EXPECT_EQ(ClipAfter(0.1f), "DummyAttack");
    EXPECT_EQ(ClipAfter(0.3f), "DummyIdle");
    Attack(1);
    EXPECT_EQ(ClipAfter(0.1f), "DummyAttack_2");
    Walk();
    Run(0.4f);
    // Walking doesn't wait in this way: its state is reached 0.5 seconds into the 0.6 of the
    // second attack.
    EXPECT_EQ(animator.CurrentState(), "Walk");
}

TEST_F(StandardControllerTest, DeathHoldsUntilTheUnitIsReused) {
    Walk();
    animator.SetBool("Destroyed", true);
    Run(0.5f);
    // Neither a hit nor an attack, with its restart of the state, may bring a dead unit back; the
    // lift holds at 3.
    Hit();
    Attack(0);
    EXPECT_EQ(ClipAfter(2), "Lift");
    EXPECT_FLOAT_EQ(arm.LocalPosition().y, 3);

    model.SetActive(false);
    // Switching the model off and on resets both pose and controller: the unit idles although
    // nothing here has cleared Destroyed.
    model.SetActive(true);
    EXPECT_FLOAT_EQ(arm.LocalPosition().y, 1);
    EXPECT_EQ(ClipAfter(0.1f), "DummyIdle");
}

TEST_F(StandardControllerTest, APartThatTheNextClipLeavesAloneFadesToRest) {
    animator.SetClip("DummyIdle", animator.FindClip("Lift"));
    Run(1.1f);
    Walk();
    Frames(3);
    // The walk has no track for the arm, so the arm sinks from 3 towards its rest at 1 during the
    // fade. After three frames a third of those 2 units is gone, and 0.2 seconds later all of it.
    EXPECT_NEAR(arm.LocalPosition().y, 3 - 2.0f / 3, 1e-3);
    Run(0.2f);
    EXPECT_FLOAT_EQ(arm.LocalPosition().y, 1);
}

}  // namespace
}  // namespace engine
