/*
 * Runs the bench's button demonstrations as timed routines: a finger plays its click animation,
 * the button shrinks, and fire is held for a while and released. Fire goes through OnHoldDown and
 * OnHoldUp, which set the bench's own flag and a static switch on UnitTurret, so a routine that
 * calls the first must reach the second. The flash commands all work on one `flash`. Finger and
 * button are optional, and the routines check them again after waits.
 */
#include <memory>

#include "battle/turrets/unit_turret.h"
#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "showcase/setup_cpi.h"

// The bench's flashes, its hold of the free-fire button and the finger that presses it.
namespace game {

using namespace engine;

namespace {
constexpr float FreeFireDemoSeconds = 8;
constexpr float PressedScale = 0.85f;
constexpr float PressSeconds = 0.1f;
// The panel's finger target and time start with the same values, but are kept separately in
// BenchArguments, so a change here does not reach them.
constexpr Vec3 FreeFireButtonPoint{150, 500, 0};
constexpr float FingerMoveSeconds = 1;
}  // namespace

void SetupCPI::StartFlashLoop() {
    flash.Start(*this, flash.upgradeColor);
}

void SetupCPI::StartOutOfAmmoLoop() {
    flash.Start(*this, TurretFlash::OutOfAmmoColor);
}

void SetupCPI::StopFlashLoop() {
    flash.Stop();
}

void SetupCPI::ToggleFlash() {
    if (flash.IsFlashing()) {
        StopFlashLoop();
    } else {
        StartFlashLoop();
    }
}

void SetupCPI::ToggleOutOfAmmoFlash() {
    // Stops whichever flash is running, so pressing this during the upgrade flash ends it rather
    // than changing its colour.
    if (flash.IsFlashing()) {
        StopFlashLoop();
    } else {
        StartOutOfAmmoLoop();
    }
}

void SetupCPI::OnHoldDown() {
    isHolding = true;
    UnitTurret::FreeFire = true;
    LogInfo("Holding button");
}

void SetupCPI::OnHoldUp() {
    isHolding = false;
    UnitTurret::FreeFire = false;
    LogInfo("Released button");
}

void SetupCPI::OnFingerHoldButton() {
    LogInfo("Finger is holding the button!");
    OnHoldDown();
}

void SetupCPI::DemoFreeFire() {
    StartRoutine(FreeFireFor(FreeFireDemoSeconds));
}

Routine SetupCPI::FreeFireFor(float seconds) {
    OnHoldDown();
    co_await Seconds(seconds);
    // Ammunition is emptied while fire is still held, so the turrets are already at 0 when the
    // release comes.
    for (const Ref<UnitTurret>& turret : listTurrets) {
        if (turret) turret->SetAmmo(0);
    }
    OnHoldUp();
}

float SetupCPI::ClickSeconds() const {
    // Without a finger or a clip the length is 0, which leaves the callers with waits of 0 s.
    if (!fingerSkeleton) return 0;
    const Clip clip = fingerSkeleton->FindClip(clickAnimName);
    return clip ? clip->length : 0;
}

void SetupCPI::PressDemoButton(float scale) {
    if (demoButton) TweenScale(*demoButton, scale, PressSeconds);
}

void SetupCPI::DemoHoldButtonAndFinger() {
    StartRoutine(HoldButtonWithFinger());
}

Routine SetupCPI::HoldButtonWithFinger() {
    if (demoButton) demoButton->SetActive(true);
    if (fingerSkeleton) fingerSkeleton->Object().SetActive(false);
    co_await Seconds(1);

    if (fingerSkeleton) {
        fingerSkeleton->Object().SetActive(true);
        fingerSkeleton->Play(clickAnimName, Animator::Repeat::Once);
        fingerSkeleton->speed = 0;
    }
    co_await Seconds(1);

    if (fingerSkeleton) fingerSkeleton->speed = 1;
    co_await Seconds(1.5f);

    if (fingerSkeleton) fingerSkeleton->Play(clickAnimName, Animator::Repeat::Once);
    // The press falls at 30% of the clip and the release takes the other 70%: a 1 s clip runs for
    // 0.3 s, freezes during the hold, then runs for 0.7 s.
    const float toPress = 0.3f * ClickSeconds();
    co_await Seconds(toPress);

    if (fingerSkeleton) fingerSkeleton->speed = 0;
    PressDemoButton(PressedScale);
    OnFingerHoldButton();
    const float held = static_cast<float>(holdTime);
    co_await Seconds(held);

    PressDemoButton(1);
    if (fingerSkeleton) fingerSkeleton->speed = 1;
    OnHoldUp();
    const float toRelease = 0.7f * ClickSeconds();
    co_await Seconds(toRelease);

    if (fingerSkeleton) fingerSkeleton->speed = 0;
}

void SetupCPI::DemoFreeFireNew() {
    MoveFingerAndClick(FreeFireButtonPoint, FingerMoveSeconds);
}

void SetupCPI::MoveFingerAndClick(Vec3 target, float seconds) {
    StartRoutine(FingerClick(target, seconds));
}

Routine SetupCPI::FingerClick(Vec3 target, float seconds) {
    ToggleFlash();
    const Vec3 buttonPlace = demoButton ? demoButton->Position() : Vec3{0};
    if (fingerSkeleton) {
        fingerSkeleton->Play(clickAnimName, Animator::Repeat::Loop);
        fingerSkeleton->speed = 0;
        fingerSkeleton->Object().SetActive(true);
    }
    co_await Seconds(0.5f);

    // Without a finger that has a RectTransform the routine ends here, and fire is not held.
    if (!fingerSkeleton || !fingerSkeleton->Object().Get<RectTransform>()) co_return;
    fingerSkeleton->speed = 0;
    // Shared by the tween and the wait, so the flag stays alive for whichever of them lasts
    // longer.
    const auto arrived = std::make_shared<bool>(false);
    TweenMove(fingerSkeleton->Object(), target, seconds)
        .Eased(Ease::InOutQuad)
        .OnComplete([finger = fingerSkeleton, name = clickAnimName, arrived] {
            *arrived = true;
            finger->Play(name, Animator::Repeat::Loop);
            finger->speed = 1;
        });
    const Until arrival([arrived] { return *arrived; });
    co_await arrival;
    co_await Seconds(1);

    if (fingerSkeleton) {
        fingerSkeleton->Play(clickAnimName, Animator::Repeat::Once);
        fingerSkeleton->speed = 0;
    }
    if (demoButton) {
        // Growing back is chained to the shrinking, so the press takes 0.2 s in all and plays
        // while the hold goes on.
        TweenScale(*demoButton, PressedScale, PressSeconds).OnComplete([button = demoButton] {
            if (button) TweenScale(*button, 1, PressSeconds);
        });
    }
    // The second half of the pair opened at the top of the routine: a flash that was off at the
    // start goes on there and off here.
    ToggleFlash();
    OnHoldDown();
    SetAllCreepsTo1HP();
    SetAllTurretTo1000Damage();
    if (fingerSkeleton) {
        fingerSkeleton->Object().SetActive(false);
        fingerSkeleton->Object().SetPosition(buttonPlace);
    }
    const float held = static_cast<float>(holdTime);
    co_await Seconds(held);

    OnHoldUp();
    isHolding = false;
}

}  // namespace game
