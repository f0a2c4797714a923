#include "foundation/visuals/renderer_looks.h"

#include "engine/core/time.h"

namespace game {

void UVScroll::OnStart() {
    renderer = Get<engine::Renderer>();
}

void UVScroll::OnUpdate() {
    if (!renderer) return;
    offset += engine::Vec2{SpeedX, SpeedY} * engine::Time::Delta() * Direction;
    renderer->material.SetTextureOffset("_MainTex", offset);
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
