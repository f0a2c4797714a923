/*
 * Plays a scale punch on the face, first stopping the last one and restoring the original scale,
 * so quick presses don't add up.
 */
#include "screens/kit/punch_scale.h"

#include "engine/tween/tweens.h"
#include "engine/ui/control.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/constants/game_sounds.h"

namespace game {

void PunchScale::OnCreate() {
    if (!face) face = Object();
    originalScale = face->LocalScale();
}

void PunchScale::KillTweener() {
    tweener.Kill();
    // A zero scale is not restored, as it would hide the face.
    if (face && originalScale != engine::Vec3{0}) face->SetLocalScale(originalScale);
}

engine::Tween PunchScale::Punch() {
    KillTweener();
    tweener = engine::TweenPunchScale(*face, punch, duration, vibrato, elasticity).InRealTime();
    return tweener;
}

void ButtonPunchScale::OnPointerDown(const engine::PointerData& /*pointer*/) {
    // An object without a control still punches.
    if (const auto control = Get<engine::Control>(); control && !control->IsOperable()) return;
    Punch();
    PlaySfx(GameSFX::BUTTON_CLICK);
}

}  // namespace game
