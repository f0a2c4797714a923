/*
 * Checks casts and overlap searches over colliders, and the sweep of one shape against another.
 * Searches must reflect every move, turn, change of parent or activation made before them, without
 * a frame in between. They are answered in two ways, by a tree after a move and by buckets in a
 * long run without one, and several tests compare the two or set them against a plain loop over
 * the colliders. The random tests use fixed seeds, so a failure can be repeated.
 */
#include "engine/physics/queries.h"

#include <random>

#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using Queries = test::EngineTest;

// Keeps the order and any repeats of the search, which callers compare.
std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    for (const auto& collider : colliders) names.push_back(collider->Object().name);
    return names;
}

TEST_F(Queries, CastsFindTheSurfaceOfEachShapeNearestFirst) {
    CreateObject("box", {0, 0, 30}).Add<BoxCollider>(Vec3{4}).isTrigger = true;
    SceneObject& capsule = CreateObject("capsule", {0, -1, 20});
    capsule.Add<CapsuleCollider>().center = {0, 1, 0};
    // The scale also applies to the collider's centre: -1 + 2 * 1 puts it at height 1, and the
    // radius grows to 1, so the surface is at z = 19.
    capsule.SetLocalScale(2);
    capsule.layer = 1;
    CreateObject("sphere", {0, 0, 10}).Add<SphereCollider>();
    // The direction is 7 long on purpose; distances must still come out in world units.
    const Ray ray{{}, {0, 0, 7}};

    for (const float radius : {0.0f, 0.25f}) {
        const std::vector<RaycastHit> hits = SphereCastAll(ray, radius);
        ASSERT_EQ(hits.size(), 3u);
        // Nearest first, the reverse of the order of creation: the sphere at 10 - 0.5, the capsule
        // at 20 - 1, the box at 30 - 2. The box is a trigger and is found too.
        const float surfaces[] = {9.5f, 19, 28};
        for (int i = 0; i < 3; ++i) {
            // A thick cast stops earlier by its radius, while the reported point stays on the
            // surface.
            EXPECT_NEAR(hits[i].distance, surfaces[i] - radius, 1e-3);
            EXPECT_LT(Distance(hits[i].point, {0, 0, surfaces[i]}), 1e-3);
            EXPECT_LT(Distance(hits[i].normal, -Forward), 1e-2);
        }
    }
    // The capsule at 19 is within reach and the box at 28 is not.
    EXPECT_EQ(RaycastAll(ray, 19.5f).size(), 2u);
    // The mask leaves out the nearer sphere, which is on another layer.
    EXPECT_EQ(Raycast(ray, Unlimited, MaskOf(1)).value().collider->Object().name, "capsule");
    EXPECT_FALSE(Raycast({{}, -Forward}));
    // A ray without direction hits nothing.
    EXPECT_FALSE(Raycast({{}, {}}));
    // The box reaches to x = 2, so a thin ray at 2.1 passes it and a cast of radius 0.2 touches
    // it.
    EXPECT_FALSE(Raycast({{2.1f, 0, 0}, Forward}));
    EXPECT_TRUE(SphereCast({{2.1f, 0, 0}, Forward}, 0.2f));
    // A ray that starts inside a collider hits it at distance 0.
    EXPECT_EQ(Raycast({{0, 0, 30}, Up}).value().distance, 0);
}

TEST_F(Queries, SeeEveryChangeOfPlaceAndActivityAtOnce) {
    SceneObject& parent = CreateObject("parent");
    parent.AddChild("child", {1, 0, 0}).Add<SphereCollider>();
    SceneObject& other = CreateObject("other", {50, 0, 0});
    other.Add<BoxCollider>();
    // A collider at no valid place is never found and must not disturb the search for others.
    CreateObject("lost", Vec3{NAN}).Add<SphereCollider>();
    EXPECT_THAT(Names(OverlapSphere({}, 1)), ElementsAre("child"));

    // Moves the child to 49, within reach of the search around 50.
    parent.SetPosition({48, 0, 0});
    EXPECT_THAT(OverlapSphere({}, 1), IsEmpty());
    EXPECT_THAT(Names(OverlapSphere({50, 0, 0}, 1)), ElementsAre("other", "child"));
    // Puts the child at 48 + 10 * 1 = 58 with a radius of 5, so it spans 53 to 63: out of reach
    // around 50, but covering the point 62.
    parent.SetLocalScale(10);
    other.SetActive(false);
    EXPECT_THAT(OverlapSphere({50, 0, 0}, 1), IsEmpty());
    EXPECT_THAT(Names(OverlapSphere({62, 0, 0}, 0)), ElementsAre("child"));
    // Keeps the local place of 50, which under the moved and scaled parent is 48 + 10 * 50 = 548
    // in the world.
    other.SetParent(parent, Keep::Local);
    other.SetActive(true);
    EXPECT_THAT(Names(OverlapSphere({548, 0, 0}, 1)), ElementsAre("other"));
    // The same local place without a parent is 50 again.
    other.SetParent({}, Keep::Local);
    EXPECT_THAT(Names(OverlapSphere({50, 0, 0}, 1)), ElementsAre("other"));
}

TEST_F(Queries, SeeACrowdThatMovedAllAtOnceWhereItWent) {
    // A crowd of roots and children, of turned shapes, and some with two on one object.
    SceneObject& group = CreateObject("group");
    std::vector<SceneObject*> crowd;
    for (int i = 0; i < 400; ++i) {
        const Vec3 place{static_cast<float>(i % 20), 0, static_cast<float>(i / 20)};
        // Half the crowd stands under the group and half has no parent, so moves arrive both
        // directly and through the parent.
        SceneObject& walker = i % 2 ? group.AddChild(fmt::format("w{}", i), place)
                                    : CreateObject(fmt::format("w{}", i), place);
        if (i % 3 == 0) {
            walker.Add<CapsuleCollider>(0.3f, 1.6f);
        } else if (i % 3 == 1) {
            walker.Add<SphereCollider>(0.25f);
        } else {
            walker.Add<BoxCollider>(Vec3{0.2f, 0.4f, 1.2f});
        }
        // Such an object may be found twice, once for each collider, and its name is then expected
        // twice.
        if (i % 50 == 0) walker.Add<SphereCollider>(0.1f).center = {0, 0, 0.5f};
        crowd.push_back(&walker);
    }
    const Vec3 center{6, 0, 7};
    // Works out the answer without any search structure by testing each collider's current shape
    // against the sphere.
    const auto expected = [&] {
        std::vector<std::string> names;
        for (SceneObject* walker : crowd) {
            for (const auto& component : walker->Components()) {
                const auto* collider = dynamic_cast<const Collider*>(component.get());
                if (!collider || !Overlap(collider->WorldShape(), Shape::Sphere(center, 2))) {
                    continue;
                }
                names.push_back(walker->name);
            }
        }
        return names;
    };
    ASSERT_THAT(Names(OverlapSphere(center, 2)), UnorderedElementsAreArray(expected()));
    for (int step = 1; step <= 3; ++step) {
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            // Gives each walker another step and angle in each round, so places and orientations
            // change together.
            const float turn = 0.7f * static_cast<float>(step * i);
            crowd[i]->MoveAndTurn(
                crowd[i]->Position() + Vec3{0.4f * std::sin(turn), 0, 0.3f},
                [&](Quat) { return std::optional{AngleAxis(60 * turn, engine::Up)}; });
        }
        // Moves the children a second time within the step, this time through their parent.
        group.MoveBy({0.1f, 0, -0.2f});
        EXPECT_THAT(Names(OverlapSphere(center, 2)), UnorderedElementsAreArray(expected())) << step;
    }
}

/// A long run of searches between two moves is answered from buckets, not from the tree.
TEST_F(Queries, ARunOfSearchesInACrowdFindsWhatSingleSearchesFind) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-4, 4);
    std::uniform_real_distribution<float> along(-20, 20);
    for (int i = 0; i < 300; ++i) {
        SceneObject& walker =
            CreateObject(fmt::format("walker{}", i), {across(random), 0, along(random)});
        if (i % 3 == 0) {
            walker.Add<CapsuleCollider>(0.4f, 1.8f);
        } else {
            walker.Add<SphereCollider>(0.3f + 0.1f * static_cast<float>(i % 4));
        }
    }
    // One collider far larger than the rest, which has to be found from many centres though its
    // own is far away.
    CreateObject("wall", {0, 0, 3}).Add<BoxCollider>(Vec3{30, 2, 10});
    SceneObject& mover = CreateObject("mover");
    mover.Add<SphereCollider>(0.1f);

    std::vector<Vec3> centers;
    for (int i = 0; i < 60; ++i) centers.push_back({across(random), 0, along(random)});
    std::vector<std::vector<std::string>> single;
    for (const Vec3& center : centers) {
        // A move ends every run, so each of these asks the tree.
        mover.MoveBy({0, 1, 0});
        single.push_back(Names(OverlapSphere(center, 2.4f)));
    }
    for (std::size_t i = 0; i < centers.size(); ++i) {
        // Nothing moves during this loop, so the searches form one run. The order of the names has
        // to match too, not just the set.
        EXPECT_EQ(Names(OverlapSphere(centers[i], 2.4f)), single[i]) << i;
    }

    CreateObject("far", {500, 0, -500}).Add<SphereCollider>();
    // The 300 walkers, the wall, the mover and the far sphere make 303. A search without limit has
    // to reach them all, however far apart they lie.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(OverlapSphere({}, Unlimited).size(), 303u);
    mover.SetPosition({500, 0, -501});
    // The far sphere is 1 unit from the centre and both radii are 0.5, so shapes that just touch
    // count as overlapping.
    EXPECT_THAT(Names(OverlapSphere({500, 0, -501}, 0.5f)), ElementsAre("mover", "far"));
}

TEST_F(Queries, ASearchThatTurnsDownBySerialsFindsTheRestAlone) {
    for (int i = 0; i < 40; ++i) {
        // The integer division makes rows of eight, one unit apart.
        CreateObject(fmt::format("s{}", i), {0.5f * static_cast<float>(i % 8), 0, i / 8})
            .Add<SphereCollider>(0.2f);
    }
    SceneObject& mover = CreateObject("mover", {9, 0, 9});
    mover.Add<SphereCollider>();
    // The first test sees just the serial and turns a collider down when it returns true; the
    // second sees the whole entry and accepts.
    const auto odd = [](std::uint64_t serial) { return serial % 2 == 1; };
    std::vector<std::uint64_t> asked;
    const auto wanted = [&](const ColliderEntry& entry) {
        asked.push_back(entry.serial);
        return true;
    };
    const auto evenOf = [&](const std::vector<Ref<Collider>>& all) {
        std::vector<std::string> even;
        for (const Ref<Collider>& each : all) {
            if (!odd(ColliderTree::SerialOf(*each))) even.push_back(each->Object().name);
        }
        return even;
    };
    // Alone, each is answered by the tree; in a run, by the buckets.
    for (const bool moveBetween : {true, false}) {
        for (int i = 0; i < 12; ++i) {
            if (moveBetween) mover.MoveBy({0, 1, 0});
            const Vec3 center{0.3f * static_cast<float>(i), 0, 0.4f * static_cast<float>(i)};
            // The full search, filtered afterwards, gives the names and the order that the
            // filtered search has to return.
            const std::vector<std::string> expected = evenOf(OverlapSphere(center, 1.1f));
            asked.clear();
            EXPECT_EQ(Names(OverlapSphereIf(center, 1.1f, odd, wanted)), expected) << i;
            // The second test may be asked just once for each collider found, and not for those
            // turned down by serial.
            EXPECT_EQ(asked.size(), expected.size()) << i;
        }
    }
}

TEST(Shapes, ASweepStopsWhereSmallStepsFirstOverlap) {
    std::mt19937 random(7);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    // Kind 0 has a radius alone, kind 1 adds a half length along y, and kind 2 has three half
    // sizes and no radius.
    const auto anyShape = [&](int kind, float z) {
        Shape shape{.core = static_cast<Shape::Core>(kind),
                    .center = {between(-1, 1), between(-1, 1), z}};
        shape.axes = glm::mat3_cast(Euler({between(0, 360), between(0, 360), between(0, 360)}));
        if (kind == 1) shape.halfSize.y = between(0, 1);
        if (kind == 2) shape.halfSize = {between(0, 1), between(0, 1), between(0, 1)};
        if (kind != 2) shape.radius = between(0.1f, 1);
        return shape;
    };
    for (int i = 0; i < 900; ++i) {
        // The two indices run through all nine pairs of kinds, 100 times each.
        Shape mover = anyShape(i % 3, 0);
        // Neither shape reaches further than 2 from its centre, so at 5 apart they start separate,
        // and a sweep of 10 can pass right through.
        const Shape target = anyShape(i / 3 % 3, 5);
        const std::optional<Touch> touch = Sweep(mover, Forward, 10, target);
        while (mover.center.z < 10 && !Overlap(mover, target)) mover.center.z += 0.01f;
        if (mover.center.z < 10) {
            ASSERT_TRUE(touch) << i;
            // Steps of 0.01 overshoot the first contact slightly, which the tolerance of 0.03
            // allows for.
            EXPECT_NEAR(touch->distance, mover.center.z, 0.03) << i;
        } else if (touch) {
            // The steps can pass over a mere graze.
            mover.center.z = touch->distance;
            EXPECT_TRUE(Overlap(mover, target)) << i;
        }
    }
}

}  // namespace
}  // namespace engine
