#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/flow/tutorial_hooks.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "tutorial/tutorial_battle.h"

namespace game {

class PipeLine;
class TilePipe;

/// Guides a new player through two authored tutorials: the first battle, and the first level-up of
/// a turret in the main menu. It lives for the whole process; the first one made stays, and a later
/// one destroys its own object. It picks the tutorial that the player's two flags leave pending,
/// runs its steps one after another, and when the last one ends it sets the flag, saves, lifts
/// every lock and picks the next tutorial.
///
/// It owns none of what it guides: the board, the tray and the screens read its hooks. Steps show
/// their text in one of two bubbles, point with a hand, light one element of the screen and may
/// lock every control but one. A step that shows the hand also says where it points (`handFrom`,
/// `handTo`), so that a test or a bot can do what it shows.
class TutorialManager : public engine::Component, public TutorialHooks {
public:
    /// Null while there is none.
    static inline engine::Ref<TutorialManager> Instance;

    /// Set, no tutorial is ever picked.
    bool IsDisableTutorial = false;
    TutorialBattle tutorialBattle;
    TutorialBattle upgradeTurret;

    /// The bottom bubble and its label.
    engine::Ref<engine::SceneObject> conversationParent;
    engine::Ref<engine::Label> txtConversation;
    /// The top bubble and its label.
    engine::Ref<engine::SceneObject> conversationParent1;
    engine::Ref<engine::Label> txtConversation1;
    /// Has an animator with the clip "Click_Animation". It stands where it points.
    engine::Ref<engine::SceneObject> handGuide;
    engine::Ref<engine::SceneObject> handGuideParent;
    /// The veil that darkens the screen around a hole, and its material.
    std::shared_ptr<engine::Material> SpotlightMaterial;
    engine::Ref<engine::SceneObject> UISpotLight;

    /// A copy of the tutorial being run; empty when none is pending.
    std::optional<TutorialBattle> currentTutorial;
    int currentTutorialIndex = 0;
    /// A step waits for the next scene to load.
    bool isSceneLoading = false;
    engine::RoutineHandle delayAutoNextStep;
    float cacheTimeScale = 1;
    /// What the lock switched off.
    std::vector<engine::Ref<engine::Button>> btnsGet;
    std::vector<engine::Ref<engine::ScrollView>> scrollRects;

    /// True while the hand is shown.
    bool IsHandShown() const;
    /// Where the shown hand points, in screen units. A drag's ends follow the things dragged,
    /// which may still be sliding into place.
    engine::Vec2 HandFrom() const;
    /// Only for a drag.
    std::optional<engine::Vec2> HandTo() const;

    /// Picks the pending tutorial from the player's flags, and tops the player up for the
    /// level-up one.
    void LoadTutorial();
    /// Starts the current step, or completes the tutorial after its last one.
    void NextStepTutorial();
    /// Nothing calls it yet.
    void SetupTutorial() { NextStepTutorial(); }
    /// Hides what the step shows and clears its drop hooks; with `forceSkip`, goes on to the next.
    void OnDoneStep(bool forceSkip);
    /// A tap on either bubble. It ends only a conversation step.
    void OnClickConversation();

    // The steps (tutorial_steps.cpp)

    void ShowConversation(TutorialBattleData step);
    engine::Routine ShowHandGuideClick(engine::Ref<engine::SceneObject> source,
                                       TutorialBattleData step);
    engine::Routine ShowHandGuideDrag(engine::Ref<engine::SceneObject> source,
                                      engine::Ref<engine::SceneObject> target,
                                      TutorialBattleData step);
    engine::Routine SetupTurretTutorial(TutorialBattleData step);
    engine::Routine SetupPipeTutorial(TutorialBattleData step, engine::Vec2i position);
    void OnClickPipe(TutorialBattleData step);

    // What the player sees (tutorial_guide.cpp)

    /// Types the line into its bubble; `isConver` shows the hint that a tap goes on.
    void SetTextConversation(const ConversationData& line, bool isConver);
    /// Opens the spotlight on the element, closing in from twice the screen, in real time.
    void Spotlight(const engine::RectTransform& rect);
    /// A taller hole reaching below the element, in game time.
    void WideSpotlight(const engine::RectTransform& rect);
    /// Shows the hand on that point of the screen, tapping again and again.
    void ShowHandOn(engine::Vec3 position);
    /// Moves the hand from the one to the other again and again, for as long as it is shown.
    engine::Routine DragDemonstration(engine::Ref<engine::SceneObject> from,
                                      engine::Ref<engine::SceneObject> to);
    /// Switches off every control of the loaded scenes but one of that name (see `StaysUnlocked`),
    /// and every scroll view but one of that name. Its own bubbles are never locked.
    void LockAllBtns(std::string_view allowedName);
    /// Switches back on all that the lock switched off and still exists.
    void UnlockAllBtns();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnSceneLoaded(const std::string& sceneName);
    engine::Routine EndStepAfterSceneLoad();
    const TutorialBattleData* CurrentStep() const;
    void DispatchStep(const TutorialBattleData& step);
    engine::Routine SkipIfStillMissing(TutorialBattleData step);
    void CompleteTutorial();
    void HideHand();
    void ShowText(const TutorialBattleData& step, bool isConver);
    /// On the active element of that name, if there is one.
    void SpotlightOn(std::string_view name);
    /// Closes the hole in from the whole screen down to `size` around `centre`.
    void OpenSpotlight(engine::Vec2 centre, engine::Vec2 size, bool realTime);
    /// Ends the step on the next click of the button; the listener then removes itself.
    void EndStepOnClick(engine::Button& button);
    engine::Routine EndStepAfter(float seconds, bool realTime, bool restoreTimeScale);
    engine::Routine ListenToStartButton();
    engine::Routine FreeFireStep(TutorialBattleData step);
    engine::Routine PointAt(engine::Ref<engine::SceneObject> source, TutorialBattleData step);
    /// Shows the piece going to the tile, and lets `JudgeDrop` take the player's drop.
    engine::Routine DemonstrateDrop(TutorialBattleData step, engine::Ref<PipeLine> piece,
                                    engine::Ref<TilePipe> tile, bool turretOnly);
    /// Hands the drop to the step: a drop on the tile wins the step, any other goes back.
    void JudgeDrop(PipeLine& piece, const TilePipe& target, bool turretOnly);
    void DisarmFreeFire();

    engine::Tween spotlightTween;
    engine::Vec2 handPoint{0};
    engine::Ref<engine::SceneObject> dragFrom;
    engine::Ref<engine::SceneObject> dragTo;
    engine::Subscription freeFirePress = engine::Subscription::None;
    engine::Subscription freeFireWaveEnd = engine::Subscription::None;
};

/// Where an element of the screen lies, in fractions of the screen's width and height.
struct ScreenFractions {
    engine::Vec2 centre{0};
    engine::Vec2 size{0};
};
ScreenFractions GetUIRectUV(const engine::RectTransform& rect);

/// Whether a lock for `allowedName` leaves the control of that name usable: its own name, and any
/// that holds "buff", "btn_close", "mercenary", "cancel" or "ok" (letter case counts). Of several
/// with the allowed name, the lock leaves only the first it meets.
bool StaysUnlocked(std::string_view name, std::string_view allowedName);

}  // namespace game
