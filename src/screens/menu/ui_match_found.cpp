/*
 * Plays the card as two timed sequences, an intro and an exit, each built from tweens placed at
 * fixed times. Enabling the component records where the elements rest; the setup then moves,
 * shrinks or fades them, and the intro brings them back to the recorded values. When the intro
 * completes, it starts the exit, whose completion loads the battle. `mainSequence` holds whichever
 * sequence is running, and starting either one first stops everything else.
 */
#include "screens/menu/ui_match_found.h"

#include <array>

#include "engine/core/input.h"
#include "engine/tween/tweens.h"
#include "foundation/scenes/zq_scene_manager.h"

namespace game {

using namespace engine;

namespace {

/// How far off screen the panels wait, and how far aside the characters.
constexpr float PanelOffset = 800;
// Counted from the character's resting place, while `PanelOffset` is itself the panel's anchored
// x.
constexpr float CharacterOffset = 200;
constexpr float FlagShakeSeconds = 0.3f;
constexpr float FlagShakeDegrees = 10;
constexpr float LevelPop = 1.2f;
constexpr float CharacterShakeSeconds = 0.4f;
constexpr Vec3 CharacterShake{10, 5, 0};
// A factor on the mark's resting scale, not an absolute scale.
constexpr float VsPop = 1.5f;
constexpr float VsShakeSeconds = 0.5f;
constexpr float VsShakeDegrees = 15;
constexpr float BlinkSeconds = 0.8f;
constexpr int Blinks = 3;
constexpr float BlinkDimAlpha = 0.7f;
constexpr float IdleRise = 5;
constexpr float IdleSeconds = 0.8f;
// Shared by all the shakes, together with `Randomness`.
constexpr int Vibrato = 10;
constexpr float Randomness = 90;

void Hide(const Ref<SceneObject>& object) {
    if (object) object->SetActive(false);
}

void PlaceAt(const Ref<SceneObject>& object, Vec2 at) {
    if (object) object->Rect().SetAnchoredPosition(at);
}

void ScaleTo(const Ref<SceneObject>& object, Vec3 scale) {
    if (object) object->SetLocalScale(scale);
}

// An absent object yields zero, which is harmless because each use of a stored place tests the
// object again.
Vec2 AnchoredOf(const Ref<SceneObject>& object) {
    return object ? object->Rect().AnchoredPosition() : Vec2{0};
}

}  // namespace

void UIMatchFound::LoadUI() {
    SetupInitialState();
    PlayMatchFoundAnimation();
}

// Must read the elements while they stand where the scene put them, before SetupInitialState moves
// them: these values are the targets of the intro.
void UIMatchFound::StoreInitialPositions() {
    leftPanelStartPos = AnchoredOf(leftPlayerPanel);
    rightPanelStartPos = AnchoredOf(rightPlayerPanel);
    leftCharacterStartPos = AnchoredOf(leftPlayerCharacter);
    rightCharacterStartPos = AnchoredOf(rightPlayerCharacter);
    if (vsText) vsStartScale = Vec2{vsText->LocalScale()};
}

void UIMatchFound::SetTextAlpha(Label& label, float alpha) {
    label.color.a = alpha;
}

// Panels go to x -800 and 800 whatever their resting x, whereas characters go 200 outward from
// theirs: a right character resting at 300 waits at 500. The heights stay as stored.
void UIMatchFound::SetupInitialState() {
    PlaceAt(leftPlayerPanel, {-PanelOffset, leftPanelStartPos.y});
    PlaceAt(rightPlayerPanel, {PanelOffset, rightPanelStartPos.y});
    ScaleTo(vsText, Vec3{0});
    if (dividerBar) {
        // Only the width starts at zero, because the intro tweens x alone.
        dividerBar->SetLocalScale({0, 1, 1});
        dividerBar->SetActive(true);
    }
    PlaceAt(leftPlayerCharacter,
            {leftCharacterStartPos.x - CharacterOffset, leftCharacterStartPos.y});
    PlaceAt(rightPlayerCharacter,
            {rightCharacterStartPos.x + CharacterOffset, rightCharacterStartPos.y});
    ScaleTo(leftPlayerCharacter, Vec3{0});
    ScaleTo(rightPlayerCharacter, Vec3{0});
    for (const Ref<Label>& label :
         {leftPlayerName, rightPlayerName, leftPlayerLevel, rightPlayerLevel}) {
        if (label) SetTextAlpha(*label, 0);
    }
    ScaleTo(leftPlayerFlag, Vec3{0});
    ScaleTo(rightPlayerFlag, Vec3{0});
}

// The bob is measured from the height at the moment of the call, so it has to start when the
// character has stopped moving. It never ends by itself and belongs to no sequence;
// StopAllAnimations ends it through the object.
void UIMatchFound::AddIdleAnimation(SceneObject& character) {
    TweenLocalMoveY(character, character.LocalPosition().y + IdleRise, IdleSeconds)
        .Eased(Ease::InOutSine)
        .Looped(Forever, Loop::Yoyo);
}

void UIMatchFound::PlayMatchFoundAnimation() {
    if (uiContent) uiContent->SetActive(true);
    StopAllAnimations();
    const float I = introDuration, C = characterEntranceDuration, V = vsDuration,
                T = textEntranceDuration;
    const Sequence intro(*this);
    // StopAllAnimations reaches the running sequence through this member.
    mainSequence = intro;

    if (leftPlayerPanel && rightPlayerPanel) {
        intro.Insert(0, TweenAnchoredMove(*leftPlayerPanel, leftPanelStartPos, I).Eased(panelEase));
        intro.Insert(0,
                     TweenAnchoredMove(*rightPlayerPanel, rightPanelStartPos, I).Eased(panelEase));
    }
    if (dividerBar) {
        // Grows from 0.375 s to 1.125 s, while the panels are still sliding.
        intro.Insert(0.25f * I, TweenScaleX(*dividerBar, 1, 0.5f * I).Eased(Ease::OutQuad));
    }
    for (const Ref<SceneObject>& flag : {leftPlayerFlag, rightPlayerFlag}) {
        if (!flag) continue;
        intro.Insert(0.7f * I, TweenScale(*flag, 1, T).Eased(Ease::OutBack));
        // Starts at 1.45 s, just as the flag reaches full size.
        intro.Insert(0.7f * I + T, TweenShakeRotation(*flag, {0, 0, FlagShakeDegrees},
                                                      FlagShakeSeconds, Vibrato, Randomness));
    }
    for (const Ref<Label>& name : {leftPlayerName, rightPlayerName}) {
        if (name) intro.Insert(0.8f * I, TweenFade(*name, 1, T).Eased(textEase));
    }
    for (const Ref<Label>& level : {leftPlayerLevel, rightPlayerLevel}) {
        if (!level) continue;
        intro.Insert(0.9f * I, TweenFade(*level, 1, T).Eased(textEase));
        // Two loops of T/2 go up to 1.2 and back, so the pop takes as long as the fade, and the
        // level ends at the scale it had.
        intro.Insert(0.9f * I,
                     TweenScale(level->Object(), LevelPop, 0.5f * T).Looped(2, Loop::Yoyo));
    }
    const std::array characters{std::pair{leftPlayerCharacter, leftCharacterStartPos},
                                std::pair{rightPlayerCharacter, rightCharacterStartPos}};
    for (const auto& [character, rest] : characters) {
        if (!character) continue;
        intro.Insert(I, TweenAnchoredMove(*character, rest, C).Eased(characterEase));
        intro.Insert(I, TweenScale(*character, 1, C).Eased(characterEase));
        // Waits until the move has ended at 2.2 s, since both drive the character's position.
        intro.Insert(I + C, TweenShakePosition(*character, CharacterShake, CharacterShakeSeconds,
                                               Vibrato, Randomness));
    }
    if (vsText) {
        SceneObject& vs = *vsText;
        const Vec2 rest = vsStartScale;
        // The mark appears halfway through the characters' entrance, at 1.85 s. It overshoots to
        // 1.5 times its resting scale by 2.35 s, settles by 2.6 s and then shakes.
        const float start = I + 0.5f * C;
        intro.Insert(start, TweenScale(vs, Vec3{VsPop * rest, 0}, V).Eased(Ease::OutBack));
        intro.Insert(start + V, TweenScale(vs, Vec3{rest, 0}, 0.5f * V).Eased(Ease::OutBack));
        intro.Insert(start + 1.5f * V, TweenShakeRotation(vs, {0, 0, VsShakeDegrees},
                                                          VsShakeSeconds, Vibrato, Randomness));
        if (const Ref<Image> mark = vs.Get<Image>()) {
            // The value only serves as a clock: each loop is dim while it is at most 0.5 and
            // opaque above that, so the mark ends opaque. Three loops of 0.8 s from 2.85 s last
            // until 5.25 s, the longest part of the intro.
            intro.Insert(start + 2 * V, TweenValue(*mark, 0.f, 1.f, BlinkSeconds, [mark](float at) {
                                            mark->color.a = at > 0.5f ? 1 : BlinkDimAlpha;
                                        }).Looped(Blinks));
        }
    }
    if (leftPlayerCharacter && rightPlayerCharacter) {
        // At 3.7 s, well after the shakes end at 2.6 s, so the bobs start from the characters'
        // settled places.
        intro.CallAt(I + C + 3 * V, [this] {
            AddIdleAnimation(*leftPlayerCharacter);
            AddIdleAnimation(*rightPlayerCharacter);
        });
    }
    intro.OnComplete([this] {
        Hide(popupMatchmaking);
        // Ends the endless bobs, which would otherwise go on moving the characters during the
        // exit.
        StopAllAnimations();
        PlayExitAnimation([] { ZQSceneManager::LoadLevel(SceneName::Battle); });
    });
}

// Because it first kills the running sequence, an exit started during the intro also drops the
// intro's completion, and with it the battle. With the default durations it lasts 1.65 s, until
// the panels are gone.
void UIMatchFound::PlayExitAnimation(std::function<void()> onComplete) {
    StopAllAnimations();
    const float I = introDuration, C = characterEntranceDuration, V = vsDuration,
                T = textEntranceDuration;
    const Sequence exit(*this);
    mainSequence = exit;

    if (vsText) exit.Insert(0, TweenScale(*vsText, 0, 0.5f * V).Eased(Ease::InBack));
    const std::array characters{std::pair{leftPlayerCharacter, -CharacterOffset},
                                std::pair{rightPlayerCharacter, CharacterOffset}};
    for (const auto& [character, aside] : characters) {
        if (!character) continue;
        // The target is reckoned from the stored place rather than the current one, so the
        // character leaves to the spot where the setup puts it, even if the exit interrupts its
        // entrance.
        const float rest =
            character == leftPlayerCharacter ? leftCharacterStartPos.x : rightCharacterStartPos.x;
        exit.Insert(0.3f * V, TweenScale(*character, 0, 0.7f * C).Eased(Ease::InBack));
        exit.Insert(0.3f * V,
                    TweenAnchoredMoveX(*character, rest + aside, 0.7f * C).Eased(Ease::InBack));
    }
    for (const Ref<SceneObject>& flag : {leftPlayerFlag, rightPlayerFlag}) {
        if (flag) exit.Insert(0.5f * V, TweenScale(*flag, 0, 0.5f * T));
    }
    for (const Ref<Label>& label :
         {leftPlayerName, rightPlayerName, leftPlayerLevel, rightPlayerLevel}) {
        if (label) exit.Insert(0.5f * V, TweenFade(*label, 0, 0.5f * T));
    }
    if (dividerBar) exit.Insert(V, TweenScaleX(*dividerBar, 0, 0.3f * I));
    const std::array panels{std::pair{leftPlayerPanel, -PanelOffset},
                            std::pair{rightPlayerPanel, PanelOffset}};
    for (const auto& [panel, away] : panels) {
        if (panel) {
            // Starts at 0.45 s and takes 1.2 s, so the panels leave last, behind everything that
            // stood on them.
            exit.Insert(0.9f * V, TweenAnchoredMoveX(*panel, away, 0.8f * I).Eased(Ease::InBack));
        }
    }
    // The callback runs while the card is still active. The kill stands last, since it ends the
    // very sequence whose completion is running.
    exit.OnComplete([this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        Hide(uiContent);
        StopAllAnimations();
    });
}

void UIMatchFound::StopAllAnimations() {
    // Covers whatever was inserted into the sequence, including the blink, whose target is the
    // image and not one of the objects below.
    mainSequence.Kill();
    mainSequence = {};
    for (const Ref<SceneObject>& object :
         {leftPlayerPanel, rightPlayerPanel, vsText, dividerBar, leftPlayerFlag, rightPlayerFlag,
          leftPlayerCharacter, rightPlayerCharacter}) {
        if (object) KillTweensOf(*object);
    }
    for (const Ref<Label>& label :
         {leftPlayerName, rightPlayerName, leftPlayerLevel, rightPlayerLevel}) {
        if (!label) continue;
        // A label has two possible targets: its fade runs on the label, its pop on the object that
        // carries it.
        KillTweensOf(*label);
        KillTweensOf(label->Object());
    }
}

void UIMatchFound::OnUpdate() {
    // The empty callback is what makes this exit end without a battle. If both keys go down in one
    // frame, Space wins, as its replay kills the exit just started.
    if (Input::KeyDown(Key::Escape)) PlayExitAnimation({});
    if (Input::KeyDown(Key::Space)) {
        SetupInitialState();
        PlayMatchFoundAnimation();
    }
}

}  // namespace game
