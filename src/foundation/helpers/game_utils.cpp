#include "foundation/helpers/game_utils.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace game::GameUtils {
namespace {

constexpr float ShakeRandomness = 90;

// The place of rest belongs to one camera: that of a later scene stands elsewhere, and would be
// moved away from its own place by another's.
engine::Ref<engine::Camera> shakenCamera;

}  // namespace

engine::Vec3 GetRandomPointOnCircle(engine::Vec3 center, float radius) {
    const float angle = engine::CosmeticRandom().Range(0.0f, 2 * engine::Pi);
    return center + engine::Vec3{std::cos(angle), std::sin(angle), 0} * radius;
}

void ShakeCamera(float duration, float strength, int vibrato) {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return;
    engine::SceneObject& object = camera->Object();
    if (!hasCached || shakenCamera != camera) {
        shakenCamera = camera;
        originalCamPos = object.LocalPosition();
        hasCached = true;
    }
    engine::KillTweensWithId(CameraShakeTweenId);
    engine::TweenShakePosition(object, engine::Vec3{strength}, duration, vibrato, ShakeRandomness)
        .WithId(CameraShakeTweenId)
        .InRealTime()
        .OnComplete([&object] { object.SetLocalPosition(originalCamPos); });
}

}  // namespace game::GameUtils
