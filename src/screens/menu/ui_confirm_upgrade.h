#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/lists/ui_common_comp.h"
#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

struct ConfigHeroRecord;
struct ItemInventoryData;

/// The card that asks to evolve a hero unit: it compares the unit at its level with the next one,
/// and runs the caller's action on confirm, once per opening, then closes. Every element but the
/// current stat rows may be absent. Disabling its object stops every tween and loop of the card.
class UIConfirmUpgrade : public ManualSingletonMono<UIConfirmUpgrade> {
public:
    engine::Ref<engine::SceneObject> uiContent;
    engine::Ref<engine::SceneObject> mainPanel;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::SceneObject> currentCardContainer, evolvedCardContainer;
    engine::Ref<engine::Label> currentText, evolvedText;
    engine::Ref<engine::SceneObject> arrowIcon;
    engine::Ref<engine::SceneObject> currentCharacter, evolvedCharacter;
    engine::Ref<engine::Label> currentLevelText, evolvedLevelText;
    std::vector<engine::Ref<engine::SceneObject>> currentStatContainers;
    std::vector<engine::Ref<engine::SceneObject>> evolvedStatContainers;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::SceneObject> gemIcon;
    /// Text 0 the level, 1 the hit points, 2 the damage; image 0 the portrait.
    engine::Ref<UICommonComp> currentHero, evolvedHero;

    float openDuration = 0.5f;
    float closeDuration = 0.3f;
    float cardEntranceDuration = 0.4f;
    float statsEntranceDuration = 0.3f;
    float buttonEntranceDuration = 0.5f;
    engine::Ease panelEase = engine::Ease::OutBack;
    engine::Ease cardEase = engine::Ease::OutQuad;
    engine::Ease statsEase = engine::Ease::OutBack;

    /// `onUpgradeClick` runs on the first confirm of this opening only.
    void LoadUI(const ConfigHeroRecord& configHeroRecord, ItemInventoryData& item,
                std::function<void()> onUpgradeClick);
    void LoadHeroData();
    void PlayOpenAnimation();
    void SetInitialState();
    void StopAllAnimations();
    void PlayCloseAnimation(std::function<void()> onComplete);
    /// A pale glow over `target` that comes and goes for ever.
    void CreateShiningEffect(engine::SceneObject& target);
    void OnUpgradeButtonClick();
    void OnCloseButtonClick();

private:
    void OnDisable() override { StopAllAnimations(); }

    const ConfigHeroRecord* configHero = nullptr;
    ItemInventoryData* itemInstance = nullptr;
    std::function<void()> onUpgradeClicked;
    /// Whether this opening's confirm has been pressed.
    bool confirmed = false;
    engine::Sequence currentSequence;
    engine::TweenList loopingTweens;
    engine::Ref<engine::SceneObject> currentShiningEffect;
};

}  // namespace game
