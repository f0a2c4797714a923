/*
 * Runs the visual effects frame by frame and reads the positions, colours, material properties and
 * settings they leave behind. Some tests set the time scale to 0 first, which shows that camera
 * shakes and flashing go on while the game is paused. The others check drift and scrolling over
 * time, the choice of a layout's matching side and a cap on particle counts.
 */
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/visuals/do_flashing_effect.h"
#include "foundation/visuals/idle_motions.h"
#include "foundation/visuals/renderer_looks.h"
#include "foundation/visuals/visual_extras.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;
using VisualsTest = test::EngineTest;

TEST_F(VisualsTest, EachCameraReturnsToItsOwnPlaceAfterOverlappingShakesWhilePaused) {
    // There is no main camera yet, so this shake has nothing to move and must not disturb the
    // later ones.
    GameUtils::ShakeCamera(0.3f, 1, 20);
    engine::Time::SetScale(0);
    // Each round has a new camera at a different place, so a rest position remembered from the
    // previous camera would show.
    for (const Vec3& rest : {Vec3{0, 12, -8}, Vec3{5, 1, 3}}) {
        SceneObject& camera = engine::CreateObject("Camera");
        camera.tag = "MainCamera";
        camera.Add<engine::Camera>();
        camera.SetLocalPosition(rest);
        GameUtils::ShakeCamera(0.3f, 1, 20);
        Frames(4);
        EXPECT_NE(camera.LocalPosition(), rest);
        // Starts while the first shake has the camera off its place. It must return to the true
        // rest position, not to the shifted one it finds.
        GameUtils::ShakeCamera(0.3f, 1, 20);
        Run(0.4f);
        EXPECT_EQ(camera.LocalPosition(), rest);
        engine::Destroy(&camera);
        Frames();
    }
}

TEST_F(VisualsTest, AnImageFlashesThreeTimesWhilePausedAndGoesAway) {
    engine::Time::SetScale(0);
    SceneObject& object = engine::AddWidget(engine::CreateCanvas("Canvas"), "Warning");
    // Inactive while it is put together, so the delay is set before the effect starts.
    object.SetActive(false);
    const auto& image = object.Add<engine::Image>();
    object.Add<DoFlashingEffect>().timeDelayFlashing = 0.1f;
    object.SetActive(true);
    // Each phase lasts 0.1 seconds, or six frames at 60 a second. Three frames in, every check
    // falls mid-phase, away from the moment of change.
    Frames(3);
    for (const float alpha : {0, 1, 0, 1, 0, 1}) {
        EXPECT_EQ(image.color.a, alpha);
        EXPECT_TRUE(object.IsActive());
        Frames(6);
    }
    EXPECT_EQ(image.color.a, 0);
    EXPECT_FALSE(object.IsActive());
}

TEST_F(VisualsTest, DriftGoesOutAndBackWhileATextureScrollsOn) {
    SceneObject& object = engine::CreateObject("Cloud");
    object.SetPosition({10, 0, 4});
    object.Add<Rulemovement>();
    const auto& renderer = object.Add<engine::MeshRenderer>();
    auto& scroll = object.Add<UVScroll>();
    scroll.SpeedX = 2;
    scroll.Direction = -1;
    Run(1);
    EXPECT_LT(glm::distance(object.Position(), Vec3{11, 1, 4}), 0.05f);
    Run(1);
    EXPECT_LT(glm::distance(object.Position(), Vec3{10, 0, 4}), 0.05f);
    // Speed 2 times direction -1 over two seconds gives an offset of -4. Unlike the drift, it does
    // not turn back.
    EXPECT_NEAR(renderer.material.Property("_MainTex").z, -4, 0.1f);
}

TEST_F(VisualsTest, AWideRectangleFollowsTheHeightAndANarrowOneTheWidth) {
    SceneObject& canvas = engine::CreateCanvas("Canvas");
    // Width over height is 0.625, 0.5625 and about 0.47. Only the first is wide enough to match
    // the height (1); 1080 by 1920 itself still goes by the width (0).
    const std::pair<engine::Vec2, float> cases[] = {
        {{1200, 1920}, 1}, {{1080, 1920}, 0}, {{900, 1920}, 0}};
    for (const auto& [size, match] : cases) {
        auto& scaler = engine::AddWidget(canvas, "Layout", size).Add<AspectScaler>();
        Frames();
        EXPECT_EQ(scaler.matchWidthOrHeight, match) << size.x;
    }
}

TEST_F(VisualsTest, TheParticleLimitOnlyEverLowers) {
    SceneObject& effect = engine::CreateObject("Effect");
    effect.Add<engine::ParticleSystem>().settings.maxParticles = 50;
    SceneObject& sparks = effect.AddChild("Sparks");
    sparks.Add<engine::ParticleSystem>().settings.maxParticles = 4;
    // An inactive child is still among the systems examined, hence 1 / 2 in the message: 50 is
    // lowered to 10, and 4 is left alone.
    sparks.SetActive(false);
    effect.Add<LimitMaxParticles>().ApplyMaxParticles();
    EXPECT_EQ(effect.Get<engine::ParticleSystem>()->settings.maxParticles, 10);
    EXPECT_EQ(sparks.Get<engine::ParticleSystem>()->settings.maxParticles, 4);
    EXPECT_TRUE(Logged("[LimitMaxParticles] Updated 1 / 2 systems to maxParticles = 10"));
}

}  // namespace
}  // namespace game
