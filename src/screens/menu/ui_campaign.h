#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

/// The main menu's home tab. It shows the player's current chapter (title, rewards, and its map
/// with a few of its zombies and a turret), carries the red dots of the daily reward and the
/// quests, and leads into the battle. N moves on to the next chapter and shows it.
///
/// The scene provides `mapContainer`; every map holds the direct children "player_spawner" and
/// "enemy_spawner", under which the preview stands. The preview zombies stand idle, and the
/// turret neither aims nor fires. Without a row for the chapter, as past the last one, FIGHT is
/// disabled.
class UICampaign : public ManualSingletonMono<UICampaign> {
public:
    /// Most zombies in the preview.
    static constexpr int MAX_ENEMY = 3;

    engine::Ref<engine::SceneObject> chapterBanner;
    engine::Ref<engine::SceneObject> rewardsPanel;
    engine::Ref<engine::SceneObject> fightButton;
    /// Optional. Drops in from above and comes to rest at anchored y -50.
    engine::Ref<engine::SceneObject> playerInfoPanel;
    /// Slide in from the right and from the left; both groups come to rest at anchored x 50.
    std::vector<engine::Ref<engine::SceneObject>> sideButtons;
    std::vector<engine::Ref<engine::SceneObject>> sideButtons2;
    engine::Ref<engine::Label> chapterDescriptionText;
    engine::Ref<engine::Label> rewardsText;
    engine::Ref<engine::Button> startBattleButton;
    /// Optional red dots.
    engine::Ref<engine::SceneObject> dailyNotification;
    engine::Ref<engine::SceneObject> questNotification;
    engine::Ref<engine::SceneObject> mapContainer;
    /// Found in the placed map; the parents of the preview units.
    engine::Ref<engine::SceneObject> enemySpawner;
    engine::Ref<engine::SceneObject> turretSpawner;
    /// Where the preview zombies stand, relative to `enemySpawner`.
    std::vector<engine::Vec3> enemyPositions;
    /// Seconds before the entrance animation's first move.
    float initialDelay = 0.2f;

    /// Builds the tab for the current chapter and restarts the menu music.
    void ShowCampaign();
    void LoadChapter();
    /// Puts the animated parts where their entrance begins.
    void InitializeElements();
    void StartScreenAnimation();
    void SpawnCampaignObjects();

    /// Each places one preview unit. Null, and an error logged, when its template is missing.
    engine::SceneObject* SpawnEnemy(const std::string& unitName);
    engine::SceneObject* SpawnTurret(const std::string& unitName);

    void OnClickedStartBattle();

    /// Show and hide the preview units.
    void EnableCampaignObject();
    void DisableCampaignObject();

    void UpdateDailyNotification(bool isShow);
    void UpdateQuestNotification(bool isShow);

private:
    void UnregisterInstance() override;
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

    engine::TweenList tweens;
};

}  // namespace game
