#pragma once

#include "engine/scene/component.h"

namespace game::GameObjectExtension {

template <class T>
T& GetOrAddComponent(engine::SceneObject& object) {
    return object.GetOrAdd<T>();
}

/// Turns it about the vertical axis to face the point. Nothing calls it yet.
inline void RotateToPosition(engine::SceneObject& object, engine::Vec3 point) {
    object.LookAt({point.x, object.Position().y, point.z});
}

}  // namespace game::GameObjectExtension
