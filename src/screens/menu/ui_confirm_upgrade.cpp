/*
 * Shows a hero before and after one upgrade and asks for confirmation. LoadUI fills both cards and
 * starts the opening; the upgrade button runs the caller's callback, plays a flash and then
 * closes, while the close button just closes. Opening and closing both begin with
 * StopAllAnimations, so that one does not work against the other. The timed steps live in
 * currentSequence and the endless ones in loopingTweens, which is filled by calls placed inside
 * the opening sequence.
 */
#include "screens/menu/ui_confirm_upgrade.h"

#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "foundation/sprites/sprite_resource_manager.h"
#include "game_data/config/config_hero.h"
#include "game_data/player/item_inventory_data.h"
#include "game_data/stats/game_formula.h"

namespace game {

using namespace engine;

namespace {

constexpr float TitlePop = 1.1f;
constexpr float ShakeDegrees = 10;
constexpr int Vibrato = 10;
constexpr float Randomness = 90;
constexpr float ArrowStartDegrees = -90;
constexpr float ArrowSway = 10;
constexpr float ArrowSwaySeconds = 0.7f;
constexpr float CurrentBob = 5;
constexpr float CurrentBobSeconds = 1;
constexpr float EvolvedBob = 8;
constexpr float EvolvedBobSeconds = 0.9f;
constexpr float ButtonPulse = 1.05f;
constexpr float ButtonPulseSeconds = 0.8f;
constexpr float GemTurnDegrees = 10;
constexpr float GemTurnSeconds = 2;
constexpr float GemPulse = 1.2f;
constexpr float GemPulseSeconds = 1;
constexpr float StatRowGap = 0.1f;
constexpr float StatRowCloseGap = 0.05f;
constexpr Color ShineColor{1, 1, 0.6f, 0};
constexpr float ShineDelay = 1;
constexpr float ShineAlpha = 0.5f;
constexpr float ShineSeconds = 0.5f;
constexpr float PressScale = 0.9f;
constexpr float PressSeconds = 0.1f;
constexpr float ReboundSeconds = 0.2f;
constexpr float FlashAlpha = 0.8f;
constexpr float FlashInSeconds = 0.2f;
constexpr float FlashOutSeconds = 0.3f;
constexpr float FlashShakeSeconds = 0.5f;
constexpr float FlashShake = 10;
constexpr int FlashPositionVibrato = 30;
constexpr int FlashRotationVibrato = 20;
/// The soft white sprite that the shine and the flash are drawn with.
constexpr std::string_view GlowSprite = "glow";

// The Of overloads turn a possibly empty Ref into a plain pointer to the scene object, so parts of
// different types fit in one list and share one null test.
SceneObject* Of(const Ref<SceneObject>& object) {
    return object ? &*object : nullptr;
}

SceneObject* Of(const Ref<Button>& button) {
    return button ? &button->Object() : nullptr;
}

SceneObject* Of(const Ref<Label>& label) {
    return label ? &label->Object() : nullptr;
}

/// A picture stretched over `target`, drawn over what it holds.
Image& AddOverlay(SceneObject& target, std::string name, Color color) {
    SceneObject& overlay = target.AddChild(std::move(name));
    overlay.layer = target.layer;
    RectTransform& rect = overlay.Add<RectTransform>();
    // Anchors at opposite corners with no extra size make the overlay exactly as large as the
    // target and let it follow when the target's size changes.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return overlay.Add<Image>(FindSprite(GlowSprite), color);
}

void ShowUnit(const Ref<UICommonComp>& card, const ConfigHeroRecord& row, int level) {
    if (!card) return;
    const BaseAttribute stats = GameFormula::GetHeroBaseUpStats(row, level);
    card->listText.at(0)->SetText("Level " + std::to_string(level));
    card->listText.at(1)->SetText(std::to_string(stats.maxHP));
    card->listText.at(2)->SetText(std::to_string(stats.atkDamage));
    if (const auto sprites = SpriteResourceManager::Instance()) {
        card->listImg.at(0)->sprite = sprites->GetHeroSprite(&row);
    }
}

}  // namespace

void UIConfirmUpgrade::LoadUI(const ConfigHeroRecord& configHeroRecord, ItemInventoryData& item,
                              std::function<void()> onUpgradeClick) {
    // Only the addresses are kept, so the record and the item must outlive the panel's use of
    // them.
    configHero = &configHeroRecord;
    itemInstance = &item;
    onUpgradeClicked = std::move(onUpgradeClick);
    // Each load allows one more confirmed upgrade.
    confirmed = false;
    LoadHeroData();
    PlayOpenAnimation();
}

void UIConfirmUpgrade::LoadHeroData() {
    if (!configHero || !itemInstance) return;
    // The evolved card previews one level up by the same formula: an item at level 4 shows Level 4
    // beside Level 5. The item itself is not changed here.
    const int level = ItemHero::GetLevel(itemInstance);
    ShowUnit(currentHero, *configHero, level);
    ShowUnit(evolvedHero, *configHero, level + 1);
}

void UIConfirmUpgrade::SetInitialState() {
    for (SceneObject* shrunk :
         {Of(mainPanel), Of(closeButton), Of(currentCardContainer), Of(evolvedCardContainer),
          Of(arrowIcon), Of(currentCharacter), Of(evolvedCharacter), Of(upgradeButton)}) {
        if (shrunk) shrunk->SetLocalScale(0);
    }
    for (const auto& rows : {currentStatContainers, evolvedStatContainers}) {
        for (const Ref<SceneObject>& row : rows) {
            if (row) row->SetLocalScale(0);
        }
    }
    for (const Ref<Label>& label :
         {titleText, currentText, evolvedText, currentLevelText, evolvedLevelText}) {
        if (label) label->color.a = 0;
    }
    if (arrowIcon) arrowIcon->SetLocalEulerAngles({0, 0, ArrowStartDegrees});
}

void UIConfirmUpgrade::PlayOpenAnimation() {
    // Whatever still runs is killed first; otherwise an old tween would go on writing over the
    // start poses set next.
    StopAllAnimations();
    SetInitialState();
    if (!uiContent) return;
    uiContent->SetActive(true);

    // Most times below are fractions of these two durations, so changing one moves the whole
    // chain. A call that waits for another step's end has to keep the same sum, such as 0.9 O +
    // 0.7 E for the arrow.
    const float O = openDuration, E = cardEntranceDuration;
    const Sequence open(*this);
    currentSequence = open;
    const auto scaleIn = [&](SceneObject* object, float at, float seconds, Ease ease) {
        if (object) open.Insert(at, TweenScale(*object, 1, seconds).Eased(ease));
    };
    const auto fadeIn = [&](const Ref<Label>& label, float at, float seconds) {
        if (label) open.Insert(at, TweenFade(*label, 1, seconds));
    };

    scaleIn(Of(mainPanel), 0, O, panelEase);
    if (titleText) {
        fadeIn(titleText, 0.3f * O, 0.5f * O);
        // Two yoyo loops take the title up to 1.1 and back, from 0.3 O to 0.9 O; a single loop
        // would leave it enlarged.
        open.Insert(0.3f * O,
                    TweenScale(titleText->Object(), TitlePop, 0.3f * O).Looped(2, Loop::Yoyo));
    }
    scaleIn(Of(closeButton), 0.5f * O, 0.4f * O, Ease::OutBack);
    fadeIn(currentText, 0.6f * O, 0.7f * E);
    fadeIn(evolvedText, 0.6f * O, 0.7f * E);
    scaleIn(Of(currentCardContainer), 0.7f * O, E, cardEase);
    scaleIn(Of(evolvedCardContainer), 0.8f * O, E, cardEase);
    if (arrowIcon) {
        scaleIn(Of(arrowIcon), 0.9f * O, 0.5f * E, Ease::OutBack);
        open.Insert(0.9f * O, TweenLocalRotate(*arrowIcon, Vec3{0}, 0.7f * E).Eased(Ease::OutBack));
    }
    scaleIn(Of(currentCharacter), 0.8f * O, 0.8f * E, Ease::OutBack);
    scaleIn(Of(evolvedCharacter), 0.9f * O, 0.8f * E, Ease::OutBack);
    fadeIn(currentLevelText, 0.85f * O, 0.6f * E);
    fadeIn(evolvedLevelText, 0.95f * O, 0.6f * E);
    for (std::size_t i = 0; i < currentStatContainers.size(); ++i) {
        scaleIn(Of(currentStatContainers[i]), O + StatRowGap * i, statsEntranceDuration, statsEase);
    }
    for (std::size_t i = 0; i < evolvedStatContainers.size(); ++i) {
        scaleIn(Of(evolvedStatContainers[i]), 1.1f * O + StatRowGap * i, statsEntranceDuration,
                statsEase);
    }
    // The button waits for the rows of the current card: with three of them it starts at 1.2 O +
    // 0.3 s. Its pulse begins only after its entrance has ended, because both drive its scale.
    const float buttonAt = 1.2f * O + StatRowGap * static_cast<float>(currentStatContainers.size());
    scaleIn(Of(upgradeButton), buttonAt, buttonEntranceDuration, Ease::OutBack);

    if (closeButton) {
        // The close button reaches full size at 0.5 O + 0.4 O, which is the moment the shake
        // starts.
        open.CallAt(0.9f * O, [this] {
            if (closeButton) {
                TweenShakeRotation(closeButton->Object(), {0, 0, ShakeDegrees}, 0.3f, Vibrato,
                                   Randomness);
            }
        });
    }
    // The sway starts as the arrow's turn ends. x is read when the call runs, not when the
    // sequence is built, so the swing begins from where the arrow then stands.
    open.CallAt(0.9f * O + 0.7f * E, [this] {
        if (!arrowIcon) return;
        const float x = arrowIcon->Rect().AnchoredPosition().x;
        loopingTweens.Add(TweenAnchoredMoveX(*arrowIcon, x + ArrowSway, ArrowSwaySeconds)
                              .Eased(Ease::InOutQuad)
                              .Looped(Forever, Loop::Yoyo));
    });
    // Both characters have finished growing before they bob: the current one at 0.8 O + 0.8 E,
    // ahead of O + E here, and the evolved one at 0.9 O + 0.8 E, ahead of O + 1.2 E.
    open.CallAt(O + E, [this] {
        if (!currentCharacter) return;
        const float y = currentCharacter->LocalPosition().y;
        loopingTweens.Add(TweenLocalMoveY(*currentCharacter, y + CurrentBob, CurrentBobSeconds)
                              .Eased(Ease::InOutSine)
                              .Looped(Forever, Loop::Yoyo));
    });
    open.CallAt(O + 1.2f * E, [this] {
        if (!evolvedCharacter) return;
        const float y = evolvedCharacter->LocalPosition().y;
        loopingTweens.Add(TweenLocalMoveY(*evolvedCharacter, y + EvolvedBob, EvolvedBobSeconds)
                              .Eased(Ease::InOutSine)
                              .Looped(Forever, Loop::Yoyo));
        CreateShiningEffect(*evolvedCharacter);
    });
    open.CallAt(buttonAt + buttonEntranceDuration, [this] {
        if (upgradeButton) {
            loopingTweens.Add(TweenScale(upgradeButton->Object(), ButtonPulse, ButtonPulseSeconds)
                                  .Eased(Ease::InOutSine)
                                  .Looped(Forever, Loop::Yoyo));
        }
        if (!gemIcon) return;
        // Additive turns with Continue add up instead of snapping back: 10 degrees in 2 s give a
        // full turn in 72 s.
        loopingTweens.Add(
            TweenLocalRotate(*gemIcon, {0, 0, GemTurnDegrees}, GemTurnSeconds, Turn::Additive)
                .Eased(Ease::Linear)
                .Looped(Forever, Loop::Continue));
        loopingTweens.Add(TweenScale(*gemIcon, GemPulse, GemPulseSeconds)
                              .Eased(Ease::InOutSine)
                              .Looped(Forever, Loop::Yoyo));
    });

    if (closeButton) {
        // The handlers are bound anew on each opening, and the clear keeps one press from running
        // them twice. They work during the entrance too: closing then kills the opening sequence
        // halfway.
        closeButton->OnClick.Clear();
        closeButton->OnClick.Add(this, &UIConfirmUpgrade::OnCloseButtonClick);
    }
    if (upgradeButton) {
        upgradeButton->OnClick.Clear();
        upgradeButton->OnClick.Add(this, &UIConfirmUpgrade::OnUpgradeButtonClick);
    }
}

void UIConfirmUpgrade::CreateShiningEffect(SceneObject& target) {
    // A shine left from an opening that did not finish closing is removed first, so they do not
    // pile up. Its loop was already killed by StopAllAnimations.
    if (currentShiningEffect) DestroyNow(currentShiningEffect);
    Image& shine = AddOverlay(target, "ShineEffect", ShineColor);
    loopingTweens.Add(
        TweenFade(shine, ShineAlpha, ShineSeconds).Looped(Forever, Loop::Yoyo).Delayed(ShineDelay));
    currentShiningEffect = shine.Object();
}

void UIConfirmUpgrade::StopAllAnimations() {
    currentSequence.Kill();
    currentSequence = {};
    loopingTweens.KillAll();
    // The sequence and the loops are killed through their own handles. This pass catches the loose
    // tweens, such as the close button's shake and the upgrade button's press.
    for (SceneObject* object :
         {Of(mainPanel), Of(closeButton), Of(titleText), Of(arrowIcon), Of(upgradeButton),
          Of(currentCardContainer), Of(evolvedCardContainer)}) {
        if (object) KillTweensOf(*object);
    }
    // The title has two kinds of tween: the pop runs on its object and the fade on the label, so
    // each needs its own kill.
    if (titleText) KillTweensOf(*titleText);
}

void UIConfirmUpgrade::PlayCloseAnimation(std::function<void()> onComplete) {
    // No start pose is set here: the parts shrink from whatever scale they have now, so closing
    // can cut into an unfinished opening.
    StopAllAnimations();
    const float K = closeDuration, E = cardEntranceDuration;
    const Sequence close(*this);
    currentSequence = close;
    const auto scaleOut = [&](SceneObject* object, float at, float seconds) {
        if (object) close.Insert(at, TweenScale(*object, 0, seconds).Eased(Ease::InBack));
    };
    const auto closeRows = [&](const std::vector<Ref<SceneObject>>& rows, float lastAt) {
        // The last row goes first. With three rows, row 2 leaves at lastAt, row 1 follows 0.05 s
        // later and row 0 another 0.05 s after that.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto later = static_cast<float>(rows.size() - 1 - i);
            scaleOut(Of(rows[i]), lastAt + StatRowCloseGap * later, 0.5f * statsEntranceDuration);
        }
    };

    scaleOut(Of(upgradeButton), 0, 0.5f * K);
    closeRows(evolvedStatContainers, 0.3f * K);
    closeRows(currentStatContainers, 0.4f * K);
    scaleOut(Of(evolvedCharacter), 0.5f * K, 0.5f * E);
    scaleOut(Of(arrowIcon), 0.5f * K, 0.3f * E);
    scaleOut(Of(currentCharacter), 0.55f * K, 0.5f * E);
    scaleOut(Of(evolvedCardContainer), 0.6f * K, 0.5f * E);
    scaleOut(Of(currentCardContainer), 0.65f * K, 0.5f * E);
    scaleOut(Of(closeButton), 0.7f * K, 0.3f * K);
    if (titleText) close.Insert(0.7f * K, TweenFade(*titleText, 0, 0.3f * K));
    scaleOut(Of(mainPanel), 0.8f * K, K);
    // Cleanup waits for the longest step. The shine is a child of the evolved character and
    // shrinks with it, so it can stay until here. The callback runs last and finds the panel
    // hidden.
    close.OnComplete([this, onComplete = std::move(onComplete)] {
        if (currentShiningEffect) Destroy(currentShiningEffect);
        currentShiningEffect = {};
        if (uiContent) uiContent->SetActive(false);
        if (onComplete) onComplete();
    });
}

void UIConfirmUpgrade::OnUpgradeButtonClick() {
    // A second press would pay the evolve again, with gems that were checked only once.
    if (confirmed) return;
    confirmed = true;
    if (upgradeButton) {
        SceneObject& button = upgradeButton->Object();
        // The callback runs when the 0.1 s press ends. The press must stay shorter than the 0.5 s
        // flash, because the close at the flash's end kills the button's tweens, and with them a
        // callback that has not run yet.
        TweenScale(button, PressScale, PressSeconds)
            .Eased(Ease::OutQuad)
            .OnComplete([this, &button] {
                TweenScale(button, ButtonPulse, ReboundSeconds).Eased(Ease::OutBack);
                if (onUpgradeClicked) onUpgradeClicked();
            });
    }
    if (!evolvedCharacter) return;
    SceneObject& character = *evolvedCharacter;
    Image& flash = AddOverlay(character, "UpgradeFlash", colors::White.WithAlpha(0));
    const Ref<SceneObject> flashObject = flash.Object();
    // 0.2 s up and 0.3 s down make the same 0.5 s as the shakes, so the character has settled when
    // closing starts.
    const Sequence flashing = Sequence(*this)
                                  .Append(TweenFade(flash, FlashAlpha, FlashInSeconds))
                                  .Append(TweenFade(flash, 0, FlashOutSeconds));
    flashing.OnComplete([this] { PlayCloseAnimation({}); });
    // The overlay is removed on kill, so a flash that is cut short takes it along.
    flashing.OnKill([flashObject] { Destroy(flashObject); });
    TweenShakePosition(character, {FlashShake, FlashShake, 0}, FlashShakeSeconds,
                       FlashPositionVibrato, Randomness);
    TweenShakeRotation(character, {0, 0, FlashShake}, FlashShakeSeconds, FlashRotationVibrato,
                       Randomness);
}

void UIConfirmUpgrade::OnCloseButtonClick() {
    PlayCloseAnimation([this] {
        if (uiContent) uiContent->SetActive(false);
    });
}

}  // namespace game
