/*
 * Keeps the battle screen in step with the battle. At the start it records where the panels stand
 * and hides them, subscribes to the gold and base events, fills the counters and starts the
 * routine that slides the panels in. Gold, hit points and wave are then written when a call or an
 * event arrives, while the zombie count and the free-fire charge are refreshed on every update.
 * The entrance and the later slides of the bottom panel work from the recorded places, so these
 * must be read before anything moves.
 */
#include "screens/battle/ui_battle.h"

#include <algorithm>

#include <fmt/core.h>

#include "battle/flow/game_battle_manager.h"
#include "battle/flow/tutorial_hooks.h"
#include "battle/overlays/unit_boss_hp_bar.h"
#include "battle/turrets/unit_turret.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/events/game_event_publisher.h"
#include "foundation/helpers/saturating.h"
#include "game_data/config/config_chapter_wave.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/game_data_manager.h"

namespace game {

using namespace engine;

namespace {

// A chapter with no model of its own logs an error and gets the first map: chapter 12 looks for
// map_12 and, failing that, loads map_1.
Template LoadMap(int chapter) {
    const std::string path = fmt::format("Models/map/map_{0}", chapter);
    if (const Template map = FindTemplate(path)) return map;
    LogError("Map not found: {}", path);
    return LoadTemplate("Models/map/map_1");
}

// Without a tutorial nothing is held back.
bool TutorialHidesFreeFire() {
    const TutorialHooks* tutorial = TutorialHooks::Find();
    return tutorial && tutorial->IsHideFreeFire;
}

}  // namespace

// Registering under both ports lets code that knows just BattleHud or BoardHud reach this HUD.
void UIBattle::RegisterInstance() {
    ManualSingletonMono::RegisterInstance();
    Supplier<BattleHud>::Register(*this);
    Supplier<BoardHud>::Register(*this);
}

void UIBattle::OnStart() {
    // The place is read before the panel is hidden. An absent panel keeps (0, 0), which goes
    // unused because the slides check the panel first.
    const auto record = [](const Ref<SceneObject>& panel, Vec2& place) {
        if (!panel) return;
        place = panel->Rect().AnchoredPosition();
        panel->SetActive(false);
    };
    record(topUIPanel, topUIOriginalPosition);
    record(btnSell, btnSellOriginalPosition);
    record(highlightUIPanel, highlightUIOriginalPosition);
    record(deployUIPanel, deployUIOriginalPosition);
    record(boardUIPanel, boardUIOriginalPosition);
    record(bottomUIPanel, bottomUIOriginalPosition);
    HideBossHP();

    GameEventPublisher::OnGoldBattleChangedE.Add(this, &UIBattle::OnGoldChanged);
    GameEventPublisher::OnCreepReachBaseE.Add(this, &UIBattle::OnCreepReachBase);

    const ClientDataPlayer& player = GameDataManager::PlayerMe();
    const int chapter = player.Statistic.LevelMap;
    // The total has to be known before ShowWave prints it below.
    maxWave = static_cast<int>(GameConfigManager::ConfigChapterWave().GetConfigs(chapter).size());
    OnGoldChanged(player.Currency.GoldBattle());
    SetHPText();
    ShowWave(player.Statistic.Wave);
    PlaceMap(chapter);
    StartRoutine(Enter());
}

void UIBattle::OnUpdate() {
    const bool fighting = GameBattleManager::IsIn(GameBattleManager::BattleState::Battle);
    UpdateFreeFire(fighting);
    UpdateZombiesLeft(fighting);
}

void UIBattle::PlaceMap(int chapter) {
    if (!mapContainer) return;
    const Template model = LoadMap(chapter);
    if (!model) return;
    SceneObject& map = Instantiate(*model, *mapContainer);
    map.SetLocalPosition(Vec3{0});
    map.SetLocalScale(1);
    map.SetLocalEulerAngles({0, 180, 0});
    // Announced last, so that listeners find the map already placed, scaled and turned. Without a
    // container or a model nothing is announced.
    GameEventPublisher::OnLoadedMap(map);
}

// The counters

void UIBattle::OnGoldChanged(int gold) {
    if (txtGold) txtGold->SetText(std::to_string(gold));
}

void UIBattle::OnCreepReachBase(UnitCreep& /*creep*/) {
    SetHPText();
}

void UIBattle::ChangeWave(int wave) {
    // In a chapter of 20 waves, a call with 21 still shows "Wave 20/20".
    ShowWave(std::min(wave, maxWave));
}

void UIBattle::ShowWave(int wave) {
    if (txtWave) txtWave->SetText(fmt::format("Wave {0}/{1}", wave, maxWave));
}

void UIBattle::SetHPText() {
    const auto battle = GameBattleManager::Instance();
    if (!battle) return;
    if (textBaseHP) textBaseHP->SetText(std::to_string(battle->baseHP));
    if (imgBaseHP) {
        // The casts keep the fraction: 7 hit points of 10 fill 0.7 of the bar. A full value below
        // 1 counts as 1, so the division is never by zero.
        imgBaseHP->fillAmount =
            static_cast<float>(battle->baseHP) / static_cast<float>(std::max(fullBaseHP, 1));
    }
}

void UIBattle::UpdateZombiesLeft(bool fighting) {
    if (tranZombieRemain) tranZombieRemain->SetActive(fighting);
    if (!textZombieRemain) return;
    // Outside a battle the label is emptied, so the last count does not linger.
    if (!fighting) return textZombieRemain->SetText({});
    const auto battle = GameBattleManager::Instance();
    // Zombies that no wave counted, as a stage spawns them, can make the kills outnumber the rest.
    textZombieRemain->SetText(std::to_string(
        std::max(SaturatingSubtract(battle->totalSpawnCreeps, battle->totalKillCreeps), 0)));
}

void UIBattle::ShowBossHP(Unit& boss) {
    if (!unitBossHPBar) return;
    unitBossHPBar->Object().SetActive(true);
    unitBossHPBar->Init(boss);
}

void UIBattle::HideBossHP() {
    if (unitBossHPBar) unitBossHPBar->Object().SetActive(false);
}

// Free fire

void UIBattle::UpdateFreeFire(bool fighting) {
    // Runs on every update outside a battle, so each battle begins with a full charge, and a
    // button still held when the fighting stops does not leave the turrets firing.
    if (!fighting) {
        if (btnFreeFire) btnFreeFire->Object().SetActive(false);
        UnitTurret::FreeFireCharging = UnitTurret::FreeFireMaxCharging;
        UnitTurret::FreeFire = false;
        return;
    }
    // The tutorial can keep the button back, but cannot take it away again.
    if (btnFreeFire && !TutorialHidesFreeFire()) btnFreeFire->Object().SetActive(true);
    if (imgFreeFireCharge) {
        imgFreeFireCharge->fillAmount =
            std::clamp(UnitTurret::FreeFireCharging / UnitTurret::FreeFireMaxCharging, 0.0f, 1.0f);
    }
    // The charge is one static value shared by the turrets, and it advances after the bar is
    // filled, so the bar shows the charge from before this step.
    UnitTurret::UpdateCharging();
}

void UIBattle::OnHoldDown() {
    if (TutorialHooks* tutorial = TutorialHooks::Find()) tutorial->OnFreeFire();
    UnitTurret::FreeFire = true;
    LogInfo("Holding button");
}

void UIBattle::OnHoldUp() {
    UnitTurret::FreeFire = false;
    LogInfo("Released button");
}

// The panels

std::array<UIBattle::Placed, 5> UIBattle::UpperPanels() const {
    // The bottom panel is left out because it moves sideways, through SlideBottomPanel.
    return {{{topUIPanel, topUIOriginalPosition},
             {btnSell, btnSellOriginalPosition},
             {highlightUIPanel, highlightUIOriginalPosition},
             {deployUIPanel, deployUIOriginalPosition},
             {boardUIPanel, boardUIOriginalPosition}}};
}

Routine UIBattle::Enter() {
    co_await Seconds(animationDelay);
    if (topUIPanel) KillTweensOf(*topUIPanel);
    for (const Placed& placed : UpperPanels()) {
        if (placed.panel) RaiseIntoPlace(placed);
    }
    // Nothing waits between the upper panels and this one, so they all set off together once the
    // delay is over.
    ShowBottomPanel();
}

void UIBattle::RaiseIntoPlace(const Placed& placed) const {
    SceneObject& panel = *placed.panel;
    panel.SetActive(true);
    // The offset is relative and x is kept: a panel whose place is y = 300 starts at 200 with the
    // default -100, and rises by 100.
    panel.Rect().SetAnchoredPosition(
        {panel.Rect().AnchoredPosition().x, placed.place.y + topUIOffscreenPosition});
    TweenAnchoredMoveY(panel, placed.place.y, topAnimationDuration)
        .Eased(animationEase)
        .InRealTime()
        .OwnedBy(*this);
}

// Each call starts again from off screen, even if the panel is already in view.
void UIBattle::ShowBottomPanel() {
    if (!bottomUIPanel) return;
    bottomUIPanel->SetActive(true);
    bottomUIPanel->Rect().SetAnchoredPosition({BottomOffscreenX(), bottomUIOriginalPosition.y});
    SlideBottomPanel(bottomUIOriginalPosition.x);
}

void UIBattle::HideBottomPanel() {
    if (!bottomUIPanel) return;
    // Switched off when the slide completes, so that the panel stays visible on its way out.
    SlideBottomPanel(BottomOffscreenX()).OnComplete([this] { bottomUIPanel->SetActive(false); });
}

Tween UIBattle::SlideBottomPanel(float x) const {
    // A slide still under way would pull at the same x, as when a hide follows closely on a show.
    KillTweensOf(*bottomUIPanel);
    return TweenAnchoredMoveX(*bottomUIPanel, x, bottomAnimationDuration)
        .Eased(animationEase)
        .InRealTime()
        .OwnedBy(*this);
}

float UIBattle::BottomOffscreenX() const {
    // This is an x to stand at, not an offset from the panel's place: by default the panel enters
    // from -1000 and leaves to it.
    return enterFromLeft ? -bottomUIOffscreenPosition : bottomUIOffscreenPosition;
}

}  // namespace game
