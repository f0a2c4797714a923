/*
 * Changes scenes and checks, from the notes that probes leave, in which order objects are built,
 * woken, announced and destroyed. Outside a frame LoadScene does its work before it returns, Start
 * steps included; asked for in a callback, the change waits. TraceOfFrames() gives only the notes
 * of the frames it runs, so the steps of a load made before it don't appear there, while Trace()
 * gives those since the last look.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/templates.h"
#include "support/probe.h"

namespace engine {
namespace {

using test::Probe;

/// Has the scenes "Menu" and "Battle", each with one probe, and notes the scene-loaded notice.
class ScenesTest : public test::ProbeTest {
protected:
    ScenesTest() {
        RegisterScene({"Menu", [] { Root("menu"); }});
        RegisterScene({"Battle", [] { Root("battle"); }});
        OnSceneLoaded().Add(&listener,
                            [](const std::string& name) { Probe::Note("<" + name + ">"); });
    }

    Entity listener;
};

TEST_F(ScenesTest, SceneIsBuiltWholeThenWokenAnnouncedAndStarted) {
    RegisterScene({"Boot", [] {
                       Probe& a = Root("a");
                       Root("b");
                       Under(a, "c");
                       a.At("Create", [] {
                           // "c" is built after "a", so finding it here shows that Create steps
                           // wait until the builder has returned.
                           EXPECT_TRUE(FindObject("c"));
                           EXPECT_EQ(ActiveSceneName(), "Boot");
                       });
                       Probe::Note("built");
                   }});
    LoadScene("Boot");
    Frames();
    EXPECT_EQ(Trace(),
              "built a.Create a.Enable b.Create b.Enable c.Create c.Enable <Boot> "
              "a.Start b.Start c.Start a.Update b.Update c.Update");
}

TEST_F(ScenesTest, ChangeAskedForInACallbackWaitsForTheFrameAndTheLastOneWins) {
    Root("a").At("Update", [] {
        LoadScene("Menu");
        // Replaces the request for "Menu", which is never built. "b" still gets its update,
        // because the change comes after the frame's updates.
        LoadScene("Battle");
    });
    Root("b");
    EXPECT_EQ(TraceOfFrames(),
              "a.Start b.Start a.Update b.Update a.Disable b.Disable a.Destroy b.Destroy "
              "battle.Create battle.Enable <Battle> battle.Start");
    EXPECT_EQ(TraceOfFrames(), "battle.Update");
}

TEST_F(ScenesTest, ChangeAskedForDuringAChangeFollowsIt) {
    for (const char* step : {"Create", "Enable", "Start"}) {
        const std::string name = std::string("Leaves at ") + step;
        RegisterScene({name, [step] {
                           Root("a").At(step, [] { LoadScene("Menu"); });
                           Root("b");
                       }});
        LoadScene(name);
        Frames(2);
        // The scene is completed and announced before it is left, even if its first object asks to
        // leave in Create.
        EXPECT_THAT(Trace(), testing::ContainsRegex("b.Enable <Leaves.*b.Destroy menu.Create"));
        EXPECT_EQ(ObjectCount(), 1);
    }
    // Here the clearing of the old scene makes the request: "Menu" is asked for while "Battle" is
    // being loaded, and has the last word.
    Root("a").At("Destroy", [] { LoadScene("Menu"); });
    LoadScene("Battle");
    Frames();
    EXPECT_EQ(ActiveSceneName(), "Menu");
    EXPECT_EQ(ObjectCount(), 1);
}

TEST_F(ScenesTest, OnlyKeptObjectsAndTemplatesOutliveTheScene) {
    const Template shape = CreateTemplate("shape");
    Probe& kept = Root("kept");
    const Ref<Probe> child = Under(kept, "child");
    // Keeping a child keeps its root as well, as "kept" goes on updating. The copy made next
    // doesn't inherit this and leaves with the scene.
    KeepAcrossScenes(child->Object());
    const Ref<SceneObject> copy = Instantiate(kept.Object());
    const Ref<Probe> inactive = Asleep("inactive");
    // Made while the old scene is being cleared, "debris" must go with it and not slip into the
    // new one.
    Root("leaver").At("Destroy", [] { CreateObject("debris"); });
    Frames();

    LoadScene("Menu");
    LoadScene("Menu");
    EXPECT_TRUE(shape && child);
    EXPECT_FALSE(copy || inactive || FindObject("debris"));
    EXPECT_EQ(TraceOfFrames(), "kept.Update child.Update menu.Update");

    runtime.reset();
    EXPECT_THAT(Trace(), testing::HasSubstr("kept.Destroy child.Destroy"));
    EXPECT_FALSE(shape);
}

TEST_F(ScenesTest, UnknownSceneChangesNothingAndAFaultyOneDoesNotStopTheNext) {
    LoadScene("Menu");
    LoadScene("Nowhere");
    const auto load = LoadSceneInBackground("Nowhere");
    Frames(3);
    EXPECT_EQ(TakeFailures(), 2);
    // A load that failed must not look finished, however many frames pass.
    EXPECT_FALSE(load->IsDone());
    EXPECT_TRUE(FindObject("menu"));

    RegisterScene({"Faulty", [] { throw std::runtime_error("no such sprite"); }});
    LoadScene("Faulty");
    EXPECT_EQ(TakeFailures(), 1);
    LoadScene("Battle");
    EXPECT_EQ(TraceOfFrames(), "battle.Update");
}

TEST_F(ScenesTest, BackgroundLoadPreparesATemplateEachFrameAndWaitsToBeActivated) {
    RegisterTemplate("Rat", [](SceneObject&) { Probe::Note("rat"); });
    RegisterTemplate("Dog", [](SceneObject&) { Probe::Note("dog"); });
    RegisterScene({"Lane", [] { Root("lane"); }, {"Rat", "Dog"}});
    const Ref<SceneObject> old = CreateObject("old");
    const auto load = LoadSceneInBackground("Lane");
    load->allowActivation = false;
    load->OnCompleted.Add(&listener, [] { Probe::Note("completed"); });

    EXPECT_EQ(TraceOfFrames(), "rat");
    EXPECT_THAT(load->Progress(), testing::AllOf(testing::Gt(0), testing::Lt(0.9f)));
    // One template is prepared a frame: "rat", then "dog", then four frames with nothing to do.
    // Progress stays at 0.9 until activation is allowed.
    EXPECT_EQ(TraceOfFrames(5), "dog");
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    EXPECT_EQ(TraceOfFrames(), "lane.Create lane.Enable <Lane> completed lane.Start");
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(old);
}

TEST_F(ScenesTest, LaterLoadReplacesABackgroundOne) {
    const auto first = LoadSceneInBackground("Battle");
    LoadScene("Menu");
    Frames(5);
    EXPECT_FALSE(first->IsDone());
    EXPECT_EQ(ActiveSceneName(), "Menu");

    // The completion callback asks for the next load while this one is finishing, and that request
    // must not be lost.
    LoadSceneInBackground("Menu")->OnCompleted.Add(&listener,
                                                   [] { LoadSceneInBackground("Battle"); });
    Frames(6);
    EXPECT_EQ(ActiveSceneName(), "Battle");
}

}  // namespace
}  // namespace engine
