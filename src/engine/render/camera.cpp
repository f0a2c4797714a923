#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"

namespace engine {
namespace {

/// Half the width and height that the camera sees at that distance, through that viewport.
Vec2 HalfView(const Camera& camera, const Rect& viewport, float distance) {
    const Vec2 size = glm::max(viewport.size, 1.0f);
    const float height = camera.orthographicSize > 0
                             ? camera.orthographicSize
                             : distance * std::tan(glm::radians(camera.fieldOfView) / 2);
    return {height * size.x / size.y, height};
}

Vec2 HalfView(const Camera& camera, float distance) {
    return HalfView(camera, camera.ViewportRect(), distance);
}

}  // namespace

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    Active().ForEach([&](Camera& camera) {
        if (!main && camera.Object().tag == "MainCamera") main = &camera;
    });
    return main;
}

ActiveList<Camera>& Camera::Active() {
    static ActiveList<Camera> list;
    return list;
}

Rect Camera::ViewportRect() const {
    return viewport ? viewport->WorldRect() : Rect{{0, 0}, Screen::Size()};
}

// A viewport's rectangle on the screen is its own rectangle through its object's matrix: while
// both stay, so does the rectangle, which is cheaper to compare than to work out.
Rect Camera::ViewedArea() const {
    const RectTransform* widget = viewport.Get();
    if (!widget) {
        // The area kept next is the screen's, which a widget set again must not take for its own.
        view.viewport = nullptr;
        return {{0, 0}, Screen::Size()};
    }
    const Rect local = widget->LocalRect();
    const Mat4& matrix = widget->Object().WorldMatrix();
    if (view.known && view.viewport == widget && view.viewportLocal == local &&
        view.viewportMatrix == matrix) {
        return view.area;
    }
    view.known = false;
    view.viewport = widget;
    view.viewportLocal = local;
    view.viewportMatrix = matrix;
    return widget->WorldRect();
}

Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfView(*this, nearPlane);
    return orthographicSize > 0
               ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
               : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

const Camera::View& Camera::CurrentView() const {
    const Vec3 position = Position();
    const Quat rotation = Object().Rotation();
    const Rect area = ViewedArea();
    if (view.known && view.position == position && view.rotation == rotation && view.area == area &&
        view.fieldOfView == fieldOfView && view.orthographicSize == orthographicSize) {
        return view;
    }
    view.position = position;
    view.rotation = rotation;
    view.area = area;
    view.fieldOfView = fieldOfView;
    view.orthographicSize = orthographicSize;
    view.known = true;
    view.inverseRotation = glm::inverse(rotation);
    view.size = glm::max(area.size, 1.0f);
    view.halfHeightPerDistance = std::tan(glm::radians(fieldOfView) / 2);
    return view;
}

// The same sums as `HalfView`, with what depends on the camera alone taken from its view.
Vec3 Camera::WorldToScreen(Vec3 point) const {
    const View& seenFrom = CurrentView();
    const Vec3 seen = seenFrom.inverseRotation * (point - seenFrom.position);
    const Rect& area = seenFrom.area;
    const float height =
        orthographicSize > 0 ? orthographicSize : seen.z * seenFrom.halfHeightPerDistance;
    const Vec2 half{height * seenFrom.size.x / seenFrom.size.y, height};
    if (half.y == 0) return {area.Center(), seen.z};
    return {area.Center() + Vec2(seen) / half * area.size / 2.0f, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
    const Rect area = ViewportRect();
    const Vec2 fromCenter = (Vec2(screenPoint) - area.Center()) * 2.0f / glm::max(area.size, 1.0f);
    const Vec3 seen{fromCenter * HalfView(*this, area, screenPoint.z), screenPoint.z};
    return Position() + Object().Rotation() * seen;
}

Ray Camera::ScreenRay(Vec2 screenPoint) const {
    const Vec3 origin = ScreenToWorld({screenPoint, nearPlane});
    return {origin, Normalized(ScreenToWorld({screenPoint, farPlane}) - origin)};
}

}  // namespace engine
