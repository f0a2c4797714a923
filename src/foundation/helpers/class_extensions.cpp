/*
 * Picks one point on an object from world-space bounds, returning at the first source that exists,
 * so the bare position serves only when both component lookups come back empty.
 */
#include "foundation/helpers/class_extensions.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace game::ClassExtensions {

engine::Vec3 GetCenterHeightPosition(const engine::SceneObject& object) {
    if (const auto renderer = object.GetInChildren<engine::Renderer>()) {
        return renderer->WorldBounds().Center();
    }
    if (const auto collider = object.Get<engine::Collider>()) {
        return collider->WorldBounds().Center();
    }
    return object.Position();
}

}  // namespace game::ClassExtensions
