#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/units/unit.h"
#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

class UnitCreep;
class UnitTurret;
struct ConfigChapterRecord;
struct ConfigChapterWaveRecord;
struct ConfigWaveSpawnEnemyRecord;

/// Takes a chapter from its first wave to victory or defeat. Each wave has a setup phase, in which
/// the player works the board, and a battle phase, which ends when every zombie has died or reached
/// the base. The key 1 ends the wave, and 2 loses the battle.
class GameBattleManager : public ManualSingletonMono<GameBattleManager> {
public:
    enum class BattleState { None, Start, Setup, Battle, EndWave, OnGameOver };

    engine::Ref<engine::SceneObject> basePlayer;
    /// The turrets' slots in the order in which they are filled. One without a child is free.
    std::vector<engine::Ref<engine::SceneObject>> contentPosPlayer;
    /// Where the zombies spawn.
    engine::Ref<engine::SceneObject> contentPosEnemy;
    int baseHP = 10;
    float LoseEXPMultiplier = 0.2f;

    /// Setting it runs no step; `ChangeState` does.
    BattleState currentBattleState = BattleState::None;
    /// Of this wave, summoned zombies included. One that reached the base counts as killed.
    int totalSpawnCreeps = 0;
    int totalKillCreeps = 0;
    /// Tallies of the battle. Only the level-up reward panel, which no battle shows, credits `gem`
    /// and `expReward`; nothing credits `gold`.
    int gold = 0;
    int gem = 0;
    int expReward = 0;

    /// False in a scene without a battle.
    static bool IsIn(BattleState state);
    /// Does nothing while a staging bench exists.
    void ChangeState(BattleState state);
    bool CheckCanStartBattle() const;
    /// Null while no chapter is set.
    const ConfigChapterWaveRecord* CurrentWaveConfig() const;
    /// What the skill tree adds to the gold of each wave after the first.
    int AdditionalCoinsPerWave() const { return additionalCoinsPerWave; }

    /// Nothing when every slot is taken.
    engine::Ref<UnitTurret> SpawnTurret(std::string_view unitName, int level, int tier);
    bool DesSpawnTurret(engine::Ref<UnitTurret> turret);
    engine::Ref<UnitCreep> SpawnCreep(std::string_view unitName, int level);
    /// `position` is relative to the spawn point.
    engine::Ref<UnitCreep> SpawnCreep(std::string_view unitName, int level, engine::Vec3 position);
    /// The wave then waits for this zombie too.
    engine::Ref<UnitCreep> SpawnCreepSummons(std::string_view unitName, int level, engine::Vec3 pos,
                                             engine::Vec3 scale, bool moveToDefault);
    void CreepMoveToDefault(Unit& creep);
    /// Destroys every live zombie, the last spawned first; not through the pool.
    static void ClearCreeps();

    void EarnGem(int amount);

    // Nothing calls these.
    void EarnExp(int amount);
    void EarnGold(int amount);
    void SetBaseHP(int value) { baseHP = value; }
    bool CheckKillAllEnemy() const { return false; }
    /// By name and level, at tier 1.
    void SpawnTurrets(const std::vector<std::pair<std::string, int>>& turrets);
    static bool IsGameOver();

private:
    void OnStart() override;
    void OnUpdate() override;

    void StartLoadConfig();
    void SetupGame();
    void StartBattle();
    void EndWave();
    void GameOver();

    /// Both log what they miss.
    bool LoadChapter();
    const ConfigChapterWaveRecord* RequireWave() const;
    void WinChapter();
    void PrepareNextWave();

    engine::Routine SpawnCreeps(ConfigWaveSpawnEnemyRecord group);
    void OnUnitDestroy(Unit& unit);
    void OnCreepReachBase(UnitCreep& creep);
    void OnEndBattle(bool playerWon);
    void EndWaveWhenCleared();

    void ClearBattle();
    static void ClearTurrets();

    const ConfigChapterRecord* configChapter = nullptr;
    int additionalCoinsPerWave = 0;
    bool isGameOver = false;
    /// The delayed change of state. Any change that comes before it cancels it.
    engine::Tween pendingChange;
};

}  // namespace game
