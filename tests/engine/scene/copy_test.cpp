/*
 * Checks what a copied object keeps, what it gets anew and which references it redirects. Turret
 * holds one member of each kind that copying treats differently, while Probe notes its life cycle
 * calls so that their order can be compared as text. Templates are covered too: they are built by
 * a registered function and serve as originals that don't run themselves.
 */
#include <map>

#include "engine/scene/templates.h"
#include "support/probe.h"

namespace engine {
namespace {

using test::Probe;
using CopyTest = test::ProbeTest;

// The references sit directly in fields as well as inside a struct in a vector in a map, so
// copying has to reach nested ones too.
class Turret : public Component {
public:
    struct Mount {
        Ref<SceneObject> barrel;
    };

    Routine Fire() {
        for (;;) {
            co_await NextFrame();
            ++shots;
        }
    }

    int shots = 0;
    Ref<SceneObject> target;
    Ref<Turret> partner;
    std::map<std::string, std::vector<Mount>> mounts;
    Event<> OnFired;
    Vec3 createdAt{0};

private:
    // Records the place at creation, which reveals a copy that is moved into position too late.
    void OnCreate() override { createdAt = Position(); }
};

TEST_F(CopyTest, InnerReferencesPointIntoTheCopyAndOuterOnesStay) {
    SceneObject& enemy = CreateObject("enemy");
    SceneObject& original = CreateObject("base");
    Turret& first = original.Add<Turret>();
    Turret& second = original.AddChild("head").Add<Turret>();
    first.target = enemy;
    first.partner = second;
    first.mounts["left"] = {{second.Object()}};
    second.partner = first;
    second.target = original;

    // A copy of a copy, so references redirected the first time must be redirected again.
    SceneObject& copy = Instantiate(Instantiate(original));
    const Ref<Turret> top = copy.Get<Turret>();
    const Ref<Turret> head = copy.Child(0).Get<Turret>();
    EXPECT_EQ(top->target, &enemy);
    EXPECT_EQ(top->partner, head);
    EXPECT_EQ(top->mounts["left"].at(0).barrel, &copy.Child(0));
    EXPECT_EQ(head->partner, top);
    EXPECT_EQ(head->target, &copy);
    EXPECT_EQ(first.partner, &second);
    // Here the head alone is copied. Its partner lies outside what is copied, so the reference
    // stays with the original base.
    EXPECT_EQ(Instantiate(second.Object()).Get<Turret>()->partner, &first);
}

TEST_F(CopyTest, ValuesAreCopiedButNotSubscriptionsOrRoutines) {
    Turret& turret = CreateObject("turret", {1, 2, 3}).Add<Turret>();
    SceneObject& original = turret.Object();
    original.tag = "Ally";
    original.layer = 7;
    original.SetLocalScale(2);
    original.AddChild("flash").SetActive(false);
    turret.shots = 5;
    turret.SetEnabled(false);
    turret.OnFired.Add(&turret, [] {});
    turret.StartRoutine(turret.Fire());

    SceneObject& copy = Instantiate(original);
    // The routine adds one shot per frame: the original goes from 5 to 6, while the copy stays at
    // 5 as it has no routine.
    Frames();
    EXPECT_EQ(std::tie(copy.name, copy.tag, copy.layer), std::tuple("turret", "Ally", 7));
    EXPECT_EQ(copy.WorldMatrix(), original.WorldMatrix());
    EXPECT_FALSE(copy.Child(0).ActiveSelf());
    EXPECT_FALSE(copy.Get<Turret>()->Enabled());
    EXPECT_EQ(copy.Get<Turret>()->OnFired.Count(), 0);
    EXPECT_EQ(copy.Get<Turret>()->shots, 5);
    EXPECT_EQ(turret.shots, 6);
}

TEST_F(CopyTest, CopyOfALiveObjectGoesThroughItsOwnSteps) {
    Probe& original = Root("a");
    Under(original, "b");
    Frames();
    Trace();
    Instantiate(original.Object());
    EXPECT_EQ(Trace(), "a.Create a.Enable b.Create b.Enable");
    // The original goes before the next frame because its notes would carry the same names as the
    // copy's.
    DestroyNow(original.Object());
    EXPECT_EQ(TraceOfFrames(), "a.Start b.Start a.Update b.Update");
}

TEST_F(CopyTest, CopyIsInPlaceWhenItIsCreated) {
    SceneObject& original = CreateTemplate("turret");
    original.SetLocalPosition({1, 0, 0});
    original.Add<Turret>();
    SceneObject& parent = CreateObject("parent", {0, 10, 0});

    EXPECT_EQ(Instantiate(original).Get<Turret>()->createdAt, Vec3(1, 0, 0));
    EXPECT_EQ(Instantiate(original, parent).Get<Turret>()->createdAt, Vec3(1, 10, 0));
    // A position given outright is in world space, so the parent's height of 10 isn't added as it
    // is above.
    EXPECT_EQ(Instantiate(original, {4, 5, 6}, NoRotation, parent).Get<Turret>()->createdAt,
              Vec3(4, 5, 6));
    // The parent has two children from the lines above. Its copy has the same two and doesn't
    // contain itself.
    EXPECT_EQ(Instantiate(parent, parent).ChildCount(), 2);
}

TEST_F(CopyTest, TemplateIsBuiltOnceAndOnlyItsCopiesRun) {
    RegisterTemplate("Parts/Barrel", [](SceneObject& root) { root.Add<Probe>(); });
    RegisterTemplate("Models/Gun", [](SceneObject& root) {
        Probe::Note("built");
        Instantiate(*LoadTemplate("Parts/Barrel"), root);
    });
    const Template gun = LoadTemplate("models/GUN");
    EXPECT_EQ(LoadTemplate("Models/Gun"), gun);
    Frames();
    // Loading twice, with different case, built the template once, and the probe inside it stayed
    // silent through a frame.
    EXPECT_EQ(Trace(), "built");

    EXPECT_EQ(Instantiate(*gun).Child(0).Path(), "Gun/Barrel");
    EXPECT_EQ(Trace(), "Barrel.Create Barrel.Enable");
}

TEST_F(CopyTest, MissingTemplateIsAFailureUnlessItMayBeAbsent) {
    EXPECT_FALSE(FindTemplate("Models/None"));
    EXPECT_EQ(TakeFailures(), 0);
    EXPECT_FALSE(LoadTemplate("Models/None"));
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_TRUE(Logged("Models/None"));
}

}  // namespace
}  // namespace engine
