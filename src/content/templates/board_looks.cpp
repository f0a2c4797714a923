/*
 * Copies game state into pictures on every update, in one direction: these components read the
 * piece, the bubble or the battle state and write nothing back to it. The colours that a piece's
 * pictures have at its start are the reference for all later dimming, so the tint never builds up.
 */
#include "content/templates/board_looks.h"

#include <cmath>

#include "battle/flow/game_battle_manager.h"
#include "engine/core/time.h"
#include "pipe_board/bullet_flow.h"
#include "pipe_board/pipe_line.h"

namespace game {

using namespace engine;

void PieceLook::OnStart() {
    parts.clear();
    for (const Ref<Graphic>& graphic : Object().GetAllInChildren<Graphic>(Search::All)) {
        // The icon is the source of the tint; in this list it would be multiplied by itself on
        // every update.
        if (graphic.Get() == piece->icon.Get() || graphic.Get() == levelGlow.Get()) continue;
        parts.push_back({graphic, graphic->color});
    }
}

void PieceLook::OnUpdate() {
    const Color light = piece->icon->color;
    for (const Part& part : parts) part.graphic->color = part.lit * light;
    for (const Ref<SceneObject>& object : upright) object->SetRotation(NoRotation);

    const bool standing = piece->status != PipeLine::Status::Dragging;
    cell->SetEnabled(standing);
    levelGlow->SetEnabled(standing && light == colors::White);
    if (!ratePlate) return;
    const Label& rate = *piece->txtAmmo;
    ratePlate->SetEnabled(rate.Object().ActiveSelf() && !rate.Text().empty());
}

void BubbleLook::OnUpdate() {
    picture->sprite = bubble->numAmmo > 1 ? several : single;
}

void PressureLook::OnUpdate() {
    constexpr float RestDegrees = 48;
    constexpr float BattleDegrees = -52;
    constexpr float TrembleDegrees = 4;
    constexpr float TrembleRate = 22;
    constexpr float FollowRate = 5;
    constexpr float FadedAlpha = 0.3f;

    const bool fighting = GameBattleManager::IsIn(GameBattleManager::BattleState::Battle);
    // The clamp stops a long frame from overshooting: 0.02 s closes a tenth of the gap, 0.2 s or
    // more all of it.
    pressure = glm::mix(pressure, fighting ? 1.0f : 0.0f, Clamp01(Time::Delta() * FollowRate));
    const auto tremble = static_cast<float>(TrembleDegrees * std::sin(Time::Now() * TrembleRate));
    needle->SetLocalEulerAngles({0, 0, glm::mix(RestDegrees, BattleDegrees + tremble, pressure)});
    sellButton->alpha = glm::mix(1.0f, FadedAlpha, pressure);
}

}  // namespace game
