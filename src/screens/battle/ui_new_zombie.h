#pragma once

#include <vector>

#include "battle/flow/battle_ports.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/lists/ui_common_comp.h"

namespace game {

/// Announces a kind of zombie that this player meets for the first time, once per player: a
/// banner, and a thumbnail that opens a card with its numbers. The card pauses the game until it
/// is closed; the banner and the thumbnails run on game time.
class UINewZombie : public ManualSingletonMono<UINewZombie>, public NewZombieNotice {
public:
    engine::Ref<engine::SceneObject> bannerContainer;
    engine::Ref<engine::SceneObject> thumbnailContainer;
    /// Its parent is the card's root, which is shown and hidden. A group on it fades the card.
    engine::Ref<engine::SceneObject> infoCardContainer;
    /// Its first text is the caption, and a group on it fades it.
    engine::Ref<UICommonComp> bannerTemplate;
    /// Its first image is the portrait and its first button the tap. A group on it fades it.
    engine::Ref<UICommonComp> thumbnailTemplate;
    /// Each of these may be absent.
    engine::Ref<engine::Image> zombiePortrait;
    engine::Ref<engine::Label> zombieName;
    engine::Ref<engine::Label> zombieType;
    engine::Ref<engine::Label> healthText;
    engine::Ref<engine::Label> speedText;
    engine::Ref<engine::Label> damageText;
    engine::Ref<engine::Label> radiusText;
    engine::Ref<engine::Label> descriptionText;
    engine::Ref<engine::Button> closeButton;

    float bannerDuration = 3;
    float bannerSlideInDuration = 0.5f;
    float bannerFadeOutDuration = 0.5f;
    engine::Vec2 bannerStartPosition{0, 50};
    engine::Vec2 bannerEndPosition{0, 0};
    float thumbnailDuration = 2.5f;
    int maxThumbnails = 3;

    /// Nobody listens to these.
    engine::Event<> OnPauseGame;
    engine::Event<> OnResumeGame;

    /// Marks the kind as seen and saves the player before anything shows.
    void NotifyNewZombie(const ConfigEnemyRecord& zombie) override;
    void ShowBanner();
    void ShowThumbnail(const ConfigEnemyRecord& zombie);
    void ShowInfoCard(const ConfigEnemyRecord& zombie);
    void HideInfoCard();
    void RemoveThumbnail(engine::Ref<engine::SceneObject> thumbnail);
    /// Leaves the time scale alone.
    void ClearAllNotifications();

private:
    void RegisterInstance() override;
    void UnregisterInstance() override;
    void OnEnable() override { ClearAllNotifications(); }
    void OnDisable() override { ClearAllNotifications(); }

    void RestartBanner();
    void ForgetBanner();
    engine::SceneObject& CardRoot() const { return *infoCardContainer->Parent(); }

    engine::Ref<engine::SceneObject> activeBanner;
    engine::Sequence activeBannerSequence;
    std::vector<engine::Ref<engine::SceneObject>> activeThumbnails;
    engine::TweenList activeTweens;
};

}  // namespace game
