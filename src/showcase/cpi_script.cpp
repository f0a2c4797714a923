/*
 * Directs a staged battle from preset fields: at start it runs the options that are switched on,
 * and from then on it answers hotkeys each frame. RegisterInstance hides or greys the chosen
 * objects and subscribes to spawn and map events; UnregisterInstance drops the subscriptions,
 * stops the routines and destroys the temporary objects. Work that takes time, such as waves,
 * boosters, camera shake and slow motion, runs in routines, and the wave, booster and
 * level-advance ones are stopped before they are started again. Spawning goes through
 * GameBattleManager and does nothing while there is none.
 */
#include "showcase/cpi_script.h"

#include <limits>

#include "battle/flow/game_battle_manager.h"
#include "battle/overlays/unit_hp_bar.h"
#include "battle/turrets/unit_turret.h"
#include "battle/units/unit_creep.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/events/game_event_publisher.h"
#include "foundation/sprites/sprite_resource_manager.h"
#include "game_data/player/game_data_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view DefaultTurretName = "gatling_turret";
constexpr int EndlessAmmo = 999999;
// The largest value the type holds, so adding anything to it would overflow.
constexpr std::int64_t EndlessHitPoints = std::numeric_limits<std::int64_t>::max();
constexpr Vec3 DefaultBossPosition{10, 0, 0};
constexpr float CreepScatter = 2;

// Each entry holds a key, its label, whether it needs debugMode, and the action. The lambdas
// capture nothing and get the director as an argument, which lets the table be constexpr. Removing
// and spawning turrets work without debugMode.
constexpr CPIScript::Hotkey DirectorHotkeys[] = {
    {Key::T, "Spawn turrets", false, [](CPIScript& d) { d.SpawnTurret(); }},
    {Key::Y, "Remove the turrets", false, [](CPIScript& d) { d.DeSpawnTurret(); }},
    {Key::C, "Shake the camera", true,
     [](CPIScript& d) { d.ShakeCamera(d.cameraShakeDuration, d.cameraShakeAmount); }},
    {Key::M, "Slow motion", true,
     [](CPIScript& d) { d.ActivateSlowMotion(d.slowMotionTimeScale, d.slowMotionDuration); }},
    {Key::B, "Spawn the boss", true,
     [](CPIScript& d) { d.SpawnBoss(d.bossNameToSpawn, d.bossLevel); }},
    {Key::W, "First custom wave", true,
     [](CPIScript& d) {
         // Calling front() on an empty vector is undefined, so the key does nothing without a
         // wave.
         if (!d.customEnemyWaves.empty()) d.SpawnCustomWave(d.customEnemyWaves.front());
     }},
    {Key::V, "Victory panel", true, [](CPIScript& d) { d.ShowVictoryUI(true); }},
    {Key::L, "Defeat panel", true, [](CPIScript& d) { d.ShowDefeatUI(true); }},
};

}  // namespace

// Life

void CPIScript::RegisterInstance() {
    ManualSingletonMono::RegisterInstance();
    mainCamera = Camera::Main();
    for (const auto& object : listObjectDeactiveOnBattle) {
        if (object) object->SetActive(false);
    }
    if (const Ref<SpriteResourceManager> sprites = SpriteResourceManager::Instance()) {
        for (const auto& image : listUIToGreyScale) {
            if (image) image->material = sprites->UIGrayScale;
        }
    }
    // Options are read once, here: switching mapGreyscale on later has no effect until the
    // instance is registered again.
    if (mapGreyscale) GameEventPublisher::OnLoadedMapE.Add(this, &CPIScript::OnLoadedMap);
    // One handler serves both options and tests each again. infiniteEnergy is not asked about,
    // since it counts only together with infiniteHero.
    if (hideUIHPBar || infiniteHero) {
        GameEventPublisher::OnUnitSpawnedE.Add(this, &CPIScript::OnUnitSpawned);
    }
    if (hideAllUI) HideAllUI();
    if (showOnlyEssentialUI) ShowOnlyEssentialUI();
}

void CPIScript::UnregisterInstance() {
    ManualSingletonMono::UnregisterInstance();
    // Both are removed whether or not they were added, so no event can call back into an object
    // that is going away.
    GameEventPublisher::OnLoadedMapE.RemoveAll(this);
    GameEventPublisher::OnUnitSpawnedE.RemoveAll(this);
    // Routines stop before the cleanup, so none of them runs on against what it destroys.
    StopAllRoutines();
    CleanupTempObjects();
}

void CPIScript::OnStart() {
    // The clock and the gold come without a condition; each later step depends on its own switch,
    // and those that work through a list also need it filled.
    StartRoutine(CountUp());
    SetInitialGold(initialGold);
    if (autoSpawnHeroesAtStart) SpawnTurret();
    if (spawnBossAtStart) SpawnBoss(bossNameToSpawn, bossLevel);
    if (enableCustomCameraMovement && !cameraWaypoints.empty()) StartCameraMovement();
    if (autoStartWaves && !customEnemyWaves.empty()) StartEnemyWaves();
    if (autoActivateBoostersInSequence && !allBoosterButtons.empty()) StartBoosterSequence();
    if (autoAdvanceLevel) StartAutoAdvanceLevel();
    if (enableAutoRecording) StartRecording();
    if (!scriptedActions.empty()) StartScriptedActions();
}

void CPIScript::OnUpdate() {
    HandleDebugControls();
}

std::span<const CPIScript::Hotkey> CPIScript::Hotkeys() {
    return DirectorHotkeys;
}

void CPIScript::HandleDebugControls() {
    for (const Hotkey& hotkey : DirectorHotkeys) {
        // Checked before the key, so a debug hotkey stays silent while debugMode is off.
        if (hotkey.needsDebugMode && !debugMode) continue;
        if (Input::KeyDown(hotkey.key)) hotkey.run(*this);
    }
}

void CPIScript::HideAllUI() {
    for (const Ref<Canvas>& canvas : Canvas::Active()) canvas->Object().SetActive(false);
}

void CPIScript::ShowOnlyEssentialUI() {
    for (const auto& object : nonEssentialUI) {
        if (object) object->SetActive(false);
    }
}

void CPIScript::CleanupTempObjects() {
    for (const auto& object : tempSpawnedObjects) {
        // An object may be gone already, as ShowFloatingUpgrade destroys its badges itself when
        // their tween ends.
        if (object) engine::Destroy(object);
    }
    tempSpawnedObjects.clear();
}

void CPIScript::OnUnitSpawned(Unit& unit) {
    if (hideUIHPBar) {
        // Destroys the bar's whole scene object, not just the component, so the bar cannot be
        // shown again for this unit.
        if (const Ref<UnitHPBar> bar = unit.HpBar())
            engine::Destroy(Ref<SceneObject>(bar->Object()));
    }
    // From here on only heroes are changed; hiding the bar above applies to every unit.
    if (!infiniteHero || !unit.IsHero()) return;
    // The maximum first: hit points above it would be clamped away by the first hit.
    unit.SetMaxHP(EndlessHitPoints);
    // Must follow the raised maximum.
    unit.SetHP(EndlessHitPoints);
    if (!infiniteEnergy) return;
    // A hero need not be a turret, and only turrets carry ammo, so the cast decides.
    if (auto* turret = dynamic_cast<UnitTurret*>(&unit)) turret->SetAmmo(EndlessAmmo);
}

void CPIScript::OnLoadedMap(SceneObject& map) {
    const Ref<SpriteResourceManager> sprites = SpriteResourceManager::Instance();
    if (!sprites) return;
    for (const auto& renderer : map.GetAllInChildren<SpriteRenderer>(Search::All)) {
        renderer->material = sprites->SpriteRendererGrayscale;
    }
}

Routine CPIScript::CountUp() {
    while (true) {
        // Counts before the first wait, so the label changes at once and then every second. The
        // loop has no end of its own; StopAllRoutines ends it.
        ++timeCountUp;
        if (txtTime) txtTime->SetText(fmt::format("{0}", timeCountUp));
        co_await Seconds(1);
    }
}

// Spawning

void CPIScript::SetInitialGold(int amount) {
    GameDataManager::PlayerMe().Currency.SetGoldBattle(amount);
}

// Shared by the turret spawners here. The level is the caller's, the tier is fixed at 1, and the
// result is empty without a battle or when the spawn fails; only a turret that did spawn is
// listed.
Ref<UnitTurret> CPIScript::AddTurret(std::string_view turretName, int level) {
    const Ref<GameBattleManager> battle = GameBattleManager::Instance();
    if (!battle) return {};
    const Ref<UnitTurret> turret = battle->SpawnTurret(turretName, level, 1);
    if (!turret) return {};
    turret->SetAmmo(EndlessAmmo);
    turret->IsCPI = true;
    listTurrets.push_back(turret);
    return turret;
}

void CPIScript::SpawnTurret() {
    // Writes the default into the selection, so it stays selected afterwards.
    if (selectedTurretName.empty()) selectedTurretName = DefaultTurretName;
    for (int i = 0; i < turretSpawnCount; ++i) {
        // The first failure ends the batch, on the ground that the same request would be repeated.
        if (!AddTurret(selectedTurretName, 1)) break;
    }
}

void CPIScript::SpawnSpecificTurret(std::string_view turretName, int level) {
    if (!AddTurret(turretName, level)) return;
    if (debugMode) LogInfo("[SetupCPI] Spawned turret: {0} at level {1}", turretName, level);
}

void CPIScript::SpawnMultipleTurrets(const std::vector<SpawnEntry>& turrets) {
    for (const SpawnEntry& entry : turrets) {
        for (int i = 0; i < entry.count; ++i) SpawnSpecificTurret(entry.name, entry.level);
    }
}

void CPIScript::DeSpawnTurret() {
    if (const Ref<GameBattleManager> battle = GameBattleManager::Instance()) {
        for (const auto& turret : listTurrets) {
            if (turret) battle->DesSpawnTurret(turret);
        }
    }
    listTurrets.clear();
}

void CPIScript::SpawnBoss(std::string bossName, int level) {
    const Ref<GameBattleManager> battle = GameBattleManager::Instance();
    if (!battle) return;
    const Ref<UnitCreep> boss = battle->SpawnCreep(bossName, level);
    if (!boss) return;
    // Moved after spawning, which replaces whatever place the battle manager gave it.
    boss->Object().SetPosition(bossSpawnPosContent ? bossSpawnPosContent->Position()
                                                   : DefaultBossPosition);
    // Zero or a negative value means the boss keeps its own speed.
    if (speedBoss > 0) boss->UnitStat().moveSpeed = speedBoss;
    if (debugMode) LogInfo("[SetupCPI] Spawned boss: {0} at level {1}", bossName, level);
}

void CPIScript::SpawnCreeps(const std::vector<SpawnEntry>& creeps) {
    if (disableEnemySpawn) return;
    const Ref<GameBattleManager> battle = GameBattleManager::Instance();
    if (!battle) return;
    for (const SpawnEntry& entry : creeps) {
        for (int i = 0; i < entry.count; ++i) {
            // Each creep gets its own random point within 2 of the spawn point, so a group does
            // not stand on one spot.
            const Vec2 offset = Random().InsideUnitCircle() * CreepScatter;
            battle->SpawnCreep(entry.name, entry.level, Vec3{offset.x, 0, offset.y});
        }
    }
}

void CPIScript::SpawnCustomWave(CPIEnemyWave wave) {
    if (wave.enemies.empty() || disableEnemySpawn) return;
    // The wave is passed by value and moved into the routine, which outlives this call. Later
    // edits to customEnemyWaves do not reach a wave under way.
    StartRoutine(RunCustomWave(std::move(wave)));
}

Routine CPIScript::RunCustomWave(CPIEnemyWave wave) {
    for (const CPIEnemyInfo& enemy : wave.enemies) {
        for (int i = 0; i < enemy.count; ++i) {
            // Fetched anew for each enemy, because the battle may end during a wait. Without one,
            // the remaining enemies are skipped with no delay.
            const Ref<GameBattleManager> battle = GameBattleManager::Instance();
            if (!battle) continue;
            const Ref<UnitCreep> creep = battle->SpawnCreep(enemy.enemyName, enemy.level);
            if (creep && wave.customSpeed > 0) creep->UnitStat().moveSpeed = wave.customSpeed;
            // Waits after the last of a kind too: three enemies 0.5 seconds apart come at 0, 0.5
            // and 1, and the next kind starts at 1.5.
            co_await Seconds(wave.delayBetweenEnemies);
        }
    }
}

void CPIScript::StartEnemyWaves() {
    // Two runs would both advance currentWaveIndex and skip waves. Stopping ends the schedule
    // only; a wave already spawning has its own routine and carries on.
    allWaves.Stop();
    allWaves = StartRoutine(RunAllWaves());
}

Routine CPIScript::RunAllWaves() {
    for (currentWaveIndex = 0; currentWaveIndex < static_cast<int>(customEnemyWaves.size());
         ++currentWaveIndex) {
        SpawnCustomWave(customEnemyWaves[static_cast<std::size_t>(currentWaveIndex)]);
        // The time runs from the start of one wave to the start of the next, without waiting for
        // the enemies to be out or dead. Ten enemies 1 second apart with 5 seconds between waves
        // overlap the following wave.
        co_await Seconds(timeBetweenWaves);
    }
}

void CPIScript::ActivateBooster(int index) {
    if (index < 0 || index >= static_cast<int>(allBoosterButtons.size())) return;
    const Ref<Button>& button = allBoosterButtons[static_cast<std::size_t>(index)];
    // Keeps to the button's own rule: one the player could not press is not pressed here either.
    if (!button || !button->interactable) return;
    button->OnClick();
    if (debugMode) LogInfo("[SetupCPI] Activated booster at index {0}", index);
}

void CPIScript::StartBoosterSequence() {
    boosters.Stop();
    boosters = StartRoutine(RunBoosters());
}

Routine CPIScript::RunBoosters() {
    for (int i = 0; i < static_cast<int>(allBoosterButtons.size()); ++i) {
        ActivateBooster(i);
        // A button that was missing or not interactable still takes its turn's wait, so the others
        // keep their timing.
        co_await Seconds(timeBetweenBoosters);
    }
}

void CPIScript::StartAutoAdvanceLevel() {
    // Starting again restarts the countdown instead of ending the wave twice.
    autoAdvance.Stop();
    autoAdvance = StartRoutine(AutoAdvance());
}

Routine CPIScript::AutoAdvance() {
    co_await Seconds(autoAdvanceLevelTime);
    // Looked up after the wait, so a battle that has ended meanwhile is simply left alone.
    if (const Ref<GameBattleManager> battle = GameBattleManager::Instance()) {
        battle->ChangeState(GameBattleManager::BattleState::EndWave);
    }
}

// Staging

void CPIScript::ShakeCamera(float duration, float amount) {
    // Shake uses the camera without a test of its own, so the check belongs here.
    if (mainCamera) StartRoutine(Shake(duration, amount));
}

Routine CPIScript::Shake(float duration, float amount) {
    SceneObject& camera = mainCamera->Object();
    const Vec3 rest = camera.LocalPosition();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const Vec3 offset{Random().Range(-1.0f, 1.0f) * amount,
                          Random().Range(-1.0f, 1.0f) * amount, 0};
        // Each offset is added to the resting position, not to the last one, so the camera jitters
        // around one point and does not drift. An amount of 0.2 moves it at most 0.2 along x and
        // y.
        camera.SetLocalPosition(rest + offset);
        co_await NextFrame();
    }
    // Puts the camera back exactly, since the last offset would otherwise remain.
    camera.SetLocalPosition(rest);
}

void CPIScript::ActivateSlowMotion(float timeScale, float duration) {
    StartRoutine(SlowMotion(timeScale, duration));
}

Routine CPIScript::SlowMotion(float timeScale, float duration) {
    // Kept so that the scale in force before is restored, which need not be 1.
    const float before = Time::Scale();
    Time::SetScale(timeScale);
    // Waits in real time: 2 seconds counted at a scale of 0.25 would last 8.
    co_await RealSeconds(duration);
    Time::SetScale(before);
}

void CPIScript::ShowFloatingUpgrade(Vec3 position, std::string upgradeText) {
    if (!showFloatingUpgrades || !floatingUpgradePrefab) return;
    SceneObject& badge = Instantiate(*floatingUpgradePrefab, position, NoRotation);
    // Registered so that CleanupTempObjects can remove a badge whose tween never finishes.
    tempSpawnedObjects.push_back(badge);
    // The badge's text may stand in the world or on a canvas.
    if (const Ref<WorldText> text = badge.GetInChildren<WorldText>()) {
        text->SetText(upgradeText);
    } else if (const Ref<Label> label = badge.GetInChildren<Label>()) {
        label->SetText(upgradeText);
    }
    const Ref<SceneObject> handle = badge;
    // Grows to 1.2 and returns, 0.5 seconds each way, then goes 0.5 seconds later. The callback
    // holds a handle and tests it, because cleanup may have destroyed the badge first.
    TweenScale(badge, 1.2f, 0.5f).Looped(2, Loop::Yoyo).OnComplete([handle] {
        if (handle) engine::Destroy(handle, 0.5f);
    });
}

void CPIScript::ShowVictoryUI(bool show) {
    if (uiVictory) uiVictory->SetActive(show);
}

void CPIScript::ShowDefeatUI(bool show) {
    if (uiDefeat) uiDefeat->SetActive(show);
}

void CPIScript::DoEndGame(bool playerWin) {
    // Only shows the matching panel; the battle's state is not touched, and the other panel is not
    // hidden.
    playerWin ? ShowVictoryUI(true) : ShowDefeatUI(true);
}

void CPIScript::StartRecording() {
    // Recording is only a flag and a timed window here: these methods capture nothing themselves.
    isRecording = true;
    if (debugMode) LogInfo("[SetupCPI] Starting recording for {0} seconds", recordingDuration);
    StartRoutine(RecordingWindow());
}

Routine CPIScript::RecordingWindow() {
    co_await Seconds(recordingDuration);
    StopRecording();
}

void CPIScript::StopRecording() {
    isRecording = false;
    if (debugMode) LogInfo("[SetupCPI] Stopped recording");
}

}  // namespace game
