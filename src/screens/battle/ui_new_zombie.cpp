/*
 * Shows each newly met kind through a banner and a thumbnail, and a tap on the thumbnail swaps it
 * for the info card. There is one banner, restarted if it is still up, and a capped list of
 * thumbnails, oldest first. A thumbnail leaves that list as soon as its removal begins, so the
 * list tells the timer, the tap and the cap which ones are still open. The card stops time by
 * setting the scale to 0, so its own tweens run in real time.
 */
#include "screens/battle/ui_new_zombie.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "foundation/sprites/sprite_resource_manager.h"
#include "game_data/config/config_enemy.h"
#include "game_data/player/game_data_manager.h"
#include "screens/kit/optional_widgets.h"

namespace game {

using namespace engine;
using optional_widgets::SetText;

namespace {

constexpr std::string_view Caption = "New Enemy Appears!";
constexpr float ShakeSeconds = 0.5f;
constexpr float ThumbnailPop = 1.2f;
constexpr float ThumbnailStep = 0.3f;
constexpr float CardFadeSeconds = 0.3f;
constexpr float CardGrowSeconds = 0.5f;

/// The group that fades a notice; every notice has one.
CanvasGroup& GroupOf(const SceneObject& notice) {
    return *notice.Get<CanvasGroup>();
}

}  // namespace

void UINewZombie::RegisterInstance() {
    ManualSingletonMono::RegisterInstance();
    Supplier<NewZombieNotice>::Register(*this);
    CardRoot().SetActive(false);
    closeButton->OnClick.Add(this, &UINewZombie::HideInfoCard);
}

void UINewZombie::UnregisterInstance() {
    ManualSingletonMono::UnregisterInstance();
    if (closeButton) closeButton->OnClick.Remove(this, &UINewZombie::HideInfoCard);
    ClearAllNotifications();
}

void UINewZombie::NotifyNewZombie(const ConfigEnemyRecord& zombie) {
    ClientDataPlayer& player = GameDataManager::PlayerMe();
    // The insert is both the test and the mark: a prefab already in the set gives false, and
    // nothing is saved or shown.
    if (!player.Data.KeyActivity.notifiedZombies.insert(zombie.prefab).second) return;
    player.SaveData();
    ShowBanner();
    ShowThumbnail(zombie);
}

// The banner

void UINewZombie::ShowBanner() {
    if (activeBanner) return RestartBanner();

    SceneObject& banner = Instantiate(bannerTemplate->Object(), *bannerContainer);
    activeBanner = banner;
    banner.Rect().SetAnchoredPosition(bannerStartPosition);
    banner.Get<UICommonComp>()->listText.at(0)->SetText(std::string(Caption));
    banner.SetActive(true);
    // With the defaults a banner lives 4 s: 0.5 s sliding in, 3 s resting and 0.5 s fading out.
    activeBannerSequence =
        Sequence(*this)
            .Append(TweenAnchoredMove(banner, bannerEndPosition, bannerSlideInDuration)
                        .Eased(Ease::OutBack))
            .Wait(bannerDuration)
            .Append(TweenFade(GroupOf(banner), 0, bannerFadeOutDuration).Eased(Ease::InQuad));
    activeBannerSequence.OnComplete([this] {
        KillTweensOf(*activeBanner);
        ForgetBanner();
    });
}

// Gives the banner on screen a new full rest instead of adding a second one. The old sequence is
// stopped before alpha and position are set, since it may be halfway through its slide or fade and
// would go on changing them.
void UINewZombie::RestartBanner() {
    SceneObject& banner = *activeBanner;
    banner.Get<UICommonComp>()->listText.at(0)->SetText(std::string(Caption));
    activeBannerSequence.Kill();
    CanvasGroup& group = GroupOf(banner);
    group.alpha = 1;
    banner.Rect().SetAnchoredPosition(bannerEndPosition);
    activeBannerSequence =
        Sequence(*this)
            .Wait(bannerDuration)
            .Append(TweenFade(group, 0, bannerFadeOutDuration).Eased(Ease::InQuad));
    // The shake is not part of the sequence, so it is stopped separately before the banner is
    // destroyed. By default it ends after 0.5 s, well within the 3.5 s of rest and fade, but
    // shorter durations could let it outlast them.
    const Tween shake = TweenShakePosition(banner, Vec3{5, 5, 0}, ShakeSeconds, 10, 90);
    activeBannerSequence.OnComplete([this, shake] {
        shake.Kill();
        ForgetBanner();
    });
}

void UINewZombie::ForgetBanner() {
    Destroy(activeBanner);
    activeBanner = {};
}

// The thumbnails

void UINewZombie::ShowThumbnail(const ConfigEnemyRecord& zombie) {
    // At the default cap of 3, a fourth thumbnail removes the first at once, without a fade. The
    // test for an empty list protects front() when the cap is 0 or less; one thumbnail is shown
    // even then.
    if (!activeThumbnails.empty() && std::ssize(activeThumbnails) >= maxThumbnails) {
        const Ref<SceneObject> oldest = activeThumbnails.front();
        activeThumbnails.erase(activeThumbnails.begin());
        if (oldest) KillTweensOf(*oldest);
        DestroyNow(oldest);
    }

    SceneObject& thumbnail = Instantiate(thumbnailTemplate->Object(), *thumbnailContainer);
    const Ref<SceneObject> added = thumbnail;
    activeThumbnails.push_back(added);
    const auto parts = thumbnail.Get<UICommonComp>();
    if (const auto sprites = SpriteResourceManager::Instance()) {
        parts->listImg.at(0)->sprite = sprites->GetSprite(zombie.avatar);
    }
    Event<>& tapped = parts->listButton.at(0)->OnClick;
    tapped.Clear();
    // The record is captured by reference and read at the tap, so it has to outlive the thumbnail.
    tapped.Add(this, [this, added, &zombie] {
        RemoveThumbnail(added);
        ShowInfoCard(zombie);
    });
    thumbnail.SetActive(true);

    thumbnail.SetLocalScale(0);
    // Two tweens of its own, which its removal can stop.
    TweenScale(thumbnail, ThumbnailPop, ThumbnailStep).Eased(Ease::OutBack).OnComplete([added] {
        TweenScale(*added, 1, ThumbnailStep).Eased(Ease::InBack);
    });
    // A tap, the cap or ClearAllNotifications may have taken the thumbnail off the list before the
    // time is up. Without the lookup, one that is still fading would be given a second closing.
    DelayedCall(*this, thumbnailDuration, [this, added] {
        if (std::ranges::find(activeThumbnails, added) != activeThumbnails.end()) {
            RemoveThumbnail(added);
        }
    });
}

// Takes its argument by copy, so erasing the list's entry cannot change it. The entry goes before
// the fade, which frees its place under the cap. After a tap the fade waits for the card to close,
// because it runs on game time.
void UINewZombie::RemoveThumbnail(Ref<SceneObject> thumbnail) {
    if (!thumbnail) return;
    KillTweensOf(*thumbnail);
    std::erase(activeThumbnails, thumbnail);
    const Sequence closing =
        Sequence(*this)
            .Append(TweenFade(GroupOf(*thumbnail), 0, ThumbnailStep))
            .Join(TweenScale(*thumbnail, 0, ThumbnailStep).Eased(Ease::InBack));
    closing.OnComplete([thumbnail] {
        // The thumbnail may have been destroyed by other means during the fade.
        if (!thumbnail) return;
        KillTweensOf(*thumbnail);
        Destroy(thumbnail);
    });
    activeTweens.Add(closing);
}

// The card

void UINewZombie::ShowInfoCard(const ConfigEnemyRecord& zombie) {
    OnPauseGame();
    CardRoot().SetActive(true);

    const auto sprites = SpriteResourceManager::Instance();
    if (zombiePortrait && sprites) {
        // The picture is replaced only if the avatar has a sprite.
        if (const Sprite* portrait = sprites->GetSprite(zombie.avatar)) {
            zombiePortrait->sprite = portrait;
        }
    }
    SetText(zombieName, zombie.name);
    SetText(zombieType, zombie.heroClass);
    SetText(healthText, std::to_string(zombie.maxHP));
    SetText(speedText, fmt::format("{}", zombie.moveSpeed));
    SetText(damageText, std::to_string(zombie.atkDamage));
    SetText(radiusText, std::to_string(zombie.defense));
    SetText(descriptionText, zombie.description);

    SceneObject& card = *infoCardContainer;
    if (const auto group = card.Get<CanvasGroup>()) {
        group->alpha = 0;
        TweenFade(*group, 1, CardFadeSeconds).InRealTime();
    }
    card.SetLocalScale(0);
    TweenScale(card, 1, CardGrowSeconds).Eased(Ease::OutBack).InRealTime();
    Time::SetScale(0);
}

void UINewZombie::HideInfoCard() {
    // The game runs again at once, while the card takes another 0.3 s to close; OnResumeGame is
    // raised only after that. The scale is set to 1, not to whatever it was before the card
    // opened.
    Time::SetScale(1);
    SceneObject& card = *infoCardContainer;
    const Sequence closing = Sequence(*this);
    if (const auto group = card.Get<CanvasGroup>()) {
        closing.Append(TweenFade(*group, 0, CardFadeSeconds));
    }
    closing.Join(TweenScale(card, 0, CardFadeSeconds).Eased(Ease::InBack)).InRealTime();
    closing.OnComplete([this] {
        // Growing takes 0.5 s and closing 0.3 s, so a card closed right after it opened may still
        // have its opening tweens running.
        KillTweensOf(*infoCardContainer);
        if (const auto group = infoCardContainer->Get<CanvasGroup>()) KillTweensOf(*group);
        CardRoot().SetActive(false);
        OnResumeGame();
    });
    activeTweens.Add(closing);
}

void UINewZombie::ClearAllNotifications() {
    if (bannerContainer) {
        // Each child goes, not only the active banner, so the banner template must not lie in this
        // container.
        for (const Ref<SceneObject>& banner : bannerContainer->Children()) {
            KillTweensOf(*banner);
            Destroy(banner);
        }
    }
    activeBanner = {};
    activeBannerSequence.Kill();
    for (const Ref<SceneObject>& thumbnail : activeThumbnails) {
        if (!thumbnail) continue;
        KillTweensOf(*thumbnail);
        Destroy(thumbnail);
    }
    activeThumbnails.clear();
    activeTweens.KillAll();
    // Stopping the tweens above also stops a card that is closing before it can hide itself, so it
    // is hidden here.
    if (infoCardContainer) CardRoot().SetActive(false);
}

}  // namespace game
