/*
 * Places copies of templates in the scene and switches the children of an object on or off
 * together.
 */
#include "foundation/helpers/zq_game_object_utils.h"

#include "engine/scene/world.h"

namespace game::ZQGameObjectUtils {

using engine::Ref;
using engine::SceneObject;

Ref<SceneObject> LoadGameObject(Ref<SceneObject> parent, engine::Template original,
                                bool resetScale) {
    if (!original) return {};
    SceneObject& copy =
        parent ? engine::Instantiate(*original, *parent) : engine::Instantiate(*original);
    // Position and rotation are set whatever the template holds, the scale only on request.
    copy.SetLocalPosition(engine::Vec3{0});
    copy.SetLocalRotation(engine::NoRotation);
    copy.SetActive(true);
    if (resetScale) copy.SetLocalScale(1);
    return copy;
}

void SetActiveAllChild(SceneObject& parent, bool active) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        // An empty reference among the children is skipped.
        if (child) child->SetActive(active);
    }
}

}  // namespace game::ZQGameObjectUtils
