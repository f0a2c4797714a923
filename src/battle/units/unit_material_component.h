#pragma once

#include "engine/scene/component.h"

namespace engine {
struct Material;
}

namespace game {

class Unit;

/// Makes the unit of its object flash when it is hit.
class UnitMaterialComponent : public engine::Component {
public:
    /// For every renderer of the object and its children, shadows aside.
    void ApplyMaterial(const engine::Material& material);

private:
    void OnStart() override;
    void OnTakeDamage();

    engine::Ref<Unit> unit;
};

}  // namespace game
