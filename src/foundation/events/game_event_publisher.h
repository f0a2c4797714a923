#pragma once

#include <string>

#include "engine/core/event.h"

namespace engine {
class SceneObject;
}

namespace game {

class Skill;
class Unit;
class UnitCreep;
class UnitTurret;

/// The notice board over which the parts of the game tell each other what happened without knowing
/// each other. Listen with `OnEndBattleE.Add(this, &Unit::OnEndBattle)`, and raise with
/// `OnEndBattle(true)`. Handlers run in the order in which they were added.
struct GameEventPublisher {
    /// A setup phase begins.
    static inline engine::Event<> OnGameBattleStartE;
    /// A dead unit is back in its pool.
    static inline engine::Event<Unit&> OnUnitDestroyE;
    static inline engine::Event<Unit&> OnUnitSpawnedE;
    static inline engine::Event<UnitCreep&> OnCreepReachBaseE;
    static inline engine::Event<> OnBattleEndWaveE;
    static inline engine::Event<bool> OnEndBattleE;
    static inline engine::Event<engine::SceneObject&> OnLoadedMapE;

    /// These four carry the new total, never the difference.
    static inline engine::Event<int> OnGemChangedE;
    static inline engine::Event<int> OnGoldChangedE;
    static inline engine::Event<int> OnSkillPointChangedE;
    static inline engine::Event<int> OnGoldBattleChangedE;

    /// After every gain of experience, also when the level is the same.
    static inline engine::Event<int> OnLevelUpE;
    static inline engine::Event<> OnUpgradeGarageE;
    static inline engine::Event<> OnUpdateQuestE;
    static inline engine::Event<const std::string&> OnChangedNameProfileE;
    static inline engine::Event<const std::string&> OnChangedAvatarE;

    static void OnGameBattleStart() { OnGameBattleStartE(); }
    static void OnUnitDestroy(Unit& unit) { OnUnitDestroyE(unit); }
    static void OnUnitSpawned(Unit& unit) { OnUnitSpawnedE(unit); }
    static void OnCreepReachBase(UnitCreep& unit) { OnCreepReachBaseE(unit); }
    static void OnBattleEndWave() { OnBattleEndWaveE(); }
    static void OnEndBattle(bool playerWon) { OnEndBattleE(playerWon); }
    static void OnLoadedMap(engine::SceneObject& map) { OnLoadedMapE(map); }
    static void OnGemChanged(int total) { OnGemChangedE(total); }
    static void OnGoldChanged(int total) { OnGoldChangedE(total); }
    static void OnSkillPointChanged(int total) { OnSkillPointChangedE(total); }
    static void OnGoldBattleChanged(int total) { OnGoldBattleChangedE(total); }
    static void OnExpChange(int level) { OnLevelUpE(level); }
    static void OnUpgradeGarage() { OnUpgradeGarageE(); }
    static void OnUpdateQuest() { OnUpdateQuestE(); }
    static void OnChangedNameProfile(const std::string& name) { OnChangedNameProfileE(name); }
    static void OnChangedAvatar(const std::string& avatar) { OnChangedAvatarE(avatar); }

    // Nothing raises or hears the rest.

    static inline engine::Event<bool> OnInitGameE;
    static inline engine::Event<> OnGameBattleInitE;
    static inline engine::Event<bool> OnGameOverE;
    static inline engine::Event<UnitCreep&, bool> OnWinEnemyE;
    static inline engine::Event<> OnResetGameE;
    static inline engine::Event<Unit&> OnUnitSpawnedBossE;
    static inline engine::Event<> OnHeroStopMoveE;
    static inline engine::Event<> OnHeroContinueMoveE;
    static inline engine::Event<Skill&> OnUseSkillE;
    static inline engine::Event<> OnWatchAdsE;
    static inline engine::Event<const std::string&> OnClickToHeroCampaignE;
    static inline engine::Event<> OnUpdateEquipGearE;
    static inline engine::Event<> OnClaimedRewardE;
    static inline engine::Event<Unit&, int> OnHeroAttackHitE;
    static inline engine::Event<> OnUpdateBattleConditionE;
    static inline engine::Event<> OnChangedPlayerTurnE;
    static inline engine::Event<> OnTriggerHeroSkillE;
    static inline engine::Event<int, UnitTurret&> OnTurretAddAmmoHandlerE;

    static void OnInitGame(bool fromBattle) { OnInitGameE(fromBattle); }
    static void OnGameBattleInit() { OnGameBattleInitE(); }
    static void OnGameOver(bool playerWon) { OnGameOverE(playerWon); }
    static void OnWinEnemy(UnitCreep& unit, bool playerWon) { OnWinEnemyE(unit, playerWon); }
    static void OnResetGame() { OnResetGameE(); }
    static void OnUnitSpawnedBoss(Unit& unit) { OnUnitSpawnedBossE(unit); }
    static void OnHeroStopMove() { OnHeroStopMoveE(); }
    static void OnHeroContinueMove() { OnHeroContinueMoveE(); }
    static void OnUseSkill(Skill& skill) { OnUseSkillE(skill); }
    static void OnWatchAds() { OnWatchAdsE(); }
    static void OnClickToHeroCampaign(const std::string& name) { OnClickToHeroCampaignE(name); }
    static void OnUpdateEquipGear() { OnUpdateEquipGearE(); }
    static void OnClaimedReward() { OnClaimedRewardE(); }
    static void OnHeroAttackHit(Unit& unit, int numHit) { OnHeroAttackHitE(unit, numHit); }
    static void OnUpdateBattleCondition() { OnUpdateBattleConditionE(); }
    static void OnChangedPlayerTurn() { OnChangedPlayerTurnE(); }
    static void OnTriggerHeroSkill() { OnTriggerHeroSkillE(); }
    static void OnTurretAddAmmo(int ammo, UnitTurret& turret) {
        OnTurretAddAmmoHandlerE(ammo, turret);
    }
};

}  // namespace game
