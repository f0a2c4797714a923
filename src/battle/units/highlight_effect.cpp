/*
 * Tints an object's meshes on a hit and fades the tint out. HitFX enables the component so that it
 * gets updates, OnUpdate disables it when the time is up, and OnDisable clears the tint, also when
 * a flash is cut short.
 */
#include "battle/units/highlight_effect.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace game {

using namespace engine;

void HighlightEffect::HitFX() {
    if (timeLeft > 0 || !Object().IsActive()) return;
    timeLeft = hitDuration;
    Paint(1);
    SetEnabled(true);
}

void HighlightEffect::OnCreate() {
    meshes = Object().GetAllInChildren<MeshRenderer>(Search::All);
}

void HighlightEffect::OnUpdate() {
    timeLeft -= Time::Delta();
    if (timeLeft <= 0) return SetEnabled(false);
    // With 0.04 s left of 0.16 s, a quarter of the hit colour's alpha remains.
    Paint(timeLeft / hitDuration);
}

void HighlightEffect::OnDisable() {
    timeLeft = 0;
    Paint(0);
}

void HighlightEffect::Paint(float strength) {
    const Color flash = hitColor.WithAlpha(hitColor.a * strength);
    for (const Ref<MeshRenderer>& mesh : meshes) {
        if (mesh) mesh->flash = flash;
    }
}

}  // namespace game
