#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/visuals/do_flashing_effect.h"
#include "foundation/visuals/idle_motions.h"
#include "foundation/visuals/renderer_looks.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;
using VisualsTest = test::EngineTest;

TEST_F(VisualsTest, EachCameraReturnsToItsOwnPlaceAfterOverlappingShakesWhilePaused) {
    GameUtils::ShakeCamera(0.3f, 1, 20);
    engine::Time::SetScale(0);
    for (const Vec3& rest : {Vec3{0, 12, -8}, Vec3{5, 1, 3}}) {
        SceneObject& camera = engine::CreateObject("Camera");
        camera.tag = "MainCamera";
        camera.Add<engine::Camera>();
        camera.SetLocalPosition(rest);
        GameUtils::ShakeCamera(0.3f, 1, 20);
        Frames(4);
        EXPECT_NE(camera.LocalPosition(), rest);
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
    object.SetActive(false);
    const auto& image = object.Add<engine::Image>();
    object.Add<DoFlashingEffect>().timeDelayFlashing = 0.1f;
    object.SetActive(true);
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
    EXPECT_NEAR(renderer.material.Property("_MainTex").z, -4, 0.1f);
}

}  // namespace
}  // namespace game
