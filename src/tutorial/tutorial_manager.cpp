// Choosing the tutorial, going from step to step, and finishing it.

#include "tutorial/tutorial_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "foundation/scenes/scene_name.h"
#include "foundation/singletons/supplier.h"
#include "game_data/player/game_data_manager.h"

namespace game {

using namespace engine;

namespace {

/// The level-up tutorial needs a turret that can be levelled once.
constexpr std::string_view GuidedTurret = "gatling_turret";
// Threshold and grant are the same number: a player with 4 shards claims 5 more, and one with 5
// claims none.
constexpr int ShardsForTheLevelUp = 5;
constexpr int GemsForTheLevelUp = 200;

constexpr float SceneSettleSeconds = 1;

// LoadTutorial calls this whenever it picks the level-up tutorial, so it can run again in a later
// session. The two thresholds keep a repeat from granting more while the player still has enough.
void TopUpForTheLevelUp(ClientDataPlayer& player) {
    if (player.Inventory.GetHeroData(GuidedTurret).shards < ShardsForTheLevelUp) {
        player.ClaimReward(
            {.itemId = fmt::format("shard_{}", GuidedTurret), .quantity = ShardsForTheLevelUp});
    }
    // The full amount is added, not the difference: 150 gems become 350, while 200 stay 200.
    if (player.Currency.Gem() < GemsForTheLevelUp) {
        player.Currency.SetGem(player.Currency.Gem() + GemsForTheLevelUp);
    }
    player.SaveData();
}

}  // namespace

bool TutorialManager::IsHandShown() const {
    return handGuide && handGuide->ActiveSelf();
}

// HideHand clears dragFrom but leaves handPoint as it was, so the result means something only
// while IsHandShown is true.
Vec2 TutorialManager::HandFrom() const {
    return dragFrom ? Vec2{dragFrom->Position()} : handPoint;
}

std::optional<Vec2> TutorialManager::HandTo() const {
    // A click step sets no drag ends, and a drag may lose one of its objects, so both are needed
    // before an end point is given.
    if (!dragFrom || !dragTo) return std::nullopt;
    return Vec2{dragTo->Position()};
}

void TutorialManager::OnCreate() {
    // A duplicate leaves before it registers the hooks or loads a tutorial, so the first manager
    // stays the only one that the game talks to.
    if (Instance && Instance != this) return Destroy(Object());
    Instance = this;
    KeepAcrossScenes(Object());
    Supplier<TutorialHooks>::Register(*this);
    LoadTutorial();
}

void TutorialManager::OnEnable() {
    // Keeps a duplicate from subscribing and starting steps of its own.
    if (Instance != this) return;
    // The qualified name picks the engine's event; without it the name would find this class's own
    // method.
    engine::OnSceneLoaded().Add(this, &TutorialManager::OnSceneLoaded);
    LogInfo("TutorialManager Start {}", isTut ? "True" : "False");
    if (isTut) NextStepTutorial();
}

void TutorialManager::OnDisable() {
    engine::OnSceneLoaded().Remove(this, &TutorialManager::OnSceneLoaded);
}

void TutorialManager::OnDestroy() {
    // The check keeps the end of a duplicate from clearing the reference to the manager that
    // stays.
    if (Instance == this) Instance = nullptr;
}

// The battle comes first whatever the other flag says. With the battle done and the level-up not,
// upgradeTurret is picked; with both done, isTut is false and currentTutorial is empty.
void TutorialManager::LoadTutorial() {
    if (IsDisableTutorial) return;
    ClientDataPlayer& player = GameDataManager::PlayerMe();
    const KeyTutorial& done = player.Data.KeyTutorial;
    isTut = !done.tutorialBattle || !done.tutorialLevelUpTurret;
    if (!done.tutorialBattle) {
        currentTutorial = tutorialBattle;
        // The battle starts with turning locked and free fire hidden. WaitSetupWave3 or
        // CompleteTutorial lifts the first, and FreeFireStep the second.
        isLockRotate = true;
        IsHideFreeFire = true;
    } else if (done.tutorialLevelUpTurret) {
        currentTutorial.reset();
    } else {
        currentTutorial = upgradeTurret;
        TopUpForTheLevelUp(player);
    }
    IsTutBattle = currentTutorial && currentTutorial->tutorialType == TutorialType::Battle;
    if (isTut) currentTutorialIndex = 0;
}

void TutorialManager::OnSceneLoaded(const std::string& sceneName) {
    if (!isTut) return;
    // Controls of the new scene are locked before a step decides which one the player may use.
    LockAllBtns("");
    if (sceneName == SceneName::Main_Menu && currentTutorial &&
        currentTutorial->tutorialType == TutorialType::LevelUpTurret) {
        // It starts over on every arrival, so whatever an earlier start showed goes first.
        OnDoneStep(false);
        // OnDoneStep(false) cleans up without advancing, so the index can go back to the first
        // step here.
        currentTutorialIndex = 0;
        return NextStepTutorial();
    }
    // Only a step that set isSceneLoading ends with a scene load; for other steps the arrival
    // changes nothing but the lock.
    if (isSceneLoading) StartRoutine(EndStepAfterSceneLoad());
}

Routine TutorialManager::EndStepAfterSceneLoad() {
    co_await Seconds(SceneSettleSeconds);
    // Cleared before the step ends, because OnDoneStep starts the next one at once, and that one
    // may set the flag again to wait for another scene.
    isSceneLoading = false;
    OnDoneStep(true);
}

// The pointer leads into currentTutorial, so it is good only until LoadTutorial replaces that
// copy. An index equal to the number of steps gives null, which NextStepTutorial takes as the end
// of the tutorial.
const TutorialBattleData* TutorialManager::CurrentStep() const {
    if (!currentTutorial) return nullptr;
    const std::vector<TutorialBattleData>& steps = currentTutorial->listTutorialBattleData;
    if (currentTutorialIndex < 0 || currentTutorialIndex >= std::ssize(steps)) return nullptr;
    return &steps[static_cast<std::size_t>(currentTutorialIndex)];
}

void TutorialManager::NextStepTutorial() {
    if (!currentTutorial) return;
    try {
        if (const TutorialBattleData* step = CurrentStep()) {
            DispatchStep(*step);
        } else if (currentTutorialIndex >= 0) {
            CompleteTutorial();
        }
    } catch (const std::exception& error) {
        // After a step throws, no routine goes on by itself, and the index still names the failing
        // step for the log.
        StopAllRoutines();
        LogError("The tutorial stopped at step {}: {}", currentTutorialIndex, error.what());
    }
}

void TutorialManager::DispatchStep(const TutorialBattleData& original) {
    // The routines and handlers keep this copy, whatever becomes of the tutorial's list.
    const TutorialBattleData step = original;
    if (step.isForceClick) LockAllBtns(step.btnForceClick);
    const Ref<SceneObject> source =
        step.btnForceClick.empty() ? Ref<SceneObject>{} : FindObject(step.btnForceClick);
    switch (step.type) {
        case TutorialBattleType::IsConversation: return ShowConversation(step);
        case TutorialBattleType::IsClick:
            // A step that may be passed over looks for its control again over time, so it does not
            // use the source found above.
            if (step.skipIfMissing) {
                StartRoutine(SkipIfStillMissing(step));
            } else {
                StartRoutine(ShowHandGuideClick(source, step));
            }
            return;
        case TutorialBattleType::IsDrag: {
            const Ref<SceneObject> target = step.btnForceClickTo.empty()
                                                ? Ref<SceneObject>{}
                                                : FindObject(step.btnForceClickTo);
            StartRoutine(ShowHandGuideDrag(source, target, step));
            return;
        }
        case TutorialBattleType::None: return;
    }
}

// Needs a current tutorial, which NextStepTutorial has checked. The flag must be set before
// LoadTutorial, which picks from the flags and would otherwise choose the same tutorial again. A
// level-up tutorial picked here begins when Main_Menu loads.
void TutorialManager::CompleteTutorial() {
    ClientDataPlayer& player = GameDataManager::PlayerMe();
    if (currentTutorial->tutorialType == TutorialType::Battle) {
        player.Data.KeyTutorial.tutorialBattle = true;
    } else {
        player.Data.KeyTutorial.tutorialLevelUpTurret = true;
    }
    // At error level on purpose, like the other progress messages of the game.
    LogError("Tutorial Done");
    GameDataManager::SaveData();
    UnlockAllBtns();
    LoadTutorial();
    isLockRotate = false;
}

// Timers, tweens and routines stop first, so that none of them moves the hand or ends a later step
// after the cleanup.
void TutorialManager::OnDoneStep(bool forceSkip) {
    delayAutoNextStep.Stop();
    if (handGuide) KillTweensOf(*handGuide);
    StopAllRoutines();
    if (handGuide && handGuideParent) {
        handGuide->SetParent(handGuideParent, Keep::Local);
        handGuide->SetLocalScale(1);
    }
    for (const Ref<SceneObject>& shown : {conversationParent, conversationParent1, UISpotLight}) {
        if (shown) shown->SetActive(false);
    }
    OnSetupPipe.Clear();
    PipeDragActive = nullptr;
    HideHand();
    if (!forceSkip) return;
    // With five steps, ending the one at index 4 makes the index 5; CurrentStep then returns null
    // and the tutorial is completed.
    ++currentTutorialIndex;
    NextStepTutorial();
}

void TutorialManager::HideHand() {
    if (handGuide) handGuide->SetActive(false);
    dragFrom = nullptr;
    dragTo = nullptr;
}

void TutorialManager::OnClickConversation() {
    const TutorialBattleData* step = CurrentStep();
    if (!step || step->type != TutorialBattleType::IsConversation) return;
    // Read before OnDoneStep, which may complete the tutorial and replace the list that step
    // points into.
    const bool unpauses = step->FunctionCheck == "ViewBulletTurret";
    for (const Ref<SceneObject>& bubble : {conversationParent, conversationParent1}) {
        if (bubble) bubble->SetActive(false);
    }
    OnDoneStep(true);
    // The tap has stopped the step's timer, which would have restored the scale, so it is done
    // here.
    if (unpauses) Time::SetScale(cacheTimeScale);
}

}  // namespace game
