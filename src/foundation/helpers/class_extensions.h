#pragma once

#include "engine/scene/scene_object.h"

namespace game::ClassExtensions {

/// Where the object looks to be, for beams and hit effects: the centre of its first renderer
/// (inactive descendants aside), or else of its own collider, or else its position.
engine::Vec3 GetCenterHeightPosition(const engine::SceneObject& object);

}  // namespace game::ClassExtensions
