/*
 * Moves the director's camera along waypoints, in free flight, round turrets and through quick
 * cuts. Public methods check that a camera exists and start a coroutine, which writes the camera's
 * position, rotation or field of view and then suspends. Objects can vanish during a suspension,
 * so many of the loops test their Ref again before going on. LiveTurrets supplies the subjects for
 * focus, orbit and montage. FocusCameraOnSelectedTurret also stores the target that
 * OrbitCameraAroundTarget needs, so it or another setter must come first.
 */
#include <cmath>

#include "battle/flow/spawn_manager.h"
#include "battle/turrets/unit_turret.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "showcase/cpi_script.h"

// The director's camera tools. Each is a routine on game time that moves `mainCamera`; several may
// run at once, and then the last to write in a frame wins.
namespace game {

using namespace engine;

namespace {

// The path eases towards a waypoint by a share of the remaining distance, so it needs a tolerance
// to count as arrived.
constexpr float ArrivalDistance = 0.1f;
constexpr float FocusDistance = 5;
constexpr float FocusSpeed = 2;
constexpr float OrbitDegreesPerSecond = 30;
constexpr float MontageReturnSeconds = 0.5f;

// Covers a share of what is left, so motion slows near the goal: at speed 2 and a frame of 0.1 s,
// 10 units away becomes 8. The clamp keeps a long frame from overshooting; a fraction of 1.2 lands
// exactly on the goal.
Vec3 Toward(Vec3 from, Vec3 to, float fraction) {
    return from + (to - from) * std::clamp(fraction, 0.0f, 1.0f);
}

// Returns references rather than plain pointers, because routines keep the list across waits and
// must be able to see that a turret has gone.
std::vector<Ref<SceneObject>> LiveTurrets(const std::vector<Ref<UnitTurret>>& turrets) {
    std::vector<Ref<SceneObject>> live;
    for (const auto& turret : turrets) {
        if (turret) live.push_back(turret->Object());
    }
    return live;
}

}  // namespace

// The path

void CPIScript::StartCameraMovement() {
    // Ends the earlier run, so two runs do not pull at the camera and advance the same index. The
    // index itself is kept, so a path stopped halfway resumes towards the waypoint it was heading
    // for.
    cameraPath.Stop();
    cameraPath = StartRoutine(FollowPath());
}

void CPIScript::StopCameraPath() {
    cameraPath.Stop();
    cameraPath = {};
}

Routine CPIScript::FollowPath() {
    // A path that ran to its end starts again from its first waypoint.
    if (currentWaypointIndex >= static_cast<int>(cameraWaypoints.size())) currentWaypointIndex = 0;
    while (mainCamera && !cameraWaypoints.empty()) {
        // The index and the list are members that can change while the routine waits, so the index
        // is clamped before each lookup.
        const Ref<SceneObject> waypoint = cameraWaypoints[static_cast<std::size_t>(
            std::clamp(currentWaypointIndex, 0, static_cast<int>(cameraWaypoints.size()) - 1))];
        // An empty waypoint ends the path and leaves the index on it.
        if (!waypoint) co_return;
        const Vec3 target = waypoint->Position();
        SceneObject& camera = mainCamera->Object();
        while (Distance(camera.Position(), target) > ArrivalDistance) {
            camera.SetPosition(
                Toward(camera.Position(), target, cameraMovementSpeed * Time::Delta()));
            co_await NextFrame();
            // `camera` is a plain reference taken before the wait, so it must not be used once
            // mainCamera is empty.
            if (!mainCamera) co_return;
        }
        // With three waypoints, index 2 becomes 3 on arrival: a looping path goes back to 0, while
        // any other ends and leaves 3, which the next start turns into 0.
        if (++currentWaypointIndex >= static_cast<int>(cameraWaypoints.size())) {
            if (!loopCameraPath) co_return;
            currentWaypointIndex = 0;
        }
    }
}

// Free flight, focus and orbits

void CPIScript::EnableFreeFlyCamera() {
    if (!mainCamera) return;
    // Set before the routine starts, because its loop runs only while the flag is true. Clearing
    // the flag from elsewhere ends the flight as Escape does.
    enableFreeFlyCamera = true;
    StartRoutine(FreeFly());
}

Routine CPIScript::FreeFly() {
    SceneObject& camera = mainCamera->Object();
    const Vec3 startPosition = camera.Position();
    const Quat startRotation = camera.Rotation();
    while (enableFreeFlyCamera) {
        const float lift =
            (Input::KeyHeld(Key::E) ? 1.0f : 0.0f) - (Input::KeyHeld(Key::Q) ? 1.0f : 0.0f);
        Vec3 direction{Input::Axis("Horizontal"), lift, Input::Axis("Vertical")};
        // A zero vector cannot be normalised, so no input means no move. Normalising keeps
        // diagonals from being faster: forward and up together have length 1.41 and are cut to 1.
        if (Length(direction) > 0.00001f) {
            direction = Normalized(direction);
            // Turned by the camera's rotation, so the keys steer relative to the view rather than
            // the world.
            camera.MoveBy(camera.Rotation() * direction * (freeFlySpeed * Time::Delta()));
        }
        if (Input::KeyDown(Key::Escape)) enableFreeFlyCamera = false;
        co_await NextFrame();
    }
    if (Input::KeyDown(Key::R)) {
        camera.SetPosition(startPosition);
        camera.SetRotation(startRotation);
    }
}

void CPIScript::FocusCameraOnSelectedTurret() {
    if (!mainCamera) return;
    const auto turrets = LiveTurrets(listTurrets);
    if (turrets.empty()) return;
    // Takes the first live turret in the list.
    cameraFocusTarget = turrets.front();
    StartRoutine(Focus(cameraFocusTarget));
}

Routine CPIScript::Focus(Ref<SceneObject> target) {
    // Arrival does not end this loop; it keeps following until Escape is pressed or the target or
    // camera is gone.
    while (target && mainCamera) {
        SceneObject& camera = mainCamera->Object();
        // Five units back along the present line of sight: for a target at the origin and a view
        // along +z, the goal is (0, 0, -5).
        const Vec3 goal = target->Position() - FocusDistance * camera.Forward();
        camera.SetPosition(Toward(camera.Position(), goal, FocusSpeed * Time::Delta()));
        camera.LookAt(target->Position());
        if (Input::KeyDown(Key::Escape)) co_return;
        co_await NextFrame();
    }
}

void CPIScript::OrbitCameraAroundTarget() {
    if (!mainCamera || !cameraFocusTarget) return;
    StartRoutine(OrbitTarget(cameraFocusTarget));
}

Routine CPIScript::OrbitTarget(Ref<SceneObject> target) {
    const float radius = Distance(mainCamera->Object().Position(), target->Position());
    for (float angle = 0; angle < 360 && target && mainCamera;) {
        // A full turn takes 360 / 30 = 12 seconds. The centre is read anew each frame, so the
        // circle follows a moving target.
        angle += OrbitDegreesPerSecond * Time::Delta();
        SceneObject& camera = mainCamera->Object();
        const Vec3 centre = target->Position();
        const float radians = glm::radians(angle);
        camera.SetPosition({centre.x + radius * std::sin(radians), camera.Position().y,
                            centre.z + radius * std::cos(radians)});
        camera.LookAt(centre);
        if (Input::KeyDown(Key::Escape)) co_return;
        co_await NextFrame();
    }
}

void CPIScript::OrbitCameraAround(float duration, float angle) {
    if (mainCamera) StartRoutine(OrbitTurrets(duration, angle));
}

Routine CPIScript::OrbitTurrets(float duration, float angle) {
    Vec3 centre{0};
    const auto turrets = LiveTurrets(listTurrets);
    // Adds up the average position: turrets at x 2 and 6 give 1 + 3 = 4. With no turrets the body
    // never runs, so nothing is divided by zero and the centre stays at the origin.
    for (const auto& turret : turrets) centre += turret->Position() / float(turrets.size());
    const Vec3 start = mainCamera->Object().Position();
    const float radius = std::hypot(start.x - centre.x, start.z - centre.z);
    // Angle and flat radius come from the camera's present place, so the orbit starts there
    // without a jump, and its height stays as it was.
    const float startAngle = std::atan2(start.z - centre.z, start.x - centre.x);
    const Vec3 lookAt = centre + Up;
    // Uses mainCamera unchecked, so each call after a wait must follow a test of it.
    const auto place = [&](float fraction) {
        const float radians = startAngle + glm::radians(angle) * fraction;
        SceneObject& camera = mainCamera->Object();
        camera.SetPosition({centre.x + radius * std::cos(radians), start.y,
                            centre.z + radius * std::sin(radians)});
        camera.LookAt(lookAt);
    };
    // A duration of zero or less skips the loop, and with it the division, and goes straight to
    // the final place. With 2 s and 90 degrees, the camera is 45 degrees round after 1 s.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        place(elapsed / duration);
        co_await NextFrame();
        if (!mainCamera) co_return;
    }
    // The loop stops short of a fraction of 1, so this sets the exact end.
    place(1);
}

// The montage and the finishing shot

void CPIScript::PlayQuickCutMontage(int montageType) {
    if (mainCamera) StartRoutine(Montage(montageType));
}

// Cuts without easing, then holds. Montage awaits it, so shots follow one another.
Routine CPIScript::HoldShot(Vec3 position, Vec3 lookAt, float fieldOfView, float hold) {
    if (!mainCamera) co_return;
    mainCamera->Object().SetPosition(position);
    mainCamera->Object().LookAt(lookAt);
    mainCamera->fieldOfView = fieldOfView;
    co_await Seconds(hold);
}

Routine CPIScript::Montage(int montageType) {
    SceneObject& camera = mainCamera->Object();
    // Saved before the first cut, since the shots overwrite all three and the closing tweens
    // return to them.
    const Vec3 position = camera.Position();
    const Quat rotation = camera.Rotation();
    const float fieldOfView = mainCamera->fieldOfView;
    const auto turrets = LiveTurrets(listTurrets);
    std::vector<Ref<SceneObject>> creeps;
    for (const auto& creep : SpawnManager::GetActiveCreepList()) {
        if (creep) creeps.push_back(creep->Object());
    }
    // Type 0 gives each turret 0.3 s, so four take 1.2 s. A type other than 0 or 1 has no shots
    // and goes straight to the return.
    if (montageType == 0) {
        for (const auto& turret : turrets) {
            // The list was made before the shots began, so a turret may have gone during an
            // earlier one.
            if (!turret) continue;
            const Vec3 at = turret->Position();
            co_await HoldShot(at + Vec3{0, 2, -3}, at, 40, 0.3f);
        }
    } else if (montageType == 1) {
        co_await HoldShot({0, 8, -10}, Vec3{0}, 60, 0.4f);
        if (!turrets.empty()) {
            const Ref<SceneObject> turret = Random().Pick(turrets);
            if (turret) {
                const Vec3 at = turret->Position();
                ShowMuzzleFlash(at + 0.5f * turret->Forward() + Vec3{0, 0.3f, 0});
                PlaySound({}, 1, 1);
                co_await HoldShot(at + Vec3{-1, 1, -1}, at, 35, 0.3f);
            }
        }
        if (!creeps.empty()) {
            const Ref<SceneObject> creep = Random().Pick(creeps);
            if (creep) {
                // Read before the kill, so the shot does not depend on this creep surviving it.
                const Vec3 at = creep->Position();
                KillRandomEnemy();
                co_await HoldShot(at + Vec3{2, 1, 2}, at, 45, 0.4f);
            }
        }
        co_await HoldShot({5, 4, -5}, Vec3{0}, 50, 0.3f);
    }
    if (!mainCamera) co_return;
    // The three tweens run side by side, and the routine ends without waiting for them.
    TweenMove(mainCamera->Object(), position, MontageReturnSeconds);
    TweenRotate(mainCamera->Object(), rotation, MontageReturnSeconds);
    TweenField(*mainCamera, &Camera::fieldOfView, fieldOfView, MontageReturnSeconds);
}

void CPIScript::TriggerDramaticFinishingShot(Vec3 position) {
    if (!dramaticFinishingShot) return;
    ActivateSlowMotion(0.2f, 2);
    ShakeCamera(0.5f, 0.2f);
    for (const Template& effect : vfxToTriggerOnDeath) {
        if (!effect) continue;
        SceneObject& copy = Instantiate(*effect, position, NoRotation);
        // The copy is noted here and also set to be destroyed after 5 s, so readers of the list
        // must expect entries whose object is gone.
        tempSpawnedObjects.push_back(copy);
        engine::Destroy(copy, 5);
    }
    // Tested only now, so slow motion, shake and effects happen without a camera too.
    if (!mainCamera) return;
    const float fieldOfView = mainCamera->fieldOfView;
    // One after the other: a field of view of 60 narrows to 48 in a second, then widens back to 60
    // in the next.
    Sequence(*this)
        .Append(TweenField(*mainCamera, &Camera::fieldOfView, 0.8f * fieldOfView, 1))
        .Append(TweenField(*mainCamera, &Camera::fieldOfView, fieldOfView, 1));
}

}  // namespace game
