/*
 * Checks how a camera maps points between the world and the screen, and which camera counts as the
 * main one. Points are sent to the screen and back, also through a widget used as viewport. A
 * camera that has already projected is compared with a newly made twin after each change to its
 * place, its lens or its viewport.
 */
#include "engine/render/camera.h"

#include <functional>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using CameraTest = test::EngineTest;

TEST_F(CameraTest, ProjectsIntoItsViewportAndBack) {
    RectTransform& top = AddWidget(CreateCanvas("Canvas"), "Top", {1080, 810}).Rect();
    // The widget is 810 high, so its middle goes 405 below the canvas's upper edge, which is 960
    // above the centre.
    top.SetAnchoredPosition({0, 960 - 405});
    Camera& camera = CreateObject("Camera", {30, 36, -0.7f}).Add<Camera>();
    camera.Object().LookAt({-4, 0, -0.7f});
    camera.fieldOfView = 26;
    camera.viewport = &top;

    const Vec3 point{5, 0, 0};
    EXPECT_NEAR(camera.WorldToScreen(point).x, 568, 1);
    // Screen heights count from the bottom, so 670 below the top is 1250.
    EXPECT_NEAR(camera.WorldToScreen(point).y, 1920 - 670, 1);
    for (const float orthographicSize : {0, 12}) {
        camera.orthographicSize = orthographicSize;
        const Vec3 seen = camera.WorldToScreen(point);
        EXPECT_LT(Distance(camera.ScreenToWorld(seen), point), 1e-3f);
        const Ray ray = camera.ScreenRay(seen);
        // Walks along the ray as far as the point is from its origin, which must end at the point.
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 1e-2f);
    }
}

// It keeps what it works out from its own place and lens: each change must still show at once.
TEST_F(CameraTest, ProjectsAfterEveryChangeOfItsOwn) {
    RectTransform& area = AddWidget(CreateCanvas("Canvas"), "Area", {900, 700}).Rect();
    SceneObject& rig = CreateObject("Rig");
    Camera& camera = rig.AddChild("Camera", {0, 20, -10}).Add<Camera>();
    camera.Object().LookAt({0, 0, 0});
    const Vec3 point{3, 1, 2};
    // A camera that has projected nothing yet knows nothing to keep.
    const auto fresh = [&] {
        Camera& twin = CreateObject("Twin").Add<Camera>();
        // The twin has no parent, so it takes over the place and rotation in the world, with the
        // rig's share included.
        twin.Object().SetPosition(camera.Position());
        twin.Object().SetRotation(camera.Object().Rotation());
        twin.fieldOfView = camera.fieldOfView;
        twin.orthographicSize = camera.orthographicSize;
        twin.viewport = camera.viewport;
        const Vec3 seen = twin.WorldToScreen(point);
        DestroyNow(twin.Object());
        return seen;
    };
    // The changes add up, each on top of those before it. The first does nothing, so that the
    // camera has projected once before anything moves.
    const std::function<void()> changes[] = {
        [] {},
        [&] {
            // Moves the parent only. The camera's own local place stays the same, but its place in
            // the world does not.
            rig.SetPosition({4, 0, 1});
        },
        [&] {
            rig.RotateBy({0, 30, 0});
        },
        [&] { camera.fieldOfView = 35; },
        [&] { camera.viewport = &area; },
        [&] {
            // Changes the widget without touching the camera.
            area.SetSize({500, 800});
        },
        [&] { camera.orthographicSize = 9; },
        // Off the widget and back onto it, which has stayed as it was.
        [&] { camera.viewport = {}; },
        [&] { camera.viewport = &area; },
    };
    for (const auto& change : changes) {
        change();
        // Exact equality is meant: a value kept from before the change would differ from the
        // twin's.
        EXPECT_EQ(camera.WorldToScreen(point), fresh());
    }
}

TEST_F(CameraTest, MainIsTheFirstRunningOneWithTheTag) {
    CreateObject("Other").Add<Camera>();
    Camera& tagged = CreateObject("Tagged").Add<Camera>();
    tagged.Object().tag = "MainCamera";
    EXPECT_EQ(&*Camera::Main(), &tagged);
    // The untagged camera still runs but must not step in.
    tagged.SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace engine
