/*
 * Switches and describes components; a switch made before `created` is set only stores the flag.
 */
#include "engine/scene/component.h"

#include "engine/scene/world_internal.h"

namespace engine {

void Component::SetEnabled(bool on) {
    enabled = on;
    if (created) detail::World::Synchronise(*this);
}

std::string Component::Describe() const {
    return object ? Entity::Describe() + " on " + object->Path() : Entity::Describe();
}

}  // namespace engine
