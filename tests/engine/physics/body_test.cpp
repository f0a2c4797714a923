/*
 * Checks how bodies move by velocity, gravity and explosions, and how the ground at height 0 stops
 * them. Each test sets up one body, lets simulated time pass and compares its place or velocity
 * with a value worked out by hand.
 */
#include "engine/physics/body.h"

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Bodies = test::EngineTest;

TEST_F(Bodies, FallToTheGroundKeepWalkingAndFreezeWhileKinematic) {
    Body& body = CreateObject("zombie", {0, 2, 0}).Add<Body>();
    body.useGravity = true;
    body.SetVelocity({0, 0, 3});
    Run(2);
    const Vec3 reached = body.Position();
    EXPECT_EQ(reached.y, 0);
    EXPECT_NEAR(reached.z, 6, 0.15);

    body.isKinematic = true;
    // A kinematic body must ignore the impulse but keep its velocity: once released it walks 3
    // more units, from about 6 to 9.
    body.AddExplosionImpulse(10, reached, 5);
    Run(1);
    EXPECT_EQ(body.Position(), reached);
    body.isKinematic = false;
    Run(1);
    EXPECT_NEAR(body.Position().z, 9, 0.2);
}

TEST_F(Bodies, CoverTheSameWayInEveryFrameAndNoneWhilePaused) {
    Body& body = CreateObject("bullet").Add<Body>();
    body.SetVelocity({0, 0, 30});
    for (int frame = 1; frame <= 13; ++frame) {
        Frames();
        // A speed of 30 gives half a unit in each sixtieth of a second, with no frame skipped or
        // doubled.
        EXPECT_NEAR(body.Position().z, 0.5f * frame, 1e-3) << frame;
    }
    Time::SetScale(0);
    Frames(3);
    EXPECT_NEAR(body.Position().z, 6.5f, 1e-3);
}

TEST_F(Bodies, AnExplosionThrowsThemByDistanceAndMassUntilTheGroundStopsThem) {
    Body& body = CreateObject("zombie", {1, 0, 0}).Add<Body>();
    body.useGravity = true;
    body.mass = 2;
    // The body is 1 unit from the centre, outside this radius of 0.9, so nothing happens.
    body.AddExplosionImpulse(8, {}, 0.9f);
    EXPECT_EQ(body.Velocity(), Vec3{0});
    // The impulse fades linearly with distance and is divided by mass: 8 * (1 - 1/4) / 2 = 3,
    // directed away from the centre.
    body.AddExplosionImpulse(8, {}, 4);
    EXPECT_EQ(body.Velocity(), Vec3(3, 0, 0));
    Run(2);
    EXPECT_EQ(body.Velocity(), Vec3{0});
    EXPECT_GT(body.Position().x, 1.5f);
}

}  // namespace
}  // namespace engine
