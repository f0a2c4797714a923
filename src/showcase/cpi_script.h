#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/key.h"
#include "engine/render/material.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "foundation/singletons/manual_singleton_mono.h"
#include "showcase/scripted_action.h"
#include "showcase/showcase_timeline.h"

namespace engine {
class Button;
class Camera;
class Image;
class Label;
}  // namespace engine

namespace game {

class Unit;
class UnitTurret;

/// One entry of a custom wave.
struct CPIEnemyInfo {
    std::string enemyName;
    int level = 1;
    int count = 1;
};

/// Zombies that the director sends in one after another.
struct CPIEnemyWave {
    std::vector<CPIEnemyInfo> enemies;
    /// Game seconds after each zombie.
    float delayBetweenEnemies = 0.5f;
    /// Above 0: the move speed of each zombie.
    float customSpeed = 0;
};

/// A template name, a level and how many to spawn.
struct SpawnEntry {
    std::string name;
    int level = 1;
    int count = 1;
};

/// The showcase director: stages battle scenes for recorded videos in a battle scene beside the
/// ordinary managers. At its start it applies its options; it makes every unit that spawns endless
/// or bare as asked; it spawns turrets, bosses and zombie waves on command, from its keys and from
/// its timeline; and it moves the camera. The battle's own state machine goes on untouched, but for
/// the timed end of wave. Whatever temporary objects its operations make go with it.
///
/// Keys: T spawns turrets and Y removes them; with `debugMode` also C shakes the camera, M slows
/// time, B spawns the boss, W the first custom wave, V and L show the victory and defeat panels.
/// The camera tools read Escape, R, E, Q and the movement axes.
class CPIScript : public ManualSingletonMono<CPIScript> {
public:
    struct Hotkey {
        engine::Key key;
        /// What it does, for the operator.
        std::string_view label;
        /// Only with `debugMode`.
        bool needsDebugMode;
        void (*run)(CPIScript&);
    };
    /// In the order in which they are read each frame; all that are pressed act.
    static std::span<const Hotkey> Hotkeys();

    // Options
    std::vector<engine::Ref<engine::SceneObject>> listObjectDeactiveOnBattle;
    std::vector<engine::Ref<engine::Image>> listUIToGreyScale;
    bool mapGreyscale = false;
    bool hideUIHPBar = false;
    /// Turrets that spawn get endless hit points, and with `infiniteEnergy` endless ammunition.
    bool infiniteHero = false;
    bool infiniteEnergy = false;
    bool autoSpawnHeroesAtStart = false;
    int initialGold = 1000;
    bool disableEnemySpawn = false;
    bool enableCustomCameraMovement = false;
    std::vector<engine::Ref<engine::SceneObject>> cameraWaypoints;
    float cameraMovementSpeed = 3;
    bool loopCameraPath = false;
    /// Without one, a boss is placed at (10, 0, 0).
    engine::Ref<engine::SceneObject> bossSpawnPosContent;
    float speedBoss = 0;
    bool spawnBossAtStart = false;
    std::string bossNameToSpawn = "zombie_boss";
    int bossLevel = 5;
    std::vector<CPIEnemyWave> customEnemyWaves;
    float timeBetweenWaves = 5;
    bool autoStartWaves = false;
    float cameraShakeDuration = 0;
    float cameraShakeAmount = 0;
    float slowMotionTimeScale = 0.5f;
    /// Real seconds.
    float slowMotionDuration = 2;
    bool dramaticFinishingShot = false;
    std::vector<engine::Template> vfxToTriggerOnDeath;
    engine::Ref<engine::SceneObject> uiVictory;
    engine::Ref<engine::SceneObject> uiDefeat;
    bool hideAllUI = false;
    bool showOnlyEssentialUI = false;
    std::vector<engine::Ref<engine::SceneObject>> nonEssentialUI;
    bool showFloatingUpgrades = false;
    /// Holds one text, in the world or on a canvas.
    engine::Template floatingUpgradePrefab;
    bool autoActivateBoostersInSequence = false;
    float timeBetweenBoosters = 5;
    std::vector<engine::Ref<engine::Button>> allBoosterButtons;
    engine::Ref<engine::Label> txtTime;
    /// Of the turret table; empty means "gatling_turret".
    std::string selectedTurretName;
    /// 1 to 5.
    int turretSpawnCount = 1;
    bool autoAdvanceLevel = false;
    float autoAdvanceLevelTime = 30;
    bool enableAutoRecording = false;
    float recordingDuration = 30;
    /// Run in order at the start, and again on command.
    std::vector<ScriptedAction> scriptedActions;
    bool debugMode = false;
    bool enableFreeFlyCamera = false;
    float freeFlySpeed = 5;
    engine::Ref<engine::SceneObject> cameraFocusTarget;
    /// By index, for `ApplySpecialMaterialToTurrets`.
    std::vector<engine::Material> specialMaterials;
    /// By index, for `SpawnParticleEffect`; the first also for `CreateExplosionEffect`.
    std::vector<engine::Template> particleEffects;
    ShowcaseTimeline timeline;

    // Run-time state
    std::vector<engine::Ref<UnitTurret>> listTurrets;
    engine::Ref<engine::Camera> mainCamera;
    int timeCountUp = 0;
    int currentWaveIndex = 0;
    int currentWaypointIndex = 0;
    bool isRecording = false;
    /// Destroyed with the director, unless they went first.
    std::vector<engine::Ref<engine::SceneObject>> tempSpawnedObjects;

    void SetInitialGold(int amount);
    /// Nothing without a battle.
    void SpawnBoss(std::string bossName, int level);
    /// Starts a run of its own; runs overlap.
    void SpawnCustomWave(CPIEnemyWave wave);
    void ShakeCamera(float duration, float amount);
    /// Waits in real time, then puts back the scale that it found.
    void ActivateSlowMotion(float timeScale, float duration);
    void ActivateBooster(int index);
    void ShowFloatingUpgrade(engine::Vec3 position, std::string upgradeText);
    void SpawnMultipleTurrets(const std::vector<SpawnEntry>& turrets);
    void ShowVictoryUI(bool show);
    void ShowDefeatUI(bool show);
    /// Within 2 units of the zombies' spawn point; nothing with `disableEnemySpawn`.
    void SpawnCreeps(const std::vector<SpawnEntry>& creeps);
    void StartRecording();
    void StopRecording();
    /// Destroys what is left of the temporary objects, as the director's end does.
    void CleanupTempObjects();

    // Effects and overlays. Whatever they build goes into `tempSpawnedObjects`; most of it goes by
    // itself once its animation ends, and the rest goes with the director.
    /// Size codes 0 to 4 grow from small to large and bold; others keep the default size.
    void ShowFloatingText(std::string text, engine::Vec3 position, int size, float duration);
    /// By id: 0 a coin, 1 a shot, 2 a zombie's hit. The name and volume are not read.
    void PlaySound(std::string_view soundName, int soundId, float volume);
    void ShowMuzzleFlash(engine::Vec3 position);
    /// A random zombie swells and takes a deadly hit.
    void KillRandomEnemy();
    /// The listed turret, or else the first; only its level number changes.
    void UpgradeTurret(int turretIndex, int newLevel);
    /// The HUD's own bar when there is a HUD, else a bar of its own that stays full.
    void ShowBossHealthBar(bool show);
    /// Every listed turret glows blue. Neither argument is read.
    void ActivatePowerUp(std::string_view powerUpType, int powerUpId);
    /// The boss flashes red, shakes and shows its loss.
    void ShowBossTakeDamage(engine::Vec3 position);
    /// The boss swells, takes a deadly hit and bursts into fire.
    void TriggerBossDeath();
    void ApplyScreenFlash();
    /// From black when `fadeIn`, else to black.
    void ApplyScreenFade(float duration, bool fadeIn);
    /// Shows a panel of rewards; nothing is credited.
    void ShowRewards();
    /// A pulsing button that takes no press.
    void ShowInstallButton();
    /// At the zero point: at the focus target, else 5 ahead of the camera.
    void SpawnParticleEffect(int effectIndex, engine::Vec3 position);

    // Staging commands
    /// Pushes bodies away and makes zombies flinch, without hurting them.
    void CreateExplosionEffect(engine::Vec3 position, float force, float radius);
    /// A listed turret, lit up for 2 s and made the focus target; empty when there is none.
    engine::Ref<UnitTurret> SelectRandomTurret();
    void RelocateSelectedTurret();
    void ScaleSelectedTurret(float scale);
    void ApplySpecialMaterialToTurrets(int materialIndex);
    /// Walks the zombies one after another along three random points.
    void SetWaypointsForCreeps();

    // Operator commands
    void SpawnTurret();
    void SpawnSpecificTurret(std::string_view turretName, int level);
    void DeSpawnTurret();
    void DoEndGame(bool playerWin);
    void StartEnemyWaves();
    void StartBoosterSequence();
    void StartAutoAdvanceLevel();
    /// A run of its own; runs walk the list side by side.
    void StartScriptedActions();
    /// Done at once, but for a wait.
    engine::Routine ExecuteScriptedAction(ScriptedAction action);

    // The camera: none of them report a missing camera or target.
    /// Also `StartCameraPath`. A finished path starts again from its first waypoint.
    void StartCameraMovement();
    void StartCameraPath() { StartCameraMovement(); }
    void StopCameraPath();
    void EnableFreeFlyCamera();
    void FocusCameraOnSelectedTurret();
    void OrbitCameraAroundTarget();
    void OrbitCameraAround(float duration, float angle);
    /// 0: close-ups of the turrets; 1: a cut sequence over the field.
    void PlayQuickCutMontage(int montageType);
    void TriggerDramaticFinishingShot(engine::Vec3 position);

    // The timeline
    void LoadTimelineFromJSON() { timeline.LoadTimelineFromJSON(); }
    void LoadDetailedTimelineFromJSON() { timeline.LoadDetailedTimelineFromJSON(); }
    void SaveTimelineToJSON() const { timeline.SaveTimelineToJSON(); }
    void AddCurrentSetupToTimeline();
    void PlayTimeline();
    void PlayDetailedTimeline();
    void StopTimeline() { timeline.StopTimeline(); }
    void ToggleTimelinePause() { timeline.ToggleTimelinePause(); }
    /// Names and numbers come from a file: a name that is not a plain template name, a time scale
    /// outside 0..100 and the like are refused with a warning.
    void ExecuteTimelineEvent(const TimelineEvent& event);

private:
    void RegisterInstance() override;
    void UnregisterInstance() override;
    void OnStart() override;
    void OnUpdate() override;

    void HandleDebugControls();
    void HideAllUI();
    void ShowOnlyEssentialUI();
    void OnUnitSpawned(Unit& unit);
    void OnLoadedMap(engine::SceneObject& map);
    engine::Ref<UnitTurret> AddTurret(std::string_view turretName, int level);

    engine::Routine CountUp();
    engine::Routine RunCustomWave(CPIEnemyWave wave);
    engine::Routine RunAllWaves();
    engine::Routine RunBoosters();
    engine::Routine AutoAdvance();
    engine::Routine Shake(float duration, float amount);
    engine::Routine SlowMotion(float timeScale, float duration);
    engine::Routine RecordingWindow();
    engine::Routine PlayEvents();

    engine::Routine FollowPath();
    engine::Routine FreeFly();
    engine::Routine Focus(engine::Ref<engine::SceneObject> target);
    engine::Routine OrbitTarget(engine::Ref<engine::SceneObject> target);
    engine::Routine OrbitTurrets(float duration, float angle);
    engine::Routine Montage(int montageType);
    engine::Routine HoldShot(engine::Vec3 position, engine::Vec3 lookAt, float fieldOfView,
                             float hold);

    engine::Routine RunScriptedActions();
    engine::Routine HighlightTurret(engine::Ref<UnitTurret> turret);
    engine::Routine MoveCreepsAlongWaypoints(std::vector<engine::Ref<Unit>> creeps,
                                             std::vector<engine::Vec3> waypoints);
    /// The first zombie whose object's name holds "boss".
    engine::Ref<Unit> FindBoss() const;
    /// A zero point stands for the focus target, or else for 5 ahead of the camera.
    engine::Vec3 EffectPosition(engine::Vec3 position) const;
    engine::SceneObject& Keep(engine::SceneObject& object);

    engine::RoutineHandle cameraPath;
    engine::RoutineHandle allWaves;
    engine::RoutineHandle boosters;
    engine::RoutineHandle autoAdvance;
};

}  // namespace game
