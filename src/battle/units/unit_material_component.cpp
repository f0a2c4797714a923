/*
 * Subscribes to the unit's damage event at the start and passes each hit on to the unit's
 * highlight effect, if it has one. Swapping materials is separate and runs on request.
 */
#include "battle/units/unit_material_component.h"

#include "battle/units/highlight_effect.h"
#include "battle/units/unit.h"
#include "engine/render/renderer.h"

namespace game {

using namespace engine;

void UnitMaterialComponent::ApplyMaterial(const Material& material) {
    for (const Ref<Renderer>& renderer : Object().GetAllInChildren<Renderer>()) {
        // The match is case-sensitive: a renderer named "Shadow" would get the material.
        if (renderer->Object().name.find("shadow") == std::string::npos) {
            renderer->material = material;
        }
    }
}

void UnitMaterialComponent::OnStart() {
    unit = Get<Unit>();
    if (unit) unit->OnTakeDamage.Add(this, &UnitMaterialComponent::OnTakeDamage);
}

void UnitMaterialComponent::OnTakeDamage() {
    if (const Ref<HighlightEffect> highlight = unit->HighlightEff()) highlight->HitFX();
}

}  // namespace game
