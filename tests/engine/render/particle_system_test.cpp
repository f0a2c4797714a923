/*
 * Runs particle effects for a set time and checks how many particles live, where they are and what
 * they draw. Each test builds effects from a settings value, lets frames pass with Frames or Run,
 * then reads the particle list or the bounds. Effects that emit one still particle from a radius
 * of 0 make the bounds' centre that particle's place, so motion can be worked out by hand. The
 * tests cover timing, orders to child effects, random spread, the two spaces, layouts and drawing
 * among widgets.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/batch.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layouts.h"
#include "engine/ui/particle_graphic.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class ParticleSystemTest : public test::EngineTest {
protected:
    static ParticleSystem& Effect(ParticleSettings settings) {
        return CreateObject("Effect").Add<ParticleSystem>(std::move(settings));
    }
    static int Count(const ParticleSystem& system) { return std::ssize(system.Particles()); }
};

TEST_F(ParticleSystemTest, EmitsByRateAndBurstsWithinItsRoundsAndItsLimit) {
    // A round lasts 1 second unless duration is set. In 2.25 seconds the looping bursts fire 5 at
    // 0, 1 and 2 and another 2 at 0.5 and 1.5, which makes 15 + 4 = 19. Without the loop one round
    // gives 7, and a rate of 10.5 gives 10 because half a particle isn't emitted. A round of no
    // length still fires its burst at 0.
    const std::pair<ParticleSettings, int> cases[] = {
        {{.rate = 10, .lifetime = 9}, 22},
        {{.loop = false, .rate = 10.5f, .lifetime = 9}, 10},
        {{.rate = 0, .bursts = {{5}, {2, 0.5f}}, .lifetime = 9}, 19},
        {{.loop = false, .rate = 0, .bursts = {{5}, {2, 0.5f}}, .lifetime = 9}, 7},
        {{.duration = 0, .loop = false, .rate = 0, .bursts = {{5}}, .lifetime = 9}, 5},
        {{.loop = false, .rate = 0, .bursts = {{5}}, .lifetime = 2}, 0},
        {{.rate = 1e9f, .maxParticles = 30}, 30},
        {{.playOnEnable = false}, 0}};
    for (const auto& [settings, expected] : cases) {
        const ParticleSystem& system = Effect(settings);
        Run(2.25f);
        EXPECT_EQ(Count(system), expected);
    }
}

TEST_F(ParticleSystemTest, OrdersReachItsChildrenAndAReusedEffectStartsAfresh) {
    const ParticleSettings burst{.loop = false, .rate = 0, .bursts = {{3}}};
    ParticleSystem& parent = Effect(burst);
    auto& child = parent.Object().AddChild("Smoke").Add<ParticleSystem>(burst);
    Frames();
    // Playing again adds a second burst to the particles already there, 3 + 3 = 6. The child is
    // left out of this order, which is why it still has 3 further down.
    parent.Play(Children::Leave);
    Frames();
    EXPECT_EQ(Count(parent), 6);
    // Counted before a frame passes, so particles carried over from the original would show.
    EXPECT_EQ(Count(*Instantiate(parent.Object()).Get<ParticleSystem>()), 0);

    // Stopping ends the emission but lets living particles be; Clear is what removes them. Both
    // orders reach the child.
    parent.Stop();
    EXPECT_FALSE(child.IsEmitting());
    EXPECT_EQ(Count(child), 3);
    parent.Clear();
    EXPECT_EQ(Count(child), 0);

    // Switching the object off and on plays the effects again, as they have playOnEnable, so the
    // cleared child gets a new burst of 3.
    parent.Object().SetActive(false);
    parent.Object().SetActive(true);
    Frames();
    EXPECT_EQ(Count(child), 3);
}

TEST_F(ParticleSystemTest, ASpentOrUnplayedEffectWakesWhenItPlays) {
    const ParticleSettings burst{.loop = false, .rate = 0, .bursts = {{4}}, .lifetime = 0.5f};
    ParticleSettings waiting = burst;
    waiting.playOnEnable = false;
    ParticleSystem* effects[] = {&Effect(burst), &Effect(waiting)};
    // Long enough for the burst to fire and die after 0.5 seconds, so the first effect is spent
    // while the second has never played. Play must wake both alike.
    Run(2);
    for (ParticleSystem* effect : effects) {
        EXPECT_EQ(Count(*effect), 0);
        effect->Play();
    }
    Frames();
    for (ParticleSystem* effect : effects) EXPECT_EQ(Count(*effect), 4);
    // The particles are already a frame old, so another half second takes them past their
    // lifetime.
    Run(0.5f);
    for (ParticleSystem* effect : effects) EXPECT_EQ(Count(*effect), 0);
}

TEST_F(ParticleSystemTest, OnlyRealTimeRunsWhilePausedAndTheGamesDiceAreLeftAlone) {
    Time::SetScale(0);
    // A copy of the game's generator as it stands before the effects exist. At the end both give
    // their next bits, which match only if the effects drew nothing from the original.
    RandomGenerator dice = Random();
    const ParticleSystem& paused = Effect({.bursts = {{3}}});
    const ParticleSystem& running = Effect({.realTime = true});
    Run(0.5f);
    EXPECT_EQ(Count(paused), 0);
    EXPECT_GT(Count(running), 0);
    EXPECT_EQ(Random().Bits(), dice.Bits());
}

TEST_F(ParticleSystemTest, EachEffectDrawsItsOwnSpreadWhichTheSeedRepeats) {
    const ParticleSettings sparks{
        .rate = 40, .bursts = {{5}}, .lifetime = {0.5f, 2}, .speed = {1, 4}, .spin = {-90, 90}};
    const auto spread = [&](bool crowded) {
        // Seeding anew puts both runs at the same start. The effect of the first run still exists
        // in the second, and a twin is added after the measured one, so a stream shared between
        // effects would change the numbers.
        SeedRandom(7);
        const ParticleSystem& system = Effect(sparks);
        if (crowded) Effect(sparks);
        Run(1);
        std::vector<float> seen;
        for (const auto& p : system.Particles()) seen.insert(seen.end(), {p.position.x, p.spin});
        return seen;
    };
    const std::vector<float> alone = spread(false);
    // Two numbers are kept per particle, so this asks for more than 20 particles and rules out a
    // match of nearly empty lists.
    EXPECT_GT(alone.size(), 40);
    EXPECT_EQ(spread(true), alone);
}

TEST_F(ParticleSystemTest, FallsDownTheWorldAndFollowsItsObjectOnlyInLocalSpace) {
    for (const bool worldSpace : {false, true}) {
        const ParticleSystem& system = Effect({.loop = false,
                                               .rate = 0,
                                               .bursts = {{1}},
                                               .radius = 0,
                                               .worldSpace = worldSpace,
                                               .lifetime = 2,
                                               .speed = 0,
                                               .gravity = 10});
        // With the quarter turn the object's own down points sideways, so gravity taken in local
        // axes would show up in x.
        system.Object().SetEulerAngles({0, 0, 90});
        Frames();
        system.Object().MoveBy({7, 0, 0});
        Run(1);
        // Gravity of 10 for 1 second gives a fall of 10 * 1 * 1 / 2 = 5. The move by 7 came after
        // the particle was born, so it carries the particle along in local space and leaves it at
        // 0 in world space.
        EXPECT_LT(Distance(system.WorldBounds().Center(), {worldSpace ? 0 : 7, -5, 0}), 0.01f);
    }
}

TEST_F(ParticleSystemTest, EffectsDeepInTurnedModelsStartWhereTheyAreAndFallDownTheWorld) {
    // Enough of them to be stepped side by side, each below a tree that nothing has read.
    std::vector<const ParticleSystem*> effects;
    for (int i = 0; i < 300; ++i) {
        // The quarter turn puts the part at x i - 1, and the part's scale of 2 puts the effect 2
        // above it, at (i - 1, 2, 0). A missed step in the chain of parents would give another
        // start.
        SceneObject& root = CreateObject("Model", {static_cast<float>(i), 0, 0});
        root.SetEulerAngles({0, 0, 90});
        SceneObject& part = root.AddChild("Part", {0, 1, 0});
        part.SetLocalScale(2);
        effects.push_back(&part.AddChild("Effect", {1, 0, 0})
                               .Add<ParticleSystem>(ParticleSettings{.loop = false,
                                                                     .rate = 0,
                                                                     .bursts = {{1}},
                                                                     .radius = 0,
                                                                     .worldSpace = i % 2 == 0,
                                                                     .lifetime = 2,
                                                                     .speed = 0,
                                                                     .gravity = 10}));
    }
    // No position is asked for before this frame, since reading one would spoil the unread state
    // the test is about.
    Frames();
    for (const ParticleSystem* effect : effects) {
        ASSERT_EQ(Count(*effect), 1);
        const Vec3 start = effect->Object().Position();
        EXPECT_LT(Distance(effect->WorldBounds().Center(), start), 0.01f);
    }
    Run(1);
    for (const ParticleSystem* effect : effects) {
        const Vec3 start = effect->Object().Position();
        // Gravity grows with the model's scale, in either space.
        EXPECT_LT(Distance(effect->WorldBounds().Center(), start - Vec3{0, 2 * 5, 0}), 0.05f)
            << effect->settings.worldSpace;
    }
}

TEST_F(ParticleSystemTest, AnEffectBelowALaidOutWidgetStartsWhereAnEarlierEffectsLayoutPutIt) {
    SceneObject& canvas = CreateCanvas("Canvas");
    // Read first, its place lays out the row below.
    AddWidget(canvas, "Glow").Add<ParticleSystem>(ParticleSettings{.worldSpace = true});
    SceneObject& row = AddWidget(canvas, "Row", {400, 100});
    RowLayout& layout = row.Add<RowLayout>();
    AddWidget(row, "First");
    SceneObject& spark = AddWidget(row, "Second").AddChild("Spark");
    auto& effect = spark.Add<ParticleSystem>(ParticleSettings{.loop = false,
                                                              .playOnEnable = false,
                                                              .rate = 0,
                                                              .bursts = {{1}},
                                                              .radius = 0,
                                                              .worldSpace = true,
                                                              .lifetime = 9,
                                                              .speed = 0});
    Frames();
    const Vec3 before = spark.Position();
    layout.spacing = 50;
    // The spacing is a plain field, so the layout has to be told that it is due.
    layout.MarkDue();
    effect.Play();
    Frames();
    ASSERT_EQ(Count(effect), 1);
    // Guards the check below: had the layout not moved the spark, a particle born at the old place
    // would pass too.
    ASSERT_NE(spark.Position(), before);
    EXPECT_LT(Distance(effect.Particles()[0].position, spark.Position()), 1e-3f);
}

TEST_F(ParticleSystemTest, ConesAndCirclesLieAroundTheirAxis) {
    const auto& cone = Effect({.bursts = {{50}}, .shape = EmitterShape::Cone, .axis = -Forward});
    const auto& circle = Effect({.bursts = {{50}}, .shape = EmitterShape::Circle});
    Frames();
    // Also keeps the loops below from passing on empty lists.
    ASSERT_EQ(Count(cone) + Count(circle), 100);
    for (const auto& p : cone.Particles()) EXPECT_LE(Angle(p.velocity, -Forward), 25.01f);
    for (const auto& p : circle.Particles()) EXPECT_NEAR(Angle(p.velocity, Up), 90, 0.01f);
}

TEST_F(ParticleSystemTest, AmongWidgetsItIsFlatAndHiddenFromCameras) {
    // The wide radius spreads the particles in depth as well, which the flatness check at the end
    // needs.
    const ParticleSystem& system = Effect({.rate = 0, .bursts = {{4}}, .radius = 300});
    system.Object().Add<RectTransform>();
    const auto& graphic = system.Object().Add<ParticleGraphic>();
    Frames();
    Batch batch;
    system.Draw(batch, {});
    EXPECT_TRUE(batch.Vertices().empty());
    graphic.Draw(batch, colors::White);
    // Four particles with four corners each.
    EXPECT_EQ(batch.Vertices().size(), 16);
    for (const auto& vertex : batch.Vertices()) EXPECT_EQ(vertex.position.z, 0);
}

}  // namespace
}  // namespace engine
