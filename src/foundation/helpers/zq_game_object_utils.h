#pragma once

#include "engine/scene/scene_object.h"

namespace game::ZQGameObjectUtils {

/// An active copy, not a pooled one, as the parent's last child, at its origin and unturned. Empty
/// when the template is.
engine::Ref<engine::SceneObject> LoadGameObject(engine::Ref<engine::SceneObject> parent,
                                                engine::Template original, bool resetScale = true);

void SetActiveAllChild(engine::SceneObject& parent, bool active);

}  // namespace game::ZQGameObjectUtils
