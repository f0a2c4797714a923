#pragma once

#include <vector>

#include "engine/render/camera.h"

/// Geometry and searches on scene objects that the game does not use at present. The 2D ones work
/// in the x-y plane. A viewport point is a fraction of the camera's rectangle.
namespace game::Extensions::TransformExtensions {

using Objects = std::vector<engine::Ref<engine::SceneObject>>;

/// The turn about z, within 0..360, that points `forward` at the target. `forward` is the object's
/// x axis unless it is exactly up.
float LookAtAngle2D(const engine::SceneObject& object, engine::Vec2 target, engine::Vec2 forward);
void LookAt2D(engine::SceneObject& object, engine::Vec2 target, engine::Vec2 forward);
void LookAt2D(engine::SceneObject& object, const engine::SceneObject& target, engine::Vec2 forward);

/// The earlier of two that are equally near; empty when there is none.
engine::Ref<engine::SceneObject> GetClosestEnemy(const engine::SceneObject& object,
                                                 const Objects& enemies);
/// By their distance in the x-y plane.
Objects GetObjectListInRange(const engine::SceneObject& object, const Objects& others, float range);

engine::Vec2 PositionToViewportPoint(engine::Vec3 point, const engine::Camera& camera);
engine::Vec2 ViewportPointToPosition(engine::Vec2 point, const engine::RectTransform& canvas);
engine::Vec2 WorldToCanvasPosition(const engine::RectTransform& canvas,
                                   const engine::Camera& camera, engine::Vec3 point);
engine::Vec2 CanvasToCanvasPosition(engine::Vec2 point, const engine::Camera& camera,
                                    const engine::RectTransform& canvas);
/// This one and the next need a main camera.
engine::Vec2 MousePositionToCanvasPosition(const engine::RectTransform& canvas,
                                           engine::Vec2 screenPoint);
/// What `camera` shows at the place of its viewport where the main camera shows `point`.
engine::Vec3 WorldToCameraPos(engine::Vec3 point, const engine::Camera& camera);

/// All of that name, depth first, the root and inactive ones included.
Objects GetChilds(engine::SceneObject& root, std::string_view name);
/// The first of that name, level by level from the root itself.
engine::Ref<engine::SceneObject> FindDeepChild(engine::SceneObject& root, std::string_view name);

}  // namespace game::Extensions::TransformExtensions
