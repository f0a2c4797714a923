/*
 * Sets up a small animated scene for a viewport: a camera, the diorama model, a turret on it and a
 * walker that paces without end. The turret hangs on the model's own "TurretSpot", and the walker
 * is a child of the diorama.
 */
#include "content/scenes/edit_ui_diorama.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/model/model.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "game_data/constants/game_tag.h"

namespace game {

using namespace engine;

namespace {

void AddCamera(RectTransform& viewport) {
    SceneObject& eye = CreateObject("Camera", {34.4f, 18.4f, 0});
    eye.tag = GameTag::MainCamera;
    eye.LookAt({0, 0.7f, 0});
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 20;
    camera.viewport = viewport;
}

/// Up and down between two points, turned a little toward the camera both ways.
void Pace(SceneObject& walker, Vec3 from, Vec3 to) {
    constexpr float WalkSeconds = 4;
    constexpr float TurnSeconds = 0.7f;
    constexpr Vec3 Outward{0, 150, 0};
    constexpr Vec3 Homeward{0, 45, 0};
    walker.SetPosition(from);
    walker.SetEulerAngles(Outward);
    // One round takes 4 + 0.7 + 4 + 0.7 = 9.4 seconds. The last step restores the position and the
    // turn set above, so the loop restarts without a jump.
    Sequence(walker)
        .Append(TweenMove(walker, to, WalkSeconds).Eased(Ease::Linear))
        .Append(TweenRotate(walker, Homeward, TurnSeconds))
        .Append(TweenMove(walker, from, WalkSeconds).Eased(Ease::Linear))
        .Append(TweenRotate(walker, Outward, TurnSeconds))
        .Looped(Forever);
}

}  // namespace

void AddEditUiDiorama(RectTransform& viewport) {
    AddCamera(viewport);
    SceneObject& diorama = InstantiateModel("Models/diorama");
    InstantiateModel("Models/Turret/gatling_turret_lv3", diorama.FindDescendant("TurretSpot"))
        .SetLocalScale(1.3f);

    SceneObject& walker = InstantiateModel("Models/Zombie/zombie_walker", diorama);
    walker.SetLocalScale(1.12f);
    walker.Get<Animator>()->Play("Walk", Animator::Repeat::Loop);
    // The two points are about 3.9 apart, which makes a pace of nearly one unit per second. A
    // change of distance or time should keep the feet in step with the walk clip.
    Pace(walker, {2.6f, 0.08f, 4.4f}, {1.7f, 0.08f, 0.6f});
}

}  // namespace game
