/*
 * Builds the menu's home tab in fixed steps and takes the player from it into the battle.
 * ShowCampaign loads the chapter texts and map, puts the animated parts at their start poses,
 * plays the entrance, then spawns the preview units. The order matters: the spawners that hold the
 * units are found inside the map, and the entrance tweens run from the poses set just before. The
 * entrance and the endless pulse sit in one tween list, which is killed on leaving and on
 * unregistering.
 */
#include "screens/menu/ui_campaign.h"

#include <fmt/format.h>

#include "battle/flow/battle_ports.h"
#include "battle/turrets/range_visualizer.h"
#include "battle/turrets/turret_module.h"
#include "battle/turrets/unit_turret.h"
#include "battle/units/unit_creep.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "foundation/pool/object_pool_manager.h"
#include "foundation/scenes/scene_name.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/config/config_chapter.h"
#include "game_data/config/config_chapter_wave.h"
#include "game_data/config/config_hero.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/constants/game_sounds.h"
#include "game_data/player/game_data_manager.h"
#include "screens/boot/leave_for_scene.h"
#include "screens/kit/optional_widgets.h"
#include "screens/menu/menu_rules.h"
#include "screens/menu/ui_user_info.h"

namespace game {

using namespace engine;
using optional_widgets::Show;

namespace {

constexpr float MoveSeconds = 0.3f;
constexpr float SideButtonStagger = 0.05f;
constexpr float SideButtonsRest = 50;
constexpr float SideButtonsFrom = 200;
constexpr float PlayerInfoFrom = 300;
constexpr float PlayerInfoRest = -50;
constexpr float IrisDelay = 0.5f;
constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.5f;

constexpr float TurretDrop = 3;
constexpr float TurretAssemblyStep = 0.1f;
constexpr float TurretSweepSeconds = 1.5f;

ClientDataPlayer& Player() {
    return GameDataManager::PlayerMe();
}

// Builds the template path from the chapter number, so chapter 3 asks for Models/map/map_3. A
// chapter without a map of its own falls back to map 1. The result can still be empty, so the
// caller has to test it.
Template LoadMap(int chapter) {
    const std::string path = fmt::format("Models/map/map_{0}", chapter);
    if (const Template map = FindTemplate(path)) return map;
    LogError("Fatal Error! Missing prefab {0}", path);
    return FindTemplate("Models/map/map_1");
}

void SetAnchoredX(SceneObject& object, float x) {
    RectTransform& rect = object.Rect();
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void SetAnchoredY(SceneObject& object, float y) {
    RectTransform& rect = object.Rect();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

}  // namespace

void UICampaign::OnStart() {
    ShowCampaign();
}

void UICampaign::OnEnable() {
    if (UIUserInfo::IsInstanceValid()) UIUserInfo::Instance()->ShowCampaignCurrency();
}

void UICampaign::OnUpdate() {
    if (!Input::KeyDown(Key::N)) return;
    ClientDataPlayer& player = Player();
    // The number is raised with no upper bound; LoadChapter deals with a chapter that has no row.
    // The raise comes first because LoadChapter and SpawnCampaignObjects read LevelMap again from
    // the player record.
    ++player.Statistic.LevelMap;
    player.SaveData();
    ShowCampaign();
}

void UICampaign::UnregisterInstance() {
    ManualSingletonMono::UnregisterInstance();
    if (startBattleButton) startBattleButton->OnClick.RemoveAll(this);
    // The entrance's completion callback uses this tab, so the tweens must end with it.
    tweens.KillAll();
}

void UICampaign::ShowCampaign() {
    LoadChapter();
    InitializeElements();
    StartScreenAnimation();
    SpawnCampaignObjects();
    if (startBattleButton) startBattleButton->OnClick.Add(this, &UICampaign::OnClickedStartBattle);
    if (const auto audio = AudioManager::instance) {
        audio->StopMusic();
        audio->PlayMusic(GameMusicLibrary::MENU);
    }
}

void UICampaign::LoadChapter() {
    const int chapter = Player().Statistic.LevelMap;
    if (const auto* row = GameConfigManager::ConfigChapter().GetChapterRecord(chapter)) {
        if (chapterDescriptionText) {
            chapterDescriptionText->SetText(
                fmt::format("{0}. {1}", row->chapter, ToUpper(row->title)));
        }
        if (rewardsText)
            rewardsText->SetText(
                RewardLine(row->ListRewards.value_or(std::vector<CustomItemReward>{})));
    } else {
        LogError("Chapter not found for level: {}", chapter);
        if (chapterDescriptionText) chapterDescriptionText->SetText("Unknown Chapter.");
        // Past the last chapter there is no battle to enter.
        if (startBattleButton) startBattleButton->interactable = false;
    }

    // Each early return here leaves both spawners as they were. While they are null, SpawnEnemy
    // and SpawnTurret log an error and place nothing, so the texts and the entrance still work
    // without a map.
    if (!mapContainer) return;
    const Template model = LoadMap(chapter);
    if (!model) return;
    SceneObject& map = Instantiate(*model, *mapContainer);
    // The template's own transform is overwritten so that the map sits exactly on the container.
    map.SetLocalPosition(Vec3{0});
    map.SetLocalScale(1);
    map.SetLocalRotation(NoRotation);
    if (const auto placeholder = mapContainer->Get<SpriteRenderer>())
        placeholder->SetEnabled(false);
    turretSpawner = map.Find("player_spawner");
    enemySpawner = map.Find("enemy_spawner");
}

void UICampaign::InitializeElements() {
    // Scale 0 hides these parts without deactivating them; StartScreenAnimation grows them to 1.
    for (const Ref<SceneObject>& part : {chapterBanner, rewardsPanel, fightButton}) {
        if (part) part->SetLocalScale(0);
    }
    if (playerInfoPanel) SetAnchoredY(*playerInfoPanel, PlayerInfoFrom);
    for (const Ref<SceneObject>& button : sideButtons) {
        if (button) SetAnchoredX(*button, SideButtonsFrom);
    }
    for (const Ref<SceneObject>& button : sideButtons2) {
        if (button) SetAnchoredX(*button, -SideButtonsFrom);
    }
}

void UICampaign::StartScreenAnimation() {
    if (SceneIris::fadedInScene) {
        if (SceneIris* iris = Supplier<SceneIris>::Instance()) iris->FadeOutScene(IrisDelay);
    }

    Sequence sequence(*this);
    // With the default delay of 0.2 s, the info panel and the banner start at 0.2 s, the rewards
    // at 0.5 s and the fight button at 0.8 s. A move takes 0.3 s, so each step starts as the one
    // before it ends.
    const float dropAt = initialDelay;
    if (playerInfoPanel) {
        sequence.Insert(
            dropAt,
            TweenAnchoredMoveY(*playerInfoPanel, PlayerInfoRest, MoveSeconds).Eased(Ease::OutBack));
    }
    const auto scaleIn = [&](const Ref<SceneObject>& part, float at) {
        if (part) sequence.Insert(at, TweenScale(*part, 1, MoveSeconds).Eased(Ease::OutBack));
    };
    scaleIn(chapterBanner, dropAt);
    scaleIn(rewardsPanel, dropAt + MoveSeconds);
    const float fightAt = dropAt + 2 * MoveSeconds;
    scaleIn(fightButton, fightAt);

    // The second group goes on counting where the first one stopped. With two buttons in each,
    // they start at 0.85, 0.9, 0.95 and 1 s. A missing button still takes its 0.05 s slot.
    float slideAt = fightAt;
    const auto slideIn = [&](const std::vector<Ref<SceneObject>>& group) {
        for (const Ref<SceneObject>& button : group) {
            slideAt += SideButtonStagger;
            if (!button) continue;
            sequence.Insert(
                slideAt,
                TweenAnchoredMoveX(*button, SideButtonsRest, MoveSeconds).Eased(Ease::OutBack));
        }
    };
    slideIn(sideButtons);
    slideIn(sideButtons2);

    // The pulse waits for the whole entrance, since both drive the fight button's scale. It swings
    // between 1 and 1.1, half a second each way, until the list is killed.
    sequence.OnComplete([this] {
        if (!fightButton) return;
        tweens.Add(TweenScale(*fightButton, PulseScale, PulseSeconds)
                       .Eased(Ease::InOutQuad)
                       .Looped(Forever, Loop::Yoyo));
    });
    tweens.Add(sequence);
}

void UICampaign::SpawnCampaignObjects() {
    // DisableCampaignObject may have hidden the spawners, and the units placed below are their
    // children.
    EnableCampaignObject();

    const int chapter = Player().Statistic.LevelMap;
    const std::vector<std::string> names =
        GameConfigManager::ConfigChapterWave().GetUniqueUnitsInChapter(chapter);
    LogInfo("List enemy in chapter {0}: {1}", chapter, fmt::join(names, ", "));

    // Counts only zombies that were placed, so a failed name uses up neither a place nor a
    // position. With four names of which the second fails, the first, third and fourth take
    // positions 0, 1 and 2.
    int placed = 0;
    for (const std::string& name :
         OrderPreviewEnemies(names, Player().Data.KeyActivity.notifiedZombies)) {
        if (placed >= MAX_ENEMY) break;
        SceneObject* zombie = SpawnEnemy(name);
        if (!zombie) {
            LogError("Failed to spawn enemy: {}", name);
            continue;
        }
        zombie->SetActive(true);
        if (placed < static_cast<int>(enemyPositions.size()))
            zombie->SetLocalPosition(enemyPositions[placed]);
        zombie->SetRotation(Euler(0, 180, 0));
        ++placed;
    }

    const auto& turrets = GameConfigManager::ConfigHero().Records();
    if (turrets.empty()) return;
    // The pick is used as an index, so Range must leave out its upper bound, and an empty table
    // has to return before this line.
    const std::string& name = turrets[Random().Range(0, static_cast<int>(turrets.size()))].prefab;
    if (SceneObject* turret = SpawnTurret(name)) {
        turret->SetActive(true);
    } else {
        LogError("Failed to spawn turret: {}", name);
    }
}

SceneObject* UICampaign::SpawnEnemy(const std::string& unitName) {
    const Template model = FindTemplate("Models/Zombie/" + unitName);
    if (!model || !enemySpawner) {
        LogError("Fatal Error! Missing prefab {}", unitName);
        return nullptr;
    }
    const Ref<SceneObject> zombie = ObjectPoolManager::Spawn(model, *enemySpawner, -1, true);
    if (!zombie) return nullptr;
    // Outside a battle there is nothing to walk to: the preview stands idle.
    if (const auto creep = zombie->Get<UnitCreep>()) creep->isStopped = true;
    return zombie.Get();
}

SceneObject* UICampaign::SpawnTurret(const std::string& unitName) {
    const Template model = FindTemplate("Models/Turret/" + unitName + "_lv1");
    if (!model || !turretSpawner) {
        LogError("Fatal Error! Missing prefab {}", unitName);
        return nullptr;
    }
    const Ref<SceneObject> turret = ObjectPoolManager::Spawn(model, *turretSpawner, -1, true);
    if (!turret) return nullptr;
    if (const auto unit = turret->Get<UnitTurret>()) unit->SetEnabled(false);
    if (const auto range = turret->GetInChildren<RangeVisualizer>(Search::All)) {
        Destroy(range.Get());
    }
    if (const auto module = turret->GetInChildren<TurretModule>(Search::All)) {
        // The sweep starts from the completion callback, so it does not turn parts that are still
        // dropping into place.
        module->PlayAssembleAnimation(TurretDrop, TurretAssemblyStep, [module] {
            module->StartHorizonOscillation(TurretSweepSeconds);
            LogInfo("Assemble Animation Complete!");
        });
    }
    return turret.Get();
}

void UICampaign::OnClickedStartBattle() {
    LogInfo("Start Battle Clicked");
    if (startBattleButton) {
        // Disabled at once, so that a second press does not start the leave again while the scene
        // change is under way.
        startBattleButton->SetEnabled(false);
        KillTweensOf(startBattleButton->Object());
    }
    tweens.KillAll();
    LeaveForScene(SceneName::Battle);
}

// Switching the two parents switches the units under them, so no list of spawned units is kept.
void UICampaign::EnableCampaignObject() {
    Show(enemySpawner, true);
    Show(turretSpawner, true);
}

void UICampaign::DisableCampaignObject() {
    Show(enemySpawner, false);
    Show(turretSpawner, false);
}

void UICampaign::UpdateDailyNotification(bool isShow) {
    Show(dailyNotification, isShow);
}

void UICampaign::UpdateQuestNotification(bool isShow) {
    Show(questNotification, isShow);
}

}  // namespace game
