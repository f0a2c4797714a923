/*
 * Looks up the object's renderer when a component starts, to scroll, set up or hide it, and does
 * nothing where there is none.
 */
#include "foundation/visuals/renderer_looks.h"

#include "engine/core/time.h"

namespace game {

void UVScroll::OnStart() {
    material = Get<engine::Renderer>();
}

void UVScroll::OnUpdate() {
    if (!material) return;
    // The offset adds up, so a new speed or direction carries on from where the texture stands.
    deltX += SpeedX * engine::Time::Delta() * Direction;
    deltY += SpeedY * engine::Time::Delta() * Direction;
    material->material.SetTextureOffset("_MainTex", {deltX, deltY});
}

void PlanarShadow::OnStart() {
    if (const auto renderer = Get<engine::Renderer>()) {
        renderer->material.SetProperty("planeHeight", {planeHeight, 0, 0, 0});
    }
}

void Waypoint::OnStart() {
    if (const auto renderer = Get<engine::Renderer>()) renderer->SetEnabled(false);
}

}  // namespace game
