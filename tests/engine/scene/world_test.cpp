/*
 * Drives the object world through whole frames and compares the notes that probes leave at their
 * steps with the expected order. A frame runs fixed steps, outstanding starts, updates, routines,
 * tweens and then destruction, and the tests change the tree from inside such steps to see that
 * nothing is skipped, repeated or left unpaired. An action given to a probe with At runs once,
 * after the probe has noted the step. The final test has no fixed expectation: its Vandal
 * components do random damage and check their own order of steps.
 */
#include "engine/scene/world.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "support/probe.h"

namespace engine {
namespace {

using test::Probe;
using testing::ElementsAre;
using WorldTest = test::ProbeTest;

Routine NoteEveryFrame() {
    for (;;) {
        co_await NextFrame();
        Probe::Note("routine");
    }
}

TEST_F(WorldTest, StepsFollowActivityAndCreateAndStartComeOnce) {
    Probe& a = Asleep("a");
    Under(a, "b");
    Under(a, "off").Object().SetActive(false);
    Under(a, "disabled").SetEnabled(false);
    EXPECT_EQ(TraceOfFrames(), "");

    a.Object().SetActive(true);
    // The disabled component gets Create but not Enable, while "off", on an inactive object, gets
    // nothing, and so no Destroy at the end either.
    EXPECT_EQ(Trace(), "a.Create a.Enable b.Create b.Enable disabled.Create");
    EXPECT_EQ(TraceOfFrames(2), "a.Start b.Start a.Update b.Update a.Update b.Update");

    a.Object().SetActive(false);
    Frames();
    a.Object().SetActive(true);
    Frames();
    EXPECT_EQ(Trace(), "a.Disable b.Disable a.Enable b.Enable a.Update b.Update");

    // The whole subtree is disabled before the first Destroy step runs.
    DestroyNow(a.Object());
    EXPECT_EQ(Trace(), "a.Disable b.Disable a.Destroy b.Destroy disabled.Destroy");
}

TEST_F(WorldTest, StartWaitsForTheComponentToBeEnabledAtAFrame) {
    Probe& a = Root("a");
    a.SetEnabled(false);
    EXPECT_EQ(TraceOfFrames(), "");
    a.SetEnabled(true);
    EXPECT_EQ(TraceOfFrames(), "a.Start a.Update");
}

TEST_F(WorldTest, FrameRunsItsPhasesInOrder) {
    Probe& a = Root("a");
    a.notesFixedSteps = true;
    a.StartRoutine(NoteEveryFrame());
    Frames();
    DelayedCall(a, 0, [] { Probe::Note("tween"); });
    // Destruction waits for the end of the frame, so "b" still gets its Start and Update.
    Destroy(Root("b").Object());
    Trace();

    runtime->Step(0.03f);
    EXPECT_EQ(Trace(),
              "a.Fixed a.Fixed b.Start a.Update b.Update routine tween b.Disable b.Destroy");
}

TEST_F(WorldTest, FixedStepsFollowCappedGameTimeAndUpdatesGoOnWhilePaused) {
    Root("a").notesFixedSteps = true;
    runtime->Step(0.02f);
    EXPECT_EQ(Trace(), "a.Create a.Enable a.Start a.Update");
    Time::SetScale(0.5f);
    // A minute in one step yields only two fixed steps, since the time that a single frame may
    // count is capped.
    runtime->Step(60);
    EXPECT_EQ(Trace(), "a.Fixed a.Fixed a.Update");
    Time::SetScale(0);
    EXPECT_EQ(TraceOfFrames(2), "a.Update a.Update");
}

TEST_F(WorldTest, WhatIsMadeDuringAFrameStartsBeforeItUpdates) {
    // An object made in a Start step still joins the same round of starts and the updates after
    // it. One made in an Update has missed the starts and waits for the next frame.
    Root("a").At("Start", [] { Root("b"); }).At("Update", [] { Root("c"); });
    EXPECT_EQ(TraceOfFrames(),
              "a.Start b.Create b.Enable b.Start a.Update c.Create c.Enable b.Update");
    EXPECT_EQ(TraceOfFrames(), "c.Start a.Update b.Update c.Update");
}

TEST_F(WorldTest, DestructionWaitsForTheEndOfTheFrameOrForGameTime) {
    const Ref<Probe> soon = Root("soon");
    const Ref<Probe> late = Root("late");
    Destroy(soon->Object());
    Destroy(soon->Object());
    Destroy(late->Object(), 0.5f);
    EXPECT_TRUE(soon);

    // Only the delayed destruction counts game time; the plain one comes at the end of the frame
    // even while paused. After that, 0.45 seconds are too few for "late" and 0.55 enough.
    Time::SetScale(0);
    Run(1);
    EXPECT_FALSE(soon);
    Time::SetScale(1);
    Run(0.45f);
    EXPECT_TRUE(late);
    Run(0.1f);
    EXPECT_FALSE(late);
    EXPECT_EQ(ObjectCount(), 0);
}

TEST_F(WorldTest, ReferenceStaysEmptyAndThrowsThoughItsSlotIsUsedAgain) {
    const Ref<SceneObject> old = CreateObject("old");
    // Leaves a delayed destruction pending for an object that is then destroyed at once. Neither
    // this nor the second DestroyNow may hit "fresh", which may sit in the same slot.
    Destroy(old, 0.1f);
    DestroyNow(old);
    Frames();
    const Ref<SceneObject> fresh = CreateObject("fresh");
    DestroyNow(old);
    Run(0.2f);
    EXPECT_TRUE(fresh);
    EXPECT_THROW(old->Path(), EmptyRefError);
}

TEST_F(WorldTest, DestroyingAComponentLeavesItsObject) {
    Probe& a = Root("a");
    SceneObject& object = a.Object();
    a.StartRoutine(NoteEveryFrame());
    // A routine started while its component is being destroyed must not outlive it: the second
    // frame leaves no note.
    a.At("Destroy", [&] { a.StartRoutine(NoteEveryFrame()); });
    Destroy(Ref<Component>(a));
    EXPECT_EQ(TraceOfFrames(2), "a.Start a.Update routine a.Disable a.Destroy");
    EXPECT_FALSE(object.Get<Probe>());
    EXPECT_EQ(FindObject("a"), &object);
}

TEST_F(WorldTest, FailingCallbackIsReportedAndTheRestGoOn) {
    for (const char* step : {"Create", "Enable", "Start", "Update", "Disable", "Destroy"}) {
        SCOPED_TRACE(step);
        log.clear();
        // Using an empty reference throws. The action comes after the note, so the failing step
        // still appears in the trace, and the later steps run as usual.
        Probe& a = Asleep("faulty").At(step, [] { Ref<SceneObject>()->Path(); });
        Under(a, "b");
        a.Object().SetActive(true);
        Destroy(a.Object());
        Frames();
        EXPECT_EQ(Trace(),
                  "faulty.Create faulty.Enable b.Create b.Enable faulty.Start b.Start "
                  "faulty.Update b.Update faulty.Disable b.Disable faulty.Destroy b.Destroy");
        EXPECT_EQ(TakeFailures(), 1);
        EXPECT_TRUE(Logged("faulty") && Logged(step) && Logged("empty reference to SceneObject"));
    }
}

TEST_F(WorldTest, ObjectMayDestroyItselfInAnyStep) {
    const std::pair<const char*, const char*> cases[] = {
        {"Create", "a.Create a.Destroy"},
        {"Enable", "a.Create a.Enable a.Disable a.Destroy"},
        {"Start", "a.Create a.Enable a.Start a.Disable a.Destroy"},
        {"Update", "a.Create a.Enable a.Start a.Update a.Disable a.Destroy"},
        {"Disable", "a.Create a.Enable a.Start a.Update a.Disable a.Destroy"},
        {"Destroy", "a.Create a.Enable a.Start a.Update a.Disable a.Destroy"},
    };
    for (const auto& [step, expected] : cases) {
        Probe& a = Asleep("a");
        std::string nameAfterwards;
        a.At(step, [&] {
            DestroyNow(a.Object());
            nameAfterwards = a.Object().name;
        });
        // Queued before the object wakes, so that the "Disable" and "Destroy" cases reach their
        // step at the end of the first frame.
        Destroy(a.Object());
        a.Object().SetActive(true);
        Frames(2);
        EXPECT_EQ(Trace(), expected) << step;
        EXPECT_EQ(nameAfterwards, "a") << step;
        EXPECT_EQ(ObjectCount(), 0) << step;
    }
}

TEST_F(WorldTest, DestroyedObjectKeepsItsPlaceForTheFrameButTakesNoChildren) {
    SceneObject& lane = CreateObject("lane", {10, 0, 0});
    SceneObject& mine = lane.AddChild("mine", {0, 0, 1});
    DestroyNow(mine);
    // Until the frame ends, the destroyed object keeps its transform and place for whoever still
    // holds a reference, but it no longer counts and refuses children.
    EXPECT_EQ(mine.Position(), Vec3(10, 0, 1));
    EXPECT_EQ(mine.SiblingIndex(), 0);
    EXPECT_THROW(mine.AddChild("spark"), EmptyRefError);
    EXPECT_THROW(Instantiate(lane, mine), EmptyRefError);
    EXPECT_EQ(ObjectCount(), 1);
}

TEST_F(WorldTest, ObjectMayDeactivateItselfInAnyStepAndGoOnLater) {
    struct Case {
        const char* step;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"Create", "a.Create", "a.Enable b.Create b.Enable a.Start b.Start a.Update b.Update"},
        {"Enable", "a.Create a.Enable a.Disable",
         "a.Enable b.Create b.Enable a.Start b.Start a.Update b.Update"},
        {"Start", "a.Create a.Enable b.Create b.Enable a.Start a.Disable b.Disable",
         "a.Enable b.Enable b.Start a.Update b.Update"},
        {"Update",
         "a.Create a.Enable b.Create b.Enable a.Start b.Start a.Update a.Disable b.Disable",
         "a.Enable b.Enable a.Update b.Update"},
    };
    for (const auto& [step, before, after] : cases) {
        Probe& a = Asleep("a");
        Under(a, "b");
        a.At(step, [&] { a.Object().SetActive(false); });
        // The action runs in the first pass only. The second activation then shows which steps
        // were still owed, such as b.Start after "a" deactivated itself in its own Start.
        for (const char* expected : {before, after}) {
            a.Object().SetActive(true);
            Frames();
            EXPECT_EQ(Trace(), expected) << step;
        }
        DestroyNow(a.Object());
        Trace();
    }
}

TEST_F(WorldTest, ObjectReactivatedWhileItIsBeingDeactivatedKeepsRunning) {
    Probe& a = Root("a");
    Probe& b = Under(a, "b");
    a.At("Disable", [&] { a.Object().SetActive(true); });
    a.Object().SetActive(false);
    EXPECT_TRUE(a.IsRunning() && b.IsRunning() && b.Object().IsActive());
}

TEST_F(WorldTest, UpdateSkipsWhatAnEarlierOneRemovedAndRepeatsNothing) {
    Probe& a = Root("a");
    Probe& b = Root("b");
    Probe& c = Root("c");
    Root("d");
    Frames();
    a.At("Update", [&] {
        DestroyNow(b.Object());
        c.Object().SetActive(false);
        // Switching off and on puts "a" at the end of the update order, behind "d", but must not
        // earn it a second update in this frame.
        a.SetEnabled(false);
        a.SetEnabled(true);
    });
    EXPECT_EQ(TraceOfFrames(),
              "a.Update b.Disable b.Destroy c.Disable a.Disable a.Enable d.Update");
    EXPECT_EQ(TraceOfFrames(), "d.Update a.Update");
}

TEST_F(WorldTest, OnDestroyStillSeesItsSubtreeAndMayDestroyMore) {
    Probe& parent = Root("parent");
    const Ref<Probe> a = Under(parent, "a");
    const Ref<Probe> b = Under(*a, "b");
    const Ref<Probe> other = Root("other");
    Ref<Probe> orphan;
    b->At("Destroy", [&] {
        EXPECT_TRUE(a && b);
        // The subtree is already being destroyed, so a child added now must go with it. The next
        // two calls start a destruction around the one in progress and queue another, which is
        // still carried out in this frame.
        orphan = Under(*a, "orphan");
        DestroyNow(parent.Object());
        Destroy(other->Object());
    });
    Destroy(a->Object());
    Frames();
    EXPECT_FALSE(a || b || orphan || other);
    EXPECT_EQ(ObjectCount(), 0);
}

TEST_F(WorldTest, ChildThatDestroysItsParentLeavesItsSiblingsTheirLastSteps) {
    Probe& parent = Root("parent");
    Probe& group = Under(parent, "group");
    // Destroys an ancestor while the group's children are getting their Destroy steps; "b", "c"
    // and "d" must still get theirs afterwards.
    Under(group, "a").At("Destroy", [&] { DestroyNow(parent.Object()); });
    const Ref<Probe> b = Under(group, "b");
    const Ref<Probe> c = Under(group, "c");
    Under(group, "d").At("Destroy", [&] {
        EXPECT_TRUE(b && c);
        for (int i = 0; i < 20; ++i) Under(group, "debris");
    });
    Trace();
    DestroyNow(group.Object());
    EXPECT_THAT(Trace(), testing::EndsWith("parent.Destroy b.Destroy c.Destroy d.Destroy"));
    EXPECT_EQ(ObjectCount(), 0);
}

TEST_F(WorldTest, ReparentingFollowsTheNewParentsActivityAndFate) {
    Probe& doomed = Root("doomed");
    Probe& parked = Asleep("parked");
    const Ref<Probe> a = Under(doomed, "a");
    Destroy(doomed.Object());
    doomed.At("Update", [&] { a->Object().SetParent(parked.Object()); });
    EXPECT_EQ(TraceOfFrames(),
              "doomed.Start a.Start doomed.Update a.Disable doomed.Disable doomed.Destroy");
    a->Object().SetParent({});
    EXPECT_EQ(Trace(), "a.Enable");
    EXPECT_THAT(RootObjects(), ElementsAre(&parked.Object(), &a->Object()));
}

TEST_F(WorldTest, BuildThenWakeHoldsTheStepsBackAndKeepsBuildOrder) {
    BuildThenWake([] {
        Probe& a = Root("a");
        Root("b");
        // Made after "b", so "c" also wakes after it: the order of building counts here, not the
        // place in the tree.
        Under(a, "c");
        Under(a, "off").Object().SetActive(false);
        Probe::Note("built");
    });
    EXPECT_EQ(Trace(), "built a.Create a.Enable b.Create b.Enable c.Create c.Enable");

    const auto faulty = [] { throw std::runtime_error("unfinished"); };
    BuildThenWake(faulty);
    EXPECT_EQ(TakeFailures(), 1);
    // Wakes at once, which shows that the failed build has released its hold on the steps.
    Root("d");
    EXPECT_EQ(Trace(), "d.Create d.Enable");
}

TEST_F(WorldTest, RoutineStartedDuringABuildEndsWithItsObject) {
    BuildThenWake([] {
        Probe& a = Root("a");
        a.StartRoutine(NoteEveryFrame());
        DestroyNow(a.Object());
    });
    EXPECT_EQ(TraceOfFrames(2), "");
    EXPECT_EQ(RoutineScheduler::Count(), 0);
}

TEST_F(WorldTest, LookupsGoDepthFirstAndPassOverInactiveObjectsAndTemplates) {
    CreateTemplate("x").Add<Probe>();
    Probe& asleep = Asleep("x");
    Probe& a = Root("a");
    Probe& b = Root("x");
    Probe& nested = Under(Under(a, "off"), "x");
    Probe& off = *nested.Object().Parent()->Get<Probe>();
    Probe& deep = Under(a, "x");
    off.Object().SetActive(false);

    // Of the four objects called "x" outside templates, one is inactive and one has an inactive
    // parent. "deep" comes before the root "x", because its root "a" was made earlier.
    EXPECT_EQ(FindObject("x"), &deep.Object());
    EXPECT_THAT(FindAll<Probe>(), ElementsAre(&a, &deep, &b));
    EXPECT_THAT(FindAll<Probe>(Search::All), ElementsAre(&asleep, &a, &off, &nested, &deep, &b));
    EXPECT_EQ(a.Object().Find("off/x"), &nested.Object());
    EXPECT_FALSE(a.Object().Find("off/y"));
    EXPECT_EQ(nested.Object().Path(), "a/off/x");
    EXPECT_EQ(ObjectCount(), 6);
}

/// Does something drastic to a random object from inside its steps, and checks their order.
class Vandal : public Component {
public:
    /// Of vandals that were created and not yet destroyed.
    static inline int alive = 0;
    // A budget shared by the vandals. An act can trigger steps that act again, so this is what
    // ends the recursion.
    static inline int actsLeft = 0;

    Vandal() = default;
    // Copies the base alone, so that a copy begins as New with no starts, as its own Create step
    // expects.
    Vandal(const Vandal& original) : Component(original) {}

private:
    enum class Stage { New, Off, On, Gone };

    void OnCreate() override { ++alive, Pass(Stage::New, Stage::Off); }
    void OnEnable() override { Pass(Stage::Off, Stage::On); }
    void OnStart() override { ++starts, Pass(Stage::On, Stage::On); }
    void OnDisable() override { Pass(Stage::On, Stage::Off); }
    void OnDestroy() override { --alive, Pass(Stage::Off, Stage::Gone); }
    void OnUpdate() override {
        EXPECT_EQ(starts, 1);
        Pass(Stage::On, Stage::On);
    }

    // Records the new stage before acting, because an act may bring this same component to its
    // next step before Pass returns. That nested step then finds the stage it expects.
    void Pass(Stage from, Stage to) {
        EXPECT_EQ(std::exchange(stage, to), from);
        const std::vector<Ref<Vandal>> all = FindAll<Vandal>(Search::All);
        if (all.empty() || actsLeft-- <= 0) return;
        // Three times in four picks from the vandals just gathered, otherwise this component. Both
        // picks are made before Act, which may destroy what the references point to.
        const auto pick = [&]() -> Vandal& { return Roll(4) ? *all[Roll(all.size())] : *this; };
        Vandal& victim = pick();
        Act(victim, pick().Object());
    }

    static void Act(Vandal& victim, SceneObject& other) {
        SceneObject& object = victim.Object();
        switch (Roll(12)) {
            case 0: return DestroyNow(object);
            case 1: return Destroy(object);
            case 2: return DestroyNow(Ref<Component>(victim));
            case 3: return victim.SetEnabled(!victim.Enabled());
            case 4: return void(object.Add<Vandal>());
            case 5: return void(object.AddChild("child").Add<Vandal>());
            // The limit keeps copies of whole subtrees from multiplying without end.
            case 6: return void(ObjectCount() < 50 && Instantiate(object, other).Exists());
            case 7: return object.SetParent({});
            // An object can't go under its own descendant; SetParent would throw, and that would
            // count as a failure.
            case 8: return other.IsUnder(object) ? void() : object.SetParent(other);
            default: return object.SetActive(!object.ActiveSelf());
        }
    }

    static int Roll(std::size_t sides) { return Random().Range(0, static_cast<int>(sides)); }

    Stage stage = Stage::New;
    int starts = 0;
};

TEST_F(WorldTest, StepsStayPairedWhateverCallbacksDoToTheTree) {
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 4; ++i) {
            SceneObject& root = CreateObject("root");
            root.Add<Vandal>();
            root.AddChild("child").Add<Vandal>().Object().AddChild("leaf").Add<Vandal>();
        }
        // The trees were built with no acts left, so the damage starts with the frames and not
        // halfway through building.
        Vandal::actsLeft = 60;
        Frames(3);
        for (const Ref<Vandal>& vandal : FindAll<Vandal>(Search::All)) {
            const SceneObject& object = vandal->Object();
            EXPECT_EQ(object.IsActive(),
                      object.ActiveSelf() && (!object.Parent() || object.Parent()->IsActive()));
            EXPECT_EQ(vandal->IsRunning(), vandal->Enabled() && object.IsActive());
        }

        // Destroying a root can add or remove others, so the list is asked for anew each time; the
        // small budget makes sure that it empties.
        Vandal::actsLeft = 10;
        while (!RootObjects().empty()) DestroyNow(RootObjects().front());
        Vandal::actsLeft = 0;
        Frames();
        EXPECT_EQ(Vandal::alive, 0);
        EXPECT_EQ(ObjectCount(), 0);
        EXPECT_EQ(TakeFailures(), 0) << testing::PrintToString(log);
    }
}

}  // namespace
}  // namespace engine
