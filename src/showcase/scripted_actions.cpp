/*
 * Plays the scripted steps one after another as a coroutine. StartScriptedActions launches the
 * run, which waits out each step's delay and then awaits ExecuteScriptedAction, where a switch
 * hands the step's parameters to the director's own methods or to the battle manager.
 */
#include "battle/flow/game_battle_manager.h"
#include "showcase/cpi_script.h"

// The director's script: steps that each wait their own delay and then act, in list order.
namespace game {

using namespace engine;

void CPIScript::StartScriptedActions() {
    StartRoutine(RunScriptedActions());
}

Routine CPIScript::RunScriptedActions() {
    // A copy: the list may change while a run walks it.
    const std::vector<ScriptedAction> actions = scriptedActions;
    for (const ScriptedAction& action : actions) {
        co_await Seconds(action.timeDelay);
        // Awaited, so a wait step holds up the rest: a wait of 3 s after a delay of 1 s, then a
        // step with a delay of 2 s, acts at 6 s.
        co_await ExecuteScriptedAction(action);
    }
}

Routine CPIScript::ExecuteScriptedAction(ScriptedAction action) {
    using enum ScriptedActionType;
    // The enumerators hide methods of the same name in this scope, so those calls need `this->`.
    // Only the wait suspends here; after other steps the next delay starts at once, even if an
    // effect is still running.
    switch (action.actionType) {
        case WaitForSeconds: co_await Seconds(action.duration); break;
        case StartCameraPath: this->StartCameraPath(); break;
        case StopCameraPath: this->StopCameraPath(); break;
        case SpawnTurret: SpawnSpecificTurret(action.stringParam1, action.intParam1); break;
        case SpawnEnemy:
            if (const Ref<GameBattleManager> battle = GameBattleManager::Instance()) {
                battle->SpawnCreep(action.stringParam1, action.intParam1);
            }
            break;
        case SpawnBoss: this->SpawnBoss(action.stringParam1, action.intParam1); break;
        case ActivateBooster: this->ActivateBooster(action.intParam1); break;
        case ShakeCamera: this->ShakeCamera(action.floatParam1, action.floatParam2); break;
        case SlowMotion: ActivateSlowMotion(action.floatParam1, action.floatParam2); break;
        case ShowVictory: ShowVictoryUI(true); break;
        case ShowDefeat: ShowDefeatUI(true); break;
        case DramaticFinishingShot: TriggerDramaticFinishingShot(action.vector3Param); break;
        case ShowFloatingUpgrade:
            this->ShowFloatingUpgrade(action.vector3Param, action.stringParam1);
            break;
    }
}

}  // namespace game
