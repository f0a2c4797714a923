/*
 * Plays the boss alert as one tween sequence followed by a routine of pulses. ShowBossWarning
 * resets the look, builds the sequence and stops game time. The sequence drops the panel, pops the
 * skulls, fades the texts in and starts Pulse, which ends by calling HideBossWarning to shrink it
 * all away and restore the time scale. With game time at a standstill, the sequences and the waits
 * must run in real time or they would never advance.
 */
#include "screens/battle/ui_boss_warning.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/constants/game_sounds.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 DropFrom{0, 500};
constexpr Vec3 LandingShake{7, 7, 0};
constexpr Color FlashColor{1, 0.5f, 0.5f, 1};
constexpr float SwollenScale = 1.2f;
constexpr int Pulses = 3;
// The texts fade in one such step and the skulls shrink in the next, so closing takes 0.4 seconds.
constexpr float ClosingStepSeconds = 0.2f;

void Throb(SceneObject& skull, float scale) {
    TweenScale(skull, scale, 0.2f).Eased(Ease::InOutSine).InRealTime();
}

// Needs no real-time setting of its own, because the closing sequence that holds it is set to real
// time as a whole.
Tween Shrink(SceneObject& skull) {
    return TweenScale(skull, 0, ClosingStepSeconds).Eased(Ease::InBack);
}

}  // namespace

void UIBossWarning::RegisterInstance() {
    ManualSingletonMono::RegisterInstance();
    Supplier<BossWarning>::Register(*this);
    if (uiContent) uiContent->SetActive(false);
}

void UIBossWarning::ShowBossWarning() {
    uiContent->SetActive(true);
    // A call during the entrance leaves the running alert as it is, without a second sound or
    // sequence.
    if (std::exchange(isAnimating, true)) return;
    PlaySfx(GameSFX::ALERT_2);
    PlayClip(warningSound);
    ResetLook();
    PlayEntrance();
    Time::SetScale(0);
}

void UIBossWarning::HideBossWarning() {
    // An entrance still playing would work against the closing tweens on the same skulls and
    // texts.
    mainSequence.Kill();
    const Sequence closing = Sequence(*this)
                                 .Append(TweenFade(*bossText, 0, ClosingStepSeconds))
                                 .Join(TweenFade(*warningText, 0, ClosingStepSeconds))
                                 .Append(Shrink(*mainSkullIcon));
    for (const Ref<SceneObject>& skull : smallSkullIcons) closing.Join(Shrink(*skull));
    closing.InRealTime().OnComplete([this] {
        isAnimating = false;
        uiContent->SetActive(false);
        Time::SetScale(1);
    });
}

void UIBossWarning::ResetLook() {
    warningPanel->SetActive(true);
    // A former showing leaves the panel at rest, so it has to be lifted again before it can drop.
    warningPanel->Rect().SetAnchoredPosition(DropFrom);
    mainSkullIcon->SetLocalScale(0);
    for (const Ref<SceneObject>& skull : smallSkullIcons) skull->SetLocalScale(0);
    bossText->color.a = 0;
    warningText->color.a = 0;
}

void UIBossWarning::PlayEntrance() {
    // Half for swelling to 1.3 and half for settling at 1: 0.25 seconds each by default.
    const float skullStep = skullAnimDuration / 2;
    mainSequence = Sequence(*this);
    // With the defaults the panel lands at 0.7 seconds, the main skull peaks at 0.95 and settles
    // at 1.2, and the texts are in by 1.5 and 1.8. The shake is a tween of its own, so the skull
    // does not wait for it.
    mainSequence.Wait(entranceDelay)
        .Append(TweenAnchoredMoveY(*warningPanel, 0, entranceDuration).Eased(Ease::OutBounce))
        .Call([this] { TweenShakePosition(*warningPanel, LandingShake, 0.3f, 20).InRealTime(); })
        .Append(TweenScale(*mainSkullIcon, 1.3f, skullStep).Eased(Ease::OutBack).OnComplete([this] {
            OnSkullLanded();
        }))
        .Append(TweenScale(*mainSkullIcon, 1, skullStep).Eased(Ease::OutBounce))
        .Append(TweenFade(*bossText, 1, textAnimDuration))
        .Append(TweenFade(*warningText, 1, textAnimDuration))
        .Call([this] { PunchTexts(); });
    PopSmallSkulls();
    mainSequence.Call([this] { StartRoutine(Pulse()); });
    mainSequence.InRealTime().OnComplete([this] { isAnimating = false; });
}

void UIBossWarning::PopSmallSkulls() {
    constexpr float Stagger = 0.1f;
    // Inserted at fixed times alongside the appended steps: by default the first skull pops at 0.6
    // seconds, the second at 0.7, and so on.
    float time = entranceDuration;
    for (const Ref<SceneObject>& skull : smallSkullIcons) {
        time += Stagger;
        // It settles in game time, so it stays swollen until the first pulse.
        const auto settle = [skull] { TweenScale(*skull, 1, 0.1f); };
        mainSequence.Insert(
            time, TweenScale(*skull, SwollenScale, 0.2f).Eased(Ease::OutBack).OnComplete(settle));
    }
}

void UIBossWarning::OnSkullLanded() {
    PlayClip(skullSound);
    // Two yoyo loops go to the flash colour and back, so the background ends in its own colour
    // after 0.2 seconds.
    TweenColor(*warningBackground, FlashColor, 0.1f).Looped(2, Loop::Yoyo).InRealTime();
}

void UIBossWarning::PunchTexts() {
    for (const Ref<Label>& text : {bossText, warningText}) {
        TweenPunchScale(text->Object(), Vec3{0.2f}, 0.3f).InRealTime();
    }
}

// A round lasts 0.2 + 0.1 + 0.2 = 0.5 seconds, so three take 1.5 before the alert closes. The
// small skulls swell as the main one shrinks.
Routine UIBossWarning::Pulse() {
    for (int i = 0; i < Pulses; ++i) {
        Throb(*mainSkullIcon, SwollenScale);
        co_await RealSeconds(0.2f);
        Throb(*mainSkullIcon, 1);
        for (const Ref<SceneObject>& skull : smallSkullIcons) Throb(*skull, SwollenScale);
        co_await RealSeconds(0.1f);
        for (const Ref<SceneObject>& skull : smallSkullIcons) Throb(*skull, 1);
        co_await RealSeconds(0.2f);
    }
    HideBossWarning();
}

void UIBossWarning::PlayClip(const AudioClip* clip) {
    if (!audioSource) return;
    // Read at each play, so a changed volume counts from the next clip on.
    if (const auto audio = AudioManager::instance) audioSource->SetVolume(audio->volumeSFX);
    audioSource->PlayOneShot(clip);
}

}  // namespace game
