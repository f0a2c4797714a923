/*
 * Sets colliders up in a small world, runs whole frames and compares the trigger entries and exits
 * that were heard, in exact order. A Listener on an object writes its events to the one log that
 * the fixture owns, and HeardInAWhile runs six frames and hands that log over emptied, so an
 * expectation sees just what happened since the last one. Objects without a Listener still collide
 * but write nothing, which is why many lists name one side of a pair. Tests place or change
 * objects first and listen afterwards, as events come while frames run.
 */
#include "engine/core/workers.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes "self>other" for an entry and "self<other" for an exit.
struct Listener : Component {
    // Points at the fixture's log. Both handlers use it unchecked, so it must be set before the
    // first frame in which the object can meet something.
    std::vector<std::string>* heard = nullptr;
    // Runs after the entry is written, so the line stays in the log even if this destroys an
    // object or throws.
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        heard->push_back(Object().name + ">" + other.Object().name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        heard->push_back(Object().name + "<" + other.Object().name);
    }
};

// Moves ten units in one update, far more than a collider's width here, so it meets what lies
// between only if the whole move is swept.
struct Flier : Component {
    void OnUpdate() override { Object().MoveBy({0, 0, 10}); }
};

struct Drifter : Component {
    Vec3 pace{0};
    void OnUpdate() override { Object().MoveBy(pace); }
};

class Triggers : public test::EngineTest {
protected:
    SceneObject& Zombie(std::string name, Vec3 at) {
        SceneObject& zombie = CreateObject(std::move(name), at);
        zombie.Add<CapsuleCollider>(0.3f, 2.0f);
        return zombie;
    }

    // The trigger comes with its Listener, and tests that need a reaction set onEnter on it
    // afterwards.
    SceneObject& Trigger(std::string name, Vec3 at, float radius = 0.1f) {
        SceneObject& trigger = CreateObject(std::move(name), at);
        trigger.Add<SphereCollider>(radius).isTrigger = true;
        Listen(trigger);
        return trigger;
    }

    void Listen(SceneObject& object) { object.Add<Listener>().heard = &heard; }

    // Several frames are run because a single one may pass without a fixed step. The exchange
    // leaves the log empty for the next call.
    std::vector<std::string> HeardInAWhile() {
        Frames(6);
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(Triggers, BothObjectsHearOneEntryAndOneExit) {
    Trigger("zone", {}, 1);
    SceneObject& zombie = Zombie("a", {5, 0, 0});
    Listen(zombie);
    // Stands exactly where the listening "a" does. Neither is a trigger, so the overlap must stay
    // unheard.
    Zombie("neighbour", {5, 0, 0});
    EXPECT_THAT(HeardInAWhile(), IsEmpty());
    // The radii reach 1 + 0.3 = 1.3 units, so 1.2 is a meeting and 1.4 below is not.
    zombie.SetPosition({1.2f, 0, 0});
    EXPECT_THAT(HeardInAWhile(), ElementsAre("zone>a", "a>zone"));
    zombie.SetPosition({1.4f, 0, 0});
    EXPECT_THAT(HeardInAWhile(), ElementsAre("zone<a", "a<zone"));
}

TEST_F(Triggers, TwoTriggersMeetOnceAndOnlyWhenTheirLayersDo) {
    Trigger("a", {}).layer = 3;
    Trigger("b", {}).layer = 4;
    // The layers are named the other way round than when they are joined again below: a pair of
    // layers has no order.
    SetLayersMeet(4, 3, false);
    EXPECT_THAT(HeardInAWhile(), IsEmpty());
    SetLayersMeet(3, 4, true);
    EXPECT_THAT(HeardInAWhile(), ElementsAre("a>b", "b>a"));
}

// The far zombie is created first, so the expected order can come only from the distance along the
// path.
TEST_F(Triggers, AFastBulletMeetsAllOnItsWayNearestFirst) {
    Zombie("far", {0, 0, 4});
    // The bullet's 0.1 and the zombie's 0.3 reach 0.4 sideways: 0.35 is hit, and 0.45 in the next
    // line is missed.
    Zombie("near", {0.35f, 0, 2});
    Zombie("aside", {0.45f, 0, 3});
    const auto passage = ElementsAre("b>near", "b>far", "b<near", "b<far");

    Trigger("b", {}).Add<Body>().SetVelocity({0, 0, 500});
    EXPECT_THAT(HeardInAWhile(), passage);
    // Also when it first moves in a frame without a fixed step.
    for (int phase = 0; phase < 6; ++phase) {
        SceneObject& bullet = Trigger("b", {});
        bullet.Add<Flier>();
        EXPECT_THAT(HeardInAWhile(), passage) << phase;
        Destroy(bullet);
        // Six frames of listening and this one make seven a round, so against a rhythm that
        // repeats every six frames each round starts one frame later.
        Frames();
    }
}

TEST_F(Triggers, ABulletFiredInAnUpdateIsSweptOverItsFirstTweenedMove) {
    struct Gun : Component {
        std::function<void()> fire;
        void OnUpdate() override {
            // Comes before the shot so that the gun fires in one update only.
            SetEnabled(false);
            fire();
        }
    };
    Zombie("a", {0, 0, 2});
    CreateObject("gun").Add<Gun>().fire = [this] {
        // The tween lasts a single frame, so the bullet covers all ten units in one move and the
        // zombie at 2 is met only by a sweep.
        TweenMove(Trigger("b", {}), {0, 0, 10}, test::FrameLength);
    };
    EXPECT_THAT(HeardInAWhile(), ElementsAre("b>a", "b<a"));
}

TEST_F(Triggers, ABulletThatIsSpentOrReusedByItsFirstHitHitsNoMore) {
    Zombie("near", {0, 0, 2});
    // The far zombie listens too, so a hit would show from its side even when the bullet can no
    // longer write.
    Listen(Zombie("far", {0, 0, 4}));
    const std::function<void(SceneObject&)> endings[] = {
        [](SceneObject& bullet) { bullet.SetActive(false); },
        [](SceneObject& bullet) { DestroyNow(bullet); },
        [](SceneObject& bullet) {
            // Reuse from within the handler: the bullet is active again when the handler returns,
            // yet the rest of the old sweep must not count for it.
            bullet.SetActive(false);
            bullet.SetActive(true);
            bullet.SetPosition({0, 0, -5});
        }};
    for (const auto& end : endings) {
        SceneObject& bullet = Trigger("b", {});
        bullet.Add<Body>().SetVelocity({0, 0, 500});
        bullet.Get<Listener>()->onEnter = [&](Collider&) { end(bullet); };
        EXPECT_THAT(HeardInAWhile(), ElementsAre("b>near"));
    }
}

TEST_F(Triggers, APooledBulletDoesNotSweepFromItsOldPlace) {
    Zombie("a", {0, 0, 5});
    // The zombie at 5 lies between this place and the origin, where the bullet is put on reuse. A
    // sweep from the old place would hit it.
    SceneObject& bullet = Trigger("b", {0, 0, 10});
    Frames(3);
    bullet.SetActive(false);
    bullet.SetActive(true);
    bullet.SetPosition({});
    EXPECT_THAT(HeardInAWhile(), IsEmpty());
}

TEST_F(Triggers, APooledZombieLeavesAndEntersAnew) {
    Trigger("zone", {}, 1);
    SceneObject& zombie = Zombie("a", {});
    // Takes the first entry out of the log, which is not what is tested here.
    HeardInAWhile();
    // Off and on again between two frames, without a move. The overlap looks the same before and
    // after, but it must still end and begin anew.
    zombie.SetActive(false);
    zombie.SetActive(true);
    EXPECT_THAT(HeardInAWhile(), ElementsAre("zone<a", "zone>a"));
    zombie.Get<Collider>()->SetEnabled(false);
    EXPECT_THAT(HeardInAWhile(), ElementsAre("zone<a"));
}

TEST_F(Triggers, HandlersMayDestroySpawnAndThrow) {
    SceneObject& zone = Trigger("zone", {}, 1);
    Zombie("a", {});
    const Ref<SceneObject> doomed = Zombie("b", {});
    Zombie("c", {});
    zone.Get<Listener>()->onEnter = [&](Collider& other) {
        // The reference is empty once "b" is destroyed, so the handler does its work at the first
        // entry and just returns at the later ones.
        if (!doomed) return;
        DestroyNow(doomed);
        Instantiate(other.Object()).name = "copy";
        DestroyNow(other.Object());
        throw std::runtime_error("broken handler");
    };
    // "b" is gone before its turn and stays unheard, while "c" is still told after the throw. The
    // copy is met as a newcomer, and the exception counts as one failure.
    EXPECT_THAT(HeardInAWhile(), ElementsAre("zone>a", "zone>c", "zone>copy"));
    EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(Triggers, ACollidersFieldsAreSeenAnewWhileItStandsStill) {
    SceneObject& zone = Trigger("zone", {}, 1);
    SceneObject& zombie = Zombie("a", {2, 0, 0});
    auto& crate = CreateObject("crate", {0, 0, 3}).Add<BoxCollider>();
    EXPECT_THAT(HeardInAWhile(), IsEmpty());

    // 1.8 + 0.3 = 2.1 now reaches the zombie at 2.
    zone.Get<SphereCollider>()->radius = 1.8f;
    EXPECT_THAT(HeardInAWhile(), ElementsAre("zone>a"));
    auto& capsule = *zombie.Get<CapsuleCollider>();
    // Moves the capsule's axis to x = 3, beyond the reach of 2.1, while the object itself stays at
    // 2.
    capsule.center = {1, 0, 0};
    EXPECT_THAT(HeardInAWhile(), ElementsAre("zone<a"));
    // 1.8 + 1.3 = 3.1 reaches the axis at 3 again. The crate's new depth of 3 brings its near face
    // to 3 - 1.5 = 1.5, inside the zone's 1.8.
    capsule.radius = 1.3f;
    crate.size = {1, 1, 3};
    EXPECT_THAT(HeardInAWhile(), ElementsAre("zone>a", "zone>crate"));
    // A radius that is not a number must end this overlap and leave the crate's alone.
    capsule.radius = NAN;
    EXPECT_THAT(HeardInAWhile(), ElementsAre("zone<a"));
}

TEST_F(Triggers, ATriggerThatStandsStillIsSeenToStopAndStartAgain) {
    auto& zone = *Trigger("zone", {}, 1).Get<SphereCollider>();
    Zombie("a", {0.5f, 0, 0});
    // Five units deep around z = 3, so its near face is at 0.5, within the zone's radius of 1.
    auto& crate = CreateObject("crate", {0, 0, 3}).Add<BoxCollider>(Vec3{1, 1, 5});
    EXPECT_THAT(HeardInAWhile(), ElementsAre("zone>a", "zone>crate"));
    zone.isTrigger = false;
    EXPECT_THAT(HeardInAWhile(), ElementsAre("zone<a", "zone<crate"));
    // One trigger is enough for a pair, so the zone hears the crate although it is no trigger
    // itself at this point.
    crate.isTrigger = true;
    Listen(crate.Object());
    EXPECT_THAT(HeardInAWhile(), ElementsAre("crate>zone", "zone>crate"));
    // The pair with the crate has lasted since the step before, so only the zombie is new.
    zone.isTrigger = true;
    EXPECT_THAT(HeardInAWhile(), ElementsAre("zone>a"));
}

TEST_F(Triggers, ATurnedAndScaledBoxNoticesCapsulesAndBoxesAtItsEdge) {
    SceneObject& cone = CreateObject("cone");
    cone.Add<BoxCollider>().isTrigger = true;
    cone.SetLocalScale({1, 1, 10});
    cone.SetEulerAngles({0, 45, 0});
    Listen(cone);
    // The box is half a unit wide to each side and the capsule adds 0.3: 0.75 lies within 0.8, and
    // 0.85 in the next line does not.
    Zombie("in", cone.Forward() * 4.0f + cone.Right() * 0.75f + Up * 1.1f);
    Zombie("out", cone.Forward() * 4.0f + cone.Right() * 0.85f);
    // The crate is not turned, so it points a corner at the box and reaches 0.707. With the box's
    // 0.5 that makes 1.207, between 1.15 and 1.25.
    CreateObject("crate", cone.Right() * 1.15f).Add<BoxCollider>();
    CreateObject("far crate", cone.Right() * 1.25f).Add<BoxCollider>();
    EXPECT_THAT(HeardInAWhile(), ElementsAre("cone>in", "cone>crate"));
}

TEST_F(Triggers, ALongBeamOverACrowdHearsEachThatItCoversOnceInOrder) {
    // Enough of them that the beam's search is shared out, and a crate too large for the grid.
    std::vector<std::string> inside;
    for (int i = 0; i < 300; ++i) {
        const Vec3 at{static_cast<float>(i % 20) - 10, 0, static_cast<float>(i / 20) - 7};
        Zombie("z" + std::to_string(i), at);
        // The beam reaches 3.25 to each side. A capsule at x = 3 is inside, while one at 4 starts
        // at 3.7. Seven columns of fifteen rows make 105 entries, expected in the order of
        // creation.
        if (std::abs(at.x) <= 3) inside.push_back("beam>z" + std::to_string(i));
    }
    CreateObject("crate", {0, 0, 9}).Add<BoxCollider>(Vec3{12, 1, 1});
    inside.push_back("beam>crate");
    SceneObject& beam = CreateObject("beam", {0, 1, 1});
    beam.Add<BoxCollider>(Vec3{6.5f, 1, 17}).isTrigger = true;
    Listen(beam);
    EXPECT_EQ(HeardInAWhile(), inside);
}

TEST_F(Triggers, ACrowdIsHeardAlikeHoweverManyThreadsReadIt) {
    // The count outlasts the test's own objects, so it is put back at the end.
    const int threadsBefore = ParallelThreads();
    std::vector<std::string> heardBefore;
    for (const int threads : {1, 4}) {
        SetParallelThreads(threads);
        // Enough of them to be read on the pool: most under a parent that drifts itself, some at
        // the root, one with a second collider, and balls among the capsules.
        SceneObject& crowd = CreateObject("crowd");
        crowd.Add<Drifter>().pace = {0.01f, 0, 0};
        // The parent goes in first, so the teardown from the back reaches it last.
        std::vector<SceneObject*> all{&crowd};
        for (int i = 0; i < 300; ++i) {
            const Vec3 at{static_cast<float>(i % 20) - 10, 0, static_cast<float>(i / 20) - 7};
            SceneObject& zombie = Zombie("z" + std::to_string(i), at);
            if (i % 3 != 0) zombie.SetParent(&crowd);
            if (i % 7 == 0) zombie.Get<CapsuleCollider>()->SetEnabled(false);
            if (i % 7 == 0) zombie.Add<SphereCollider>(0.4f);
            // Neighbours drift in opposite directions, up to 3.6 units in the twelve frames, which
            // carries many across the zone's edge.
            zombie.Add<Drifter>().pace = {i % 2 ? 0.3f : -0.3f, 0, 0};
            all.push_back(&zombie);
        }
        // Index 0 is the parent, so this is "z4", whose capsule is still enabled. It has two
        // colliders from here on.
        all[5]->Add<SphereCollider>(0.2f).center = {0, 1, 0};
        all.push_back(&Trigger("zone", {0, 0, 0}, 3));
        SceneObject& bullet = Trigger("bullet", {2.5f, 1, -12});
        bullet.Add<Flier>();
        all.push_back(&bullet);

        Frames(12);
        const auto told = [&](std::string_view what) {
            return std::ranges::count_if(
                heard, [&](const std::string& line) { return line.starts_with(what); });
        };
        // The counts make sure that something was heard, as two empty logs would also be equal.
        EXPECT_GT(told("zone>"), 10) << threads << " threads";
        EXPECT_GT(told("zone<"), 10) << threads << " threads";
        EXPECT_GT(told("bullet>"), 0) << threads << " threads";
        if (threads == 1) {
            heardBefore = std::exchange(heard, {});
        } else {
            EXPECT_EQ(heard, heardBefore);
        }
        // Children before their parent.
        for (auto object = all.rbegin(); object != all.rend(); ++object) DestroyNow(**object);
    }
    SetParallelThreads(threadsBefore);
}

}  // namespace
}  // namespace engine
