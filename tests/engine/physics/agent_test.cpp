/*
 * Checks how agents walk to a destination, give way to each other and keep to walkable areas, and
 * how the grid beneath finds overlapping discs. Most tests make agents with Walker, let simulated
 * time pass and compare the place reached with speed times time. A frame is a sixtieth of a
 * second, so at the speed of 2 an unhindered agent covers 2 units in a run of one second. Agents
 * in one scene push each other, so tests that need exact places keep them apart or remove the
 * extra ones.
 */
#include "engine/physics/agent.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/separation_grid.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using AgentTest = test::EngineTest;

Agent& Walker(Vec3 from, Vec3 to) {
    Agent& agent = CreateObject("Walker", from).Add<Agent>();
    agent.speed = 2;
    agent.SetDestination(to);
    return agent;
}

// Allows a hundredth of a unit for rounding over many frames and prints the actual place on
// failure.
testing::AssertionResult StandsAt(const Agent& agent, Vec3 expected) {
    const Vec3 at = agent.Position();
    if (Distance(at, expected) < 0.01f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << at.x << ", " << at.y << ", " << at.z;
}

TEST_F(AgentTest, WalksAtItsSpeedAndHeightFacingItsWayAndHaltsAtTheDestination) {
    // The way over the ground is (3, -4), 5 units long, so its direction is (0.6, -0.8) and one
    // second leads to (1.2, -1.6). The destination's height of 7 is ignored and the agent stays at
    // 1.
    Agent& agent = Walker({0, 1, 0}, {3, 7, -4});
    Frames();
    // One frame turns it by a sixtieth of its turn speed, which is in degrees per second; walking
    // does not wait for the turn.
    EXPECT_NEAR(Angle(agent.Object().Forward(), Forward), agent.turnSpeed / 60, 0.1f);
    Frames(59);
    EXPECT_TRUE(StandsAt(agent, {1.2f, 1, -1.6f}));
    EXPECT_LT(Distance(agent.Velocity(), {1.2f, 0, -1.6f}), 0.01f);

    // The 5 units take 2.5 seconds, so after 3 in all it has halted.
    Run(2);
    EXPECT_TRUE(StandsAt(agent, {3, 1, -4}));
    EXPECT_EQ(agent.Velocity(), Vec3{0});
    EXPECT_LT(Angle(agent.Object().Forward(), {3, 0, -4}), 0.5f);
}

TEST_F(AgentTest, StandsWhileHeldInAnyWayEvenWhenJostledAndThenWalksOn) {
    // Three ways to hold an agent: stopping it, a speed of zero, and paused time. Each function
    // also undoes its own hold.
    const std::function<void(Agent&, bool)> holds[] = {
        [](Agent& agent, bool held) { held ? agent.Stop() : agent.Release(); },
        [](Agent& agent, bool held) { agent.speed = held ? 0 : 2; },
        [](Agent&, bool held) { Time::SetScale(held ? 0 : 1); },
    };
    for (const auto& hold : holds) {
        Agent& agent = Walker({0, 0, 0}, {0, 0, 10});
        // Stands about 0.28 units away, close enough to push an agent that is not held.
        Agent& neighbour = Walker({0.2f, 0, -0.2f}, {0, 0, 10});
        hold(agent, true);
        // A destination given during the hold must not start the walk, but is kept for the
        // release.
        agent.SetDestination({10, 0, 0});
        Run(1);
        EXPECT_TRUE(StandsAt(agent, {0, 0, 0}));
        EXPECT_EQ(agent.Velocity(), Vec3{0});

        // Without this the neighbour would push the agent off the straight line to (2, 0, 0).
        DestroyNow(neighbour.Object());
        hold(agent, false);
        Run(1);
        EXPECT_TRUE(StandsAt(agent, {2, 0, 0}));
        DestroyNow(agent.Object());
    }
}

TEST_F(AgentTest, GoesOnFromWhereOtherCodePutsIt) {
    Agent& agent = Walker({0, 0, 0}, {0, 0, 1});
    Run(1);
    // The destination at z = 1 was reached and is kept, so the agent walks back towards it from x
    // = 5 and is at 3 after a second.
    agent.Object().SetPosition({5, 0, 1});
    Run(1);
    EXPECT_TRUE(StandsAt(agent, {3, 0, 1}));
}

TEST_F(AgentTest, UnderATurnedParentItWalksAndFacesAsInTheWorldAndCarriesItsChildren) {
    // Far enough apart not to give way to each other.
    const Vec3 apart{20, 0, 0};
    // Walks the same route 20 units to the side without a parent, as the yardstick for the agent
    // under the turned one.
    Agent& alone = Walker(Vec3{1, 0, 2} + apart, Vec3{6, 0, -3} + apart);
    SceneObject& holder = CreateObject("Holder", {4, 0, -2});
    holder.SetEulerAngles({0, 70, 0});
    Agent& held = Walker({1, 0, 2}, {6, 0, -3});
    held.Object().SetParent(holder);
    // Puts the agent at its start in world space again, whatever the change of parent made of its
    // place.
    held.Object().SetPosition({1, 0, 2});
    SceneObject& hand = held.Object().AddChild("Hand", {0, 1, 0.5f});
    for (int frame = 0; frame < 30; ++frame) {
        Frames();
        // Read as an animator would, so that the next move has to reach it.
        const Vec3 expected = held.Position() + held.Object().Rotation() * Vec3{0, 1, 0.5f};
        ASSERT_LT(Distance(hand.Position(), expected), 1e-4f) << frame;
        ASSERT_LT(Distance(held.Position() + apart, alone.Position()), 1e-4f) << frame;
        ASSERT_LT(Angle(held.Object().Forward(), alone.Object().Forward()), 0.01f) << frame;
    }
}

TEST_F(AgentTest, AWalkerUnderAWalkerOrSharingItsObjectStepsFromWhereTheOtherLeftIt) {
    Agent& carrier = Walker({0, 0, 0}, {0, 0, 50});
    Agent& carried = Walker({0, 0, 0}, {1000, 0, 0});
    carried.Object().SetParent(carrier.Object());
    // Five units beside the carrier, the carried agent walks 2 along x and is borne 2 along z,
    // hence (7, 0, 2).
    carried.Object().SetLocalPosition({5, 0, 0});
    Run(1);
    EXPECT_TRUE(StandsAt(carrier, {0, 0, 2}));
    EXPECT_TRUE(StandsAt(carried, {7, 0, 2}));

    // Both walk the one object, each from where the other put it.
    Agent& pair = Walker({20, 0, 0}, {20, 0, 50});
    Agent& second = pair.Object().Add<Agent>();
    second.speed = 2;
    second.SetDestination({20, 0, 50});
    Run(1);
    // One agent alone would reach 2 in this second, so more than 2.5 shows that the second one
    // adds its steps instead of overwriting the first one's.
    EXPECT_GT(pair.Position().z, 2.5f);
}

TEST_F(AgentTest, ADisabledAgentForgetsItsDestinationAndTakesNoRoom) {
    Agent& parked = Walker({0, 0, 1}, {9, 0, 1});
    Agent& passer = Walker({0, 0, 0}, {0, 0, 10});
    parked.SetEnabled(false);
    // The passer's straight line leads through the parked agent at z = 1; any push would move it
    // off (0, 0, 4).
    Run(2);
    EXPECT_TRUE(StandsAt(passer, {0, 0, 4}));

    parked.SetEnabled(true);
    Run(1);
    EXPECT_TRUE(StandsAt(parked, {0, 0, 1}));
}

TEST_F(AgentTest, WalkersFromOneSpotSpreadOut) {
    std::vector<Agent*> walkers;
    // All start on the very same point, where the offset between two agents gives no direction to
    // push in.
    for (int i = 0; i < 6; ++i) walkers.push_back(&Walker({0, 0, 0}, {0, 0, 100}));
    Run(4);
    for (size_t i = 0; i < walkers.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            EXPECT_GT(Distance(walkers[i]->Position(), walkers[j]->Position()), 0.7f);
        }
    }
}

TEST_F(AgentTest, StepsAroundOneThatStandsDeadAhead) {
    // Its destination is its own place, so it stands without being stopped.
    Agent& obstacle = Walker({0, 0, 2}, {0, 0, 2});
    Agent& walker = Walker({0, 0, 0}, {0, 0, 10});
    // Ten units take 5 seconds; 400 frames are about 6.7, which leaves time for the detour.
    for (int frame = 0; frame < 400; ++frame) {
        Frames();
        ASSERT_GT(Distance(walker.Position(), obstacle.Position()), 0.25f);
    }
    EXPECT_TRUE(StandsAt(walker, {0, 0, 10}));
}

TEST_F(AgentTest, ADenseCrowdKeepsToTheLaneAndItsSpeedAndAllOfItArrives) {
    CreateObject("Lane").Add<WalkableArea>(Bounds{{-2, 0, -10}, {2, 0, 10}});
    // Nine stopped agents stand every half unit from -2 to 2, a row across the full width of the
    // lane that the crowd must get through.
    for (int i = 0; i < 9; ++i) Walker({-2 + 0.5f * i, 0, 0}, {}).Stop();
    const Vec3 goal{0, 0, -4};
    std::vector<Agent*> crowd;
    for (int i = 0; i < 300; ++i) {
        crowd.push_back(
            &Walker({Random().Range(-2.0f, 2.0f), 0, Random().Range(2.0f, 5.0f)}, goal));
    }

    // The longest straight way is about 9.2 units or 4.6 seconds, so 10 seconds leave room for
    // delays. Pushing may neither force an agent out of the lane nor make it faster than its
    // speed.
    for (int frame = 0; frame < 10 * 60; ++frame) {
        Frames();
        for (const Agent* agent : crowd) {
            ASSERT_LE(std::abs(agent->Position().x), 2);
            ASSERT_LE(Length(agent->Velocity()), 2.001f);
        }
    }
    // All 300 must end on the same point, so those that have arrived may not push each other off
    // it.
    for (const Agent* agent : crowd) EXPECT_TRUE(StandsAt(*agent, goal));
}

TEST_F(AgentTest, WalksIntoTheAreaAndHaltsAtItsEdgeUntilTheAreaIsGone) {
    SceneObject& ground = CreateObject("Ground");
    ground.Add<WalkableArea>(Bounds{{-1, 0, -1}, {1, 0, 1}});
    // Starts outside the area, which does not hold it back: it walks in at full speed and is
    // stopped only at the far edge, x = 1.
    Agent& agent = Walker({-5, 0, 0}, {3, 0, 0});
    Run(1);
    EXPECT_TRUE(StandsAt(agent, {-3, 0, 0}));
    Run(4);
    EXPECT_TRUE(StandsAt(agent, {1, 0, 0}));

    DestroyNow(ground);
    // The destination survived the halt at the edge, so the last 2 units are walked as soon as the
    // area is gone.
    Run(2);
    EXPECT_TRUE(StandsAt(agent, {3, 0, 0}));
}

TEST(SeparationGridTest, FindsEveryOverlapWhereverThePairStands) {
    RandomGenerator random(1);
    SeparationGrid grid;
    for (int i = 0; i < 2000; ++i) {
        const Disc a{random.InsideUnitCircle() * 200.0f, random.Range(0.2f, 2.0f)};
        // The centres are at most 3 apart and the radii add up to between 0.4 and 4, so both
        // overlapping and separate pairs occur.
        const Disc b{a.center + random.InsideUnitCircle() * 3.0f, random.Range(0.2f, 2.0f)};
        grid.Fill(std::array{a, b});
        const bool overlap = glm::distance(a.center, b.center) < a.radius + b.radius;
        // The push on the first disc points away from the second exactly when they overlap; the
        // push on the second is its opposite.
        ASSERT_EQ(glm::dot(grid.PushOn(0), a.center - b.center) > 0, overlap);
        ASSERT_EQ(grid.PushOn(0), -grid.PushOn(1));
    }
}

}  // namespace
}  // namespace engine
