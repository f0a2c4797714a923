/*
 * Builds the stage of a battle: a camera bound to the top strip of the screen, the ground, the
 * base, the turret slots, the spawn point and an empty holder for the map. The places are returned
 * as references for the managers and the HUD to use.
 */
#include "content/scenes/battle_world.h"

#include "content/theme/place.h"
#include "engine/physics/agent.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/model/model.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game_data/constants/game_layer.h"
#include "game_data/constants/game_tag.h"

namespace game {

using namespace engine;

namespace {

constexpr float BaseZ = -12.4f;
constexpr float SpawnZ = 16;
constexpr float PadHeight = 0.32f;
// The middle pad comes first, then the pairs outwards. `turretSlots` keeps this order, so it
// decides which pad is filled next.
constexpr float PadXs[] = {0, -2.5f, 2.5f, -5, 5};
/// Zombies keep this far from the kerbs.
constexpr float KerbMargin = 0.7f;

RectTransform& AddCamera() {
    RectTransform& viewport = theme::AddGroup(CreateCanvas("WorldView"), "Viewport",
                                              theme::AcrossTop(0, BattleViewHeight))
                                  .Rect();
    SceneObject& eye = CreateObject("Main Camera", {30, 36, -0.7f});
    eye.tag = GameTag::MainCamera;
    // Eye and target share the same z, so the camera looks straight across the lane, which runs
    // sideways on the screen.
    eye.LookAt({-4, 0, -0.7f});
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 26;
    camera.nearPlane = 5;
    camera.farPlane = 120;
    camera.viewport = viewport;
    camera.layers = ~MaskOf(GameLayer::Diorama);
    return viewport;
}

}  // namespace

BattleWorld AddBattleWorld() {
    SetLayersMeet(GameLayer::Weapon, GameLayer::Weapon, false);
    RectTransform& viewport = AddCamera();

    SceneObject& stage = CreateObject("Stage");
    const float halfWidth = RoadHalfWidth - KerbMargin;
    // Half the width is 6.4 - 0.7 = 5.7. Along z the ground runs from the base at -12.4 to 32,
    // which is 16 beyond the spawn point.
    stage.Add<WalkableArea>(Bounds{{-halfWidth, 0, BaseZ}, {halfWidth, 0, 2 * SpawnZ}});
    InstantiateModel("Models/base", stage);

    BattleWorld world{viewport,
                      stage.AddChild("Base", {0, 0, BaseZ}),
                      {},
                      stage.AddChild("SpawnPoint", {0, 0, SpawnZ}),
                      stage.AddChild("Map")};
    for (const float x : PadXs) {
        world.turretSlots.push_back(stage.AddChild("TurretSlot", {x, PadHeight, PadZ}));
    }
    return world;
}

}  // namespace game
