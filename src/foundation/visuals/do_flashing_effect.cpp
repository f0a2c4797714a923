/*
 * Schedules all six flips of the image's alpha on each enable, from fully clear, and hides the
 * object when the last one falls due.
 */
#include "foundation/visuals/do_flashing_effect.h"

#include "engine/tween/tween.h"

namespace game {
namespace {

// Two flips make one flash: shown at 1, 3 and 5 delays, clear at 2, 4 and 6.
constexpr int Toggles = 6;

}  // namespace

void DoFlashingEffect::OnCreate() {
    img = Get<engine::Image>();
}

void DoFlashingEffect::OnEnable() {
    if (img) img->color.a = 0;
    for (int i = 1; i <= Toggles; ++i) {
        engine::DelayedCall(*this, timeDelayFlashing * i, [this] { Toggle(); }).InRealTime();
    }
    const auto hide = [this] { Object().SetActive(false); };
    engine::DelayedCall(*this, timeDelayFlashing * Toggles, hide).InRealTime();
}

void DoFlashingEffect::Toggle() {
    if (img) img->color.a = img->color.a == 0 ? 1 : 0;
}

}  // namespace game
