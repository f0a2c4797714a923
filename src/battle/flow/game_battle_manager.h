#pragma once

#include <string_view>
#include <vector>

#include "battle/units/unit.h"
#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

class UnitCreep;
class UnitTurret;
struct ConfigChapterWaveRecord;

/// Takes a chapter from its first wave to victory or defeat. Each wave has a setup phase, in which
/// the player works the board, and a battle phase, which ends when every zombie has died or reached
/// the base.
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
    /// Tallies that nothing credits to the player.
    int gold = 0;
    int gem = 0;
    int expReward = 0;

    /// False in a scene without a battle.
    static bool IsIn(BattleState state);
    /// Does nothing while a staging bench exists.
    void ChangeState(BattleState state);
    bool CheckCanStartBattle() const;
    const ConfigChapterWaveRecord* CurrentWaveConfig() const;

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

    void EarnGem(int amount);
};

}  // namespace game
