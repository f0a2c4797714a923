/*
 * Holds one shared event object for each kind of happening in the game, and a static function to
 * raise it. The function type beside an event is the single source of its arguments: `EventOf`
 * turns it into the matching `engine::Event`, so a change of signature is made there and in the
 * raising function. No instance is needed, and no game state is kept here besides the handlers.
 */
#pragma once

#include <string>

#include "engine/core/event.h"

namespace engine {
// A declaration is enough, because the events only pass references; a listener that uses the
// object includes its header itself.
class SceneObject;
}

namespace game {

/// The list of handlers of one event, given the handlers' type.
template <class Handler>
struct EventListOf;
// Takes the arguments out of a function type: `void(Unit&)` gives `engine::Event<Unit&>`, with the
// reference kept, and `void()` gives `engine::Event<>`. A handler type that returns a value
// matches no definition and does not compile.
template <class... Args>
struct EventListOf<void(Args...)> {
    using type = engine::Event<Args...>;
};
template <class Handler>
using EventOf = typename EventListOf<Handler>::type;

class Skill;
class Unit;
class UnitCreep;
class UnitTurret;

/// The notice board over which the parts of the game tell each other what happened without knowing
/// each other. Listen with `OnEndBattleE.Add(this, &Unit::OnEndBattle)`, and raise with
/// `OnEndBattle(true)`. Handlers run in the order in which they were added; `Remove` takes away the
/// one added last. A handler added or removed during a raise counts from the next raise on.
struct GameEventPublisher {
    /// A setup phase begins.
    using OnGameBattleStartHandler = void();
    // `static inline` defines the object right here, and the whole program shares that one,
    // however many sources include the header.
    static inline EventOf<OnGameBattleStartHandler> OnGameBattleStartE;
    /// A dead unit is back in its pool.
    using OnUnitDestroyHandler = void(Unit& unit);
    // Handlers get the unit itself, not a copy, so what one changes the next one sees.
    static inline EventOf<OnUnitDestroyHandler> OnUnitDestroyE;
    using OnUnitSpawnedHandler = void(Unit& unit);
    static inline EventOf<OnUnitSpawnedHandler> OnUnitSpawnedE;
    using OnCreepReachBaseHandler = void(UnitCreep& unit);
    // Takes the creep's own type rather than `Unit`, so handlers need no cast to use it as a
    // creep.
    static inline EventOf<OnCreepReachBaseHandler> OnCreepReachBaseE;
    using OnBattleEndWaveHandler = void();
    static inline EventOf<OnBattleEndWaveHandler> OnBattleEndWaveE;
    using OnEndBattleHandler = void(bool playerWon);
    static inline EventOf<OnEndBattleHandler> OnEndBattleE;
    using OnLoadedMapHandler = void(engine::SceneObject& obj);
    static inline EventOf<OnLoadedMapHandler> OnLoadedMapE;

    /// These four carry the new total, never the difference.
    using OnGemChangedHandler = void(int value);
    // With 100 gems, a gain of 20 raises 120. A listener can show the value as it comes, and one
    // that was added late is right from its first call.
    static inline EventOf<OnGemChangedHandler> OnGemChangedE;
    using OnGoldChangedHandler = void(int value);
    static inline EventOf<OnGoldChangedHandler> OnGoldChangedE;
    using OnSkillPointChangedHandler = void(int value);
    static inline EventOf<OnSkillPointChangedHandler> OnSkillPointChangedE;
    using OnGoldBattleChangedHandler = void(int value);
    // Separate from `OnGoldChangedE`, though both carry a plain int: the compiler does not notice
    // a handler that is added to the wrong one.
    static inline EventOf<OnGoldBattleChangedHandler> OnGoldBattleChangedE;

    /// After every gain of experience, also when the level is the same.
    using OnExpChangeHandler = void(int lv);
    // Levels 3, 3 and 4 make three calls but one step up, so a listener that wants just the step
    // compares with the level it heard last.
    static inline EventOf<OnExpChangeHandler> OnLevelUpE;
    using OnUpgradeGarageHandler = void();
    // Carries nothing, so a listener has to look up the new state itself.
    static inline EventOf<OnUpgradeGarageHandler> OnUpgradeGarageE;
    using OnUpdateQuestHandler = void();
    static inline EventOf<OnUpdateQuestHandler> OnUpdateQuestE;
    using OnChangedNameProfileHandler = void(const std::string& name);
    // The name comes by reference; a listener that needs it after the call keeps a copy.
    static inline EventOf<OnChangedNameProfileHandler> OnChangedNameProfileE;
    using OnChangedAvatarHandler = void(const std::string& avatar);
    static inline EventOf<OnChangedAvatarHandler> OnChangedAvatarE;

    // The raising functions add no checks and no state of their own: each hands its arguments to
    // one event.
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
    // Its event goes by another name: listeners add to `OnLevelUpE`.
    static void OnExpChange(int level) { OnLevelUpE(level); }
    static void OnUpgradeGarage() { OnUpgradeGarageE(); }
    static void OnUpdateQuest() { OnUpdateQuestE(); }
    static void OnChangedNameProfile(const std::string& name) { OnChangedNameProfileE(name); }
    static void OnChangedAvatar(const std::string& avatar) { OnChangedAvatarE(avatar); }

    // Nothing raises or hears the rest.

    using InitGameHandler = void(bool fromBattle);
    static inline EventOf<InitGameHandler> OnInitGameE;
    using OnGameBattleInitHandler = void();
    static inline EventOf<OnGameBattleInitHandler> OnGameBattleInitE;
    using GameOverHandler = void(bool playerWon);
    static inline EventOf<GameOverHandler> OnGameOverE;
    using OnWinEnemyHandler = void(UnitCreep& unit, bool playerWon);
    // A handler is called with both arguments, the creep first.
    static inline EventOf<OnWinEnemyHandler> OnWinEnemyE;
    using ResetGameHandler = void();
    static inline EventOf<ResetGameHandler> OnResetGameE;
    using OnUnitSpawnedBossHandler = void(Unit& unit);
    static inline EventOf<OnUnitSpawnedBossHandler> OnUnitSpawnedBossE;
    using OnHeroStopMoveHandler = void();
    static inline EventOf<OnHeroStopMoveHandler> OnHeroStopMoveE;
    using OnHeroContinueMoveHandler = void();
    static inline EventOf<OnHeroContinueMoveHandler> OnHeroContinueMoveE;
    using OnUseSkillHandler = void(Skill& skill);
    // A reference cannot be null, so handlers need no check; a raiser that holds a pointer has to
    // test it before the call.
    static inline EventOf<OnUseSkillHandler> OnUseSkillE;
    using OnWatchAdsHandler = void();
    static inline EventOf<OnWatchAdsHandler> OnWatchAdsE;
    using OnClickToHeroCampaignHandler = void(const std::string& name);
    static inline EventOf<OnClickToHeroCampaignHandler> OnClickToHeroCampaignE;
    using OnUpdateEquipGearHandler = void();
    static inline EventOf<OnUpdateEquipGearHandler> OnUpdateEquipGearE;
    using OnClaimedRewardHandler = void();
    static inline EventOf<OnClaimedRewardHandler> OnClaimedRewardE;
    using OnHeroAttackHitHandler = void(Unit& unit, int numHit);
    static inline EventOf<OnHeroAttackHitHandler> OnHeroAttackHitE;
    using OnUpdateBattleConditionHandler = void();
    static inline EventOf<OnUpdateBattleConditionHandler> OnUpdateBattleConditionE;
    using OnChangedPlayerTurnHandler = void();
    static inline EventOf<OnChangedPlayerTurnHandler> OnChangedPlayerTurnE;
    using OnTriggerHeroSkillHandler = void();
    static inline EventOf<OnTriggerHeroSkillHandler> OnTriggerHeroSkillE;
    using OnTurretAddAmmoHandler = void(int ammo, UnitTurret& turret);
    // The event's name keeps the word Handler, which its raiser `OnTurretAddAmmo` lacks. The ammo
    // comes first, the turret second.
    static inline EventOf<OnTurretAddAmmoHandler> OnTurretAddAmmoHandlerE;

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
