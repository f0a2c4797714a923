#pragma once

#include <span>
#include <string>
#include <vector>

#include "battle/flow/battle_ports.h"
#include "battle/units/unit.h"
#include "engine/animation/animator.h"
#include "engine/core/key.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/singletons/manual_singleton_mono.h"
#include "game_data/player/custom_item_reward.h"
#include "showcase/cpi_items.h"
#include "showcase/turret_flash.h"

namespace game {

class UnitCreep;
class UnitTurret;

/// The staging bench, on which a battle scene becomes a stage for recorded footage. Hotkeys and
/// the stage's own controls spawn turrets and zombies in set patterns, swap and upgrade turrets,
/// kill or freeze units, open and close the end popups, switch the background, fire the showcase
/// items, flash the turrets and run the finger demonstrations.
///
/// Its presence alone holds the battle still: the state machine ignores every change, the end
/// popup's close stays on the stage and turrets skip their assembly.
///
/// Keys: 1 turrets, 2 zombies, 3 random zombies, 4 random turrets, 5 next turret kind, 6 explode
/// the turrets, 7 and 8 the defeat popup in and out, 9 and 0 the victory popup in and out; keypad 0
/// a boss line, 1 an army, 2 the next background, 3 the finger's hold, 4 every turret, 5 the next
/// tier, 6 the selected items, 7 free fire, 8 the finger's press.
class SetupCPI : public ManualSingletonMono<SetupCPI>, public StagingBench {
public:
    struct Hotkey {
        engine::Key key;
        /// What it does, for the operator.
        std::string_view label;
        void (SetupCPI::*operation)();
    };
    /// In the order in which they are read each frame; all that are pressed act.
    static std::span<const Hotkey> Hotkeys();

    // What it spawns

    /// Empty reads as "gatling_turret".
    std::string selectedTurretName;
    int turretSpawnCount = 1;
    int turretTier = 1;
    /// Empty reads as "zombie_rat".
    std::string selectedCreepName;
    int creepLevel = 1;
    int creepSpawnCount = 1;
    /// Of the circle around the spawn point in which zombies appear.
    float spawnRadius = 5;
    /// Of the army.
    int row = 5;
    int col = 5;
    std::string selectedBossName = "zombie_fat_boss";
    int bossSpawnCount = 1;
    /// Of the zombies it spawns, and of the big boss.
    float scaleAllZombie = 1;
    /// Of the big boss's pace.
    float moveSpeed = 1;

    // What it shows

    engine::Ref<engine::SceneObject> losePopup;
    engine::Ref<engine::SceneObject> winPopup;
    std::vector<const engine::Sprite*> listSpriteBG;
    engine::Ref<engine::SpriteRenderer> bg;
    std::vector<engine::Ref<CPIItemBase>> listCPIItems;
    CPIItemType selectedItemType = CPIItemType::Freeze;

    // The finger demonstrations

    engine::Ref<engine::SceneObject> demoButton;
    /// The finger, whose animator plays its press.
    engine::Ref<engine::Animator> fingerSkeleton;
    /// Seconds for which the finger holds the button.
    int holdTime = 5;
    std::string clickAnimName = "Click_Animation";

    // What it has done

    /// Those it spawned and has not removed; some may be gone.
    std::vector<engine::Ref<UnitTurret>> listTurrets;
    /// Only ever emptied.
    std::vector<engine::Ref<UnitCreep>> listCreeps;
    /// The turret kinds, and the one that `NextTurret` chose last.
    std::vector<std::string> listTurret;
    int index = 0;
    int currentBGIndex = 0;
    /// Seconds since the start or the last reset.
    int timeCountUp = 0;
    bool usedBooster = false;
    /// The bench holds the free-fire button.
    bool isHolding = false;

    // Turrets

    void SpawnTurret();
    void SpawnRandomTurret();
    void SpawnAllTurrets();
    /// Selects the next kind, and replaces every turret with it.
    void NextTurret();
    /// Removes every turret in the scene now, and spawns as many of the selected kind next frame.
    void ReplaceAllTurrets();
    /// Raises the tier, and spawns the bench's turrets again at it.
    void UpgradeAllTurretsTier();
    void DeSpawnTurret();
    void DeSpawnAllTurrets() { DeSpawnTurret(); }

    // Zombies

    struct CreepGroup {
        std::string name;
        int level = 1;
        int count = 1;
    };
    /// Each in the circle of `spawnRadius` around the spawn point.
    void SpawnCreeps(const std::vector<CreepGroup>& groups);
    void SpawnCreepButton();
    void SpawnRandomCreeps();
    void SpawnRandomCreep();
    void SpawnAllCreeps();
    /// Bosses that nothing kills.
    void SpawnBossHorizontal();
    /// A grid of bosses that nothing kills, marching ahead.
    void SpawnArmy();
    /// One that nothing kills, at `moveSpeed`.
    void SpawnBigBoss();
    void DeSpawnAllCreeps();

    // Every unit at once

    void ExplodeAllTurrets();
    void KillAllCreeps();
    void HealAllTurrets();
    /// Bosses keep theirs.
    void SetAllCreepsTo1HP();
    void SetAllTurretTo1000Damage();
    void FreezeAllCreeps();
    void UnfreezeAllCreeps();
    void AddTurretAmmo();
    void ResetTurretAmmo();
    void ResetScene();

    // Popups and background

    void PopInLose();
    void PopOutLose();
    void PopInWin();
    void PopOutWin();
    void ShowVictoryPopupWithFakeReward() { PopInWin(); }
    /// Needs the victory popup.
    void ShowEndGamePopup(bool victory, int currentWave, int maxWave,
                          const std::vector<CustomItemReward>& rewards,
                          std::function<void()> onClaimed);
    void DoEndGame(bool /*victory*/) {}
    void NextBackground();

    /// Fires every item of `selectedItemType`.
    void ActivateSelectedItem();

    // Flashes

    void StartFlashLoop();
    void StartOutOfAmmoLoop();
    void StopFlashLoop();
    void ToggleFlash();
    void ToggleOutOfAmmoFlash();
    bool IsFlashing() const { return flash.IsFlashing(); }
    TurretFlash& Flash() { return flash; }

    // Free fire and the finger

    void OnHoldDown();
    void OnHoldUp();
    void OnFingerHoldButton();
    void DemoHoldButtonAndFinger();
    /// Free fire for 8 s, after which the bench's turrets run dry.
    void DemoFreeFire();
    void DemoFreeFireNew();
    void MoveFingerAndClick(engine::Vec3 target, float seconds);

    /// For the stage's pickers.
    static std::vector<std::string> TurretNamesDropdown();
    static std::vector<std::string> CreepNamesDropdown();
    static std::vector<std::string> BossNamesDropdown();

private:
    void RegisterInstance() override;
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<UnitTurret> SpawnShowcaseTurret(const std::string& name);
    std::string TurretName() const;
    engine::Ref<UnitCreep> SpawnCreepAt(const std::string& name, int level, engine::Vec3 offset);

    engine::Routine CountUp();
    engine::Routine Replace(int count);
    engine::Routine Respawn(std::vector<std::string> names);
    engine::Routine FreeFireFor(float seconds);
    engine::Routine HoldButtonWithFinger();
    engine::Routine FingerClick(engine::Vec3 target, float seconds);
    /// Of the finger's press.
    float ClickSeconds() const;
    void PressDemoButton(float scale);

    TurretFlash flash;
    engine::RoutineHandle counting;
};

/// Gives a unit hit points that nothing takes away: the most there are, and as many at most.
void MakeEndless(Unit& unit);

}  // namespace game
