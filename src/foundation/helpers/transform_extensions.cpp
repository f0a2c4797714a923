#include "foundation/helpers/transform_extensions.h"

#include <cmath>

namespace game::Extensions::TransformExtensions {

using engine::Camera;
using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

float GetForwardDiffPoint(Vec2 forward) {
    return forward == Vec2{0, 1} ? 90 : 0;
}

Vec2 ScreenToViewport(Vec2 point, const Camera& camera) {
    const engine::Rect viewport = camera.ViewportRect();
    return (point - viewport.min) / viewport.size;
}

}  // namespace

float LookAtAngle2D(const SceneObject& object, Vec2 target, Vec2 forward) {
    const Vec2 way = target - Vec2{object.Position()};
    const float heading = glm::degrees(std::atan2(way.y, way.x));
    return engine::Repeat(heading - GetForwardDiffPoint(forward), 360);
}

void LookAt2D(SceneObject& object, Vec2 target, Vec2 forward) {
    object.SetEulerAngles({0, 0, LookAtAngle2D(object, target, forward)});
}

void LookAt2D(SceneObject& object, const SceneObject& target, Vec2 forward) {
    LookAt2D(object, Vec2{target.Position()}, forward);
}

Ref<SceneObject> GetClosestEnemy(const SceneObject& object, const Objects& enemies) {
    const auto distanceTo = [&](const Ref<SceneObject>& enemy) {
        return engine::Distance(object.Position(), enemy->Position());
    };
    Ref<SceneObject> closest;
    for (const Ref<SceneObject>& enemy : enemies) {
        if (enemy && (!closest || distanceTo(enemy) < distanceTo(closest))) closest = enemy;
    }
    return closest;
}

Objects GetObjectListInRange(const SceneObject& object, const Objects& others, float range) {
    Objects found;
    for (const Ref<SceneObject>& other : others) {
        if (other && glm::length(Vec2{other->Position() - object.Position()}) <= range) {
            found.push_back(other);
        }
    }
    return found;
}

Vec2 PositionToViewportPoint(Vec3 point, const Camera& camera) {
    return ScreenToViewport(camera.WorldToScreen(point), camera);
}

Vec2 ViewportPointToPosition(Vec2 point, const RectTransform& canvas) {
    return (point - canvas.Pivot()) * canvas.Size();
}

Vec2 WorldToCanvasPosition(const RectTransform& canvas, const Camera& camera, Vec3 point) {
    return ViewportPointToPosition(PositionToViewportPoint(point, camera), canvas);
}

Vec2 CanvasToCanvasPosition(Vec2 point, const Camera& camera, const RectTransform& canvas) {
    return WorldToCanvasPosition(canvas, camera, {point, 0});
}

Vec2 MousePositionToCanvasPosition(const RectTransform& canvas, Vec2 screenPoint) {
    return ViewportPointToPosition(ScreenToViewport(screenPoint, *Camera::Main()), canvas);
}

Vec3 WorldToCameraPos(Vec3 point, const Camera& camera) {
    const Camera& main = *Camera::Main();
    const Vec3 seen = main.WorldToScreen(point);
    const engine::Rect viewport = camera.ViewportRect();
    const Vec2 place = viewport.min + ScreenToViewport(seen, main) * viewport.size;
    return camera.ScreenToWorld({place, seen.z});
}

Objects GetChilds(SceneObject& root, std::string_view name) {
    Objects found;
    if (root.name == name) found.push_back(root);
    for (const Ref<SceneObject>& child : root.Children()) {
        const Objects deeper = GetChilds(*child, name);
        found.insert(found.end(), deeper.begin(), deeper.end());
    }
    return found;
}

Ref<SceneObject> FindDeepChild(SceneObject& root, std::string_view name) {
    Objects queue{root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (queue[next]->name == name) return queue[next];
        const Objects children = queue[next]->Children();
        queue.insert(queue.end(), children.begin(), children.end());
    }
    return {};
}

}  // namespace game::Extensions::TransformExtensions
