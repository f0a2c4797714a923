#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

/// The card that a search ends in: two player panels slide in around a VS mark, with their flags,
/// names, levels and characters, and then the battle scene loads. Everything it shows is set in
/// the scene, and every element may be absent. It runs on game time. Escape takes the card away
/// without a battle; Space plays it again. Disabling it stops every animation, and then no battle
/// loads.
class UIMatchFound : public engine::Component {
public:
    engine::Ref<engine::SceneObject> uiContent;
    /// The search panel, hidden when the intro ends.
    engine::Ref<engine::SceneObject> popupMatchmaking;
    engine::Ref<engine::SceneObject> leftPlayerPanel, rightPlayerPanel;
    /// Carries an image, which blinks.
    engine::Ref<engine::SceneObject> vsText;
    /// Grows in width between the panels.
    engine::Ref<engine::SceneObject> dividerBar;
    engine::Ref<engine::SceneObject> leftPlayerFlag, rightPlayerFlag;
    engine::Ref<engine::Label> leftPlayerName, rightPlayerName;
    engine::Ref<engine::Label> leftPlayerLevel, rightPlayerLevel;
    engine::Ref<engine::SceneObject> leftPlayerCharacter, rightPlayerCharacter;

    float introDuration = 1.5f;
    float characterEntranceDuration = 0.7f;
    float vsDuration = 0.5f;
    float textEntranceDuration = 0.4f;
    engine::Ease panelEase = engine::Ease::OutBack;
    engine::Ease characterEase = engine::Ease::OutBack;
    engine::Ease textEase = engine::Ease::OutQuad;

    /// Shows the card from the start, and ends in the battle scene.
    void LoadUI();
    /// Puts everything where the intro starts it: off screen, shrunk or transparent.
    void SetupInitialState();
    void PlayMatchFoundAnimation();
    /// Takes the card away, and then runs `onComplete` when it is given.
    void PlayExitAnimation(std::function<void()> onComplete);
    /// Also the characters' idle bobs.
    void StopAllAnimations();
    /// The places and the scale that the animations come back to.
    void StoreInitialPositions();
    static void SetTextAlpha(engine::Label& label, float alpha);
    /// A character's endless bob, outside the intro.
    static void AddIdleAnimation(engine::SceneObject& character);

private:
    void OnEnable() override { StoreInitialPositions(); }
    void OnDisable() override { StopAllAnimations(); }
    void OnUpdate() override;

    engine::Sequence mainSequence;
    engine::Vec2 leftPanelStartPos{0}, rightPanelStartPos{0};
    engine::Vec2 leftCharacterStartPos{0}, rightCharacterStartPos{0};
    engine::Vec2 vsStartScale{1};
};

}  // namespace game
