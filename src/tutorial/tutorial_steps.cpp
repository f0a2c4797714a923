// The three kinds of step and the logic that their `FunctionCheck` picks.

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "foundation/events/game_event_publisher.h"
#include "pipe_board/pipe_line.h"
#include "pipe_board/pipe_line_manager.h"
#include "pipe_board/tile_pipe.h"
#include "pipe_board/ui_setup_pipe.h"
#include "tutorial/tutorial_manager.h"

namespace game {

using namespace engine;

namespace {

// Forced drops wait this twice, once in ShowHandGuideDrag and once in their own routine, so they
// look for their objects after 0.2 seconds.
constexpr float DragLead = 0.1f;
constexpr float HandLead = 0.5f;
constexpr float FreeFireShows = 3;
constexpr float FreeFireListens = 2;
constexpr float ViewSeconds = 2;
constexpr float StartButtonLead = 1;
constexpr float SnapSeconds = 0.2f;
constexpr float TurnSeconds = 0.1f;
/// How long a step that may be passed over looks for its control.
constexpr float MissingPatience = 1;

// The one tile on which a turret step accepts its drop.
constexpr Vec2i TurretTile{0, 2};
constexpr Vec2i FirstPipeTile{0, 1};

/// Removes the handler that it is given from `event` when it runs.
template <class... Args, class Handler>
void AddOnce(Event<Args...>& event, const Entity* owner, Handler handler) {
    // The handler needs its own subscription, which exists only once Add has returned. The shared
    // pointer lets it read the value filled in afterwards, and keeps that value alive after this
    // function ends.
    auto subscription = std::make_shared<Subscription>();
    *subscription = event.Add(owner, [&event, subscription, handler](Args&... args) {
        // Removal comes before the call, so that a handler which raises the event again, or starts
        // a step that listens to it, is not run twice.
        event.Remove(*subscription);
        handler(args...);
    });
}

// Null stands for an empty name, an object not found, one without a Button, and a button that
// cannot be operated now, so callers need only one check.
Ref<Button> UsableButton(std::string_view name) {
    const Ref<SceneObject> object = name.empty() ? Ref<SceneObject>{} : FindObject(name);
    const Ref<Button> button = object ? object->Get<Button>() : Ref<Button>{};
    return button && button->IsOperable() ? button : Ref<Button>{};
}

// Name and position must both match, so tiles that share a name are told apart by where they lie.
Ref<TilePipe> FindTile(std::string_view name, Vec2i position) {
    for (const Ref<TilePipe>& tile : FindAll<TilePipe>(Search::All)) {
        if (tile->Object().name == name && tile->position == position) return tile;
    }
    return {};
}

// Searches the setup UI's own list and not the whole scene, so a piece of the same name outside
// that list is not taken for the offer.
Ref<PipeLine> FindOffer(std::string_view name) {
    const Ref<PipeLineManager> board = PipeLineManager::instance;
    if (!board || !board->uiBattleSetup) return {};
    for (const Ref<PipeLine>& offer : board->uiBattleSetup->pipeLines) {
        if (offer && offer->Object().name == name) return offer;
    }
    return {};
}

/// The tile that a forced drop of a pipe is asked for; (0, 0) stands for the one above the pump.
std::optional<Vec2i> ForcedPipeTile(std::string_view check) {
    if (check == "OnSetupPipe") return Vec2i{0, 0};
    if (check == "OnSetupPipePlus") return Vec2i{1, 0};
    if (check == "OnSetupPipeCar") return Vec2i{2, 0};
    // No value tells ShowHandGuideDrag that the step is not a forced pipe drop.
    return std::nullopt;
}

// Brings an angle into the range from 0 up to 360. The result of fmod keeps the sign of its input,
// so -450 gives -90 and then 270, while 450 gives 90.
float PositiveDegrees(float degrees) {
    const float turned = std::fmod(degrees, 360.0f);
    return turned < 0 ? turned + 360 : turned;
}

}  // namespace

void TutorialManager::ShowText(const TutorialBattleData& step, bool isConver) {
    // Only the first line of the step is shown; a step without lines leaves the bubbles as they
    // are.
    if (!step.textConversation.empty())
        SetTextConversation(step.textConversation.front(), isConver);
}

void TutorialManager::SpotlightOn(std::string_view name) {
    if (name.empty()) return;
    const Ref<SceneObject> element = FindObject(name);
    if (element) Spotlight(element->Rect());
}

// FunctionCheck picks what is shown and what ends the step: a timer, the end of a wave, a scene
// load, the start button or a tap. OnClickConversation accepts any conversation step, so a tap on
// a bubble also ends a timed one early.
void TutorialManager::ShowConversation(TutorialBattleData step) {
    // A timer left from an earlier step must not end this one.
    delayAutoNextStep.Stop();
    const std::string& check = step.FunctionCheck;
    if (check == "Delay1s" || check == "Delay2s") {
        ShowText(step, true);
        SpotlightOn(step.SpotlightObjectName);
        const float seconds = check == "Delay1s" ? 1.0f : 2.0f;
        delayAutoNextStep = StartRoutine(EndStepAfter(seconds, false, false));
    } else if (check == "ViewPipeConnect") {
        ShowText(step, true);
        const Ref<SceneObject> element = step.SpotlightObjectName.empty()
                                             ? Ref<SceneObject>{}
                                             : FindObject(step.SpotlightObjectName);
        if (element) WideSpotlight(element->Rect());
        delayAutoNextStep = StartRoutine(EndStepAfter(ViewSeconds, false, false));
    } else if (check == "WaitEndWave") {
        // Nothing is shown until the wave ends; from then on the step waits for a tap. The handler
        // holds its own copy of the step, since it runs long after this call has returned.
        AddOnce(GameEventPublisher::OnBattleEndWaveE, this, [this, step] {
            ShowText(step, true);
            SpotlightOn(step.SpotlightObjectName);
        });
    } else if (check == "WaitEndWave2") {
        // Here the end of the wave is itself the end of the step, with no text and no tap.
        AddOnce(GameEventPublisher::OnBattleEndWaveE, this, [this] { OnDoneStep(true); });
    } else if (check == "OnTurretGetBullet") {
        AddOnce(OnTurretAddBullet, this, [this, step] {
            // The scale is kept before the game is paused. The pause outlasts this step: only the
            // end of a ViewBulletTurret step, by tap or by timer, puts the cached scale back.
            cacheTimeScale = Time::Scale();
            Time::SetScale(0);
            ShowText(step, true);
            SpotlightOn(step.SpotlightObjectName);
        });
    } else if (check == "ViewBulletTurret") {
        ShowText(step, false);
        SpotlightOn(step.SpotlightObjectName);
        // Counted in real time, because the game may stand still at scale 0 and a wait in game
        // time would then never finish.
        delayAutoNextStep = StartRoutine(EndStepAfter(ViewSeconds, true, true));
    } else if (check == "LoadBattle") {
        // OnSceneLoaded sees this flag and ends the step one second after the next scene has
        // loaded. Pipes stay locked until OnClickPipe gets its turn.
        isSceneLoading = true;
        IsLockPipe = true;
    } else if (check == "WaitSetupWave3") {
        // The player may turn pieces from here on, before the tutorial is complete; the step
        // itself ends with a press of BtnStart.
        isLockRotate = false;
        delayAutoNextStep = StartRoutine(ListenToStartButton());
    } else {
        // Any other check, or none, gives a plain conversation that waits for a tap.
        ShowText(step, true);
        SpotlightOn(step.SpotlightObjectName);
    }
}

// OnDoneStep stops all routines, so if the step ends earlier this wait is dropped and cannot end
// the step that follows.
Routine TutorialManager::EndStepAfter(float seconds, bool realTime, bool restoreTimeScale) {
    if (realTime) {
        co_await RealSeconds(seconds);
    } else {
        co_await Seconds(seconds);
    }
    OnDoneStep(true);
    if (restoreTimeScale) Time::SetScale(cacheTimeScale);
}

Routine TutorialManager::ListenToStartButton() {
    // The button is looked up once, after this wait, so it must be active by then.
    co_await Seconds(StartButtonLead);
    const Ref<SceneObject> start = FindObject("BtnStart");
    const Ref<Button> button = start ? start->Get<Button>() : Ref<Button>{};
    if (!button) {
        ReportFailure("The tutorial found no active BtnStart to wait for");
        co_return;
    }
    EndStepOnClick(*button);
}

void TutorialManager::EndStepOnClick(Button& button) {
    // NextStepTutorial handles what a starting step throws; the catch here covers the cleanup
    // before it, so that no such error reaches the button's click event.
    AddOnce(button.OnClick, this, [this] {
        try {
            OnDoneStep(true);
        } catch (const std::exception& error) {
            LogWarning("A tutorial step ended badly: {}", error.what());
        }
    });
}

Routine TutorialManager::SkipIfStillMissing(TutorialBattleData step) {
    // Real time lets the search give up even while the game is paused. A control that is usable at
    // the first look costs no wait at all.
    const double giveUpAt = Time::RealNow() + MissingPatience;
    Ref<Button> button = UsableButton(step.btnForceClick);
    while (!button && Time::RealNow() < giveUpAt) {
        co_await NextFrame();
        button = UsableButton(step.btnForceClick);
    }
    if (!button) {
        LogInfo("The tutorial passes over a step: {} is not there", step.btnForceClick);
        // The step counts as done, so the tutorial goes on to the next one.
        OnDoneStep(true);
        co_return;
    }
    // What shows the control may have opened after the step took its lock: a card opened by the
    // press that ended the step before, whose close would take the control away for good.
    if (step.isForceClick) LockAllBtns(step.btnForceClick);
    // The button just found is passed on, because DispatchStep may have looked before it was
    // there.
    Routine click = ShowHandGuideClick(button->Object(), step);
    co_await std::move(click);
}

Routine TutorialManager::ShowHandGuideClick(Ref<SceneObject> source, TutorialBattleData step) {
    const std::string& check = step.FunctionCheck;
    if (check.empty()) {
        if (!source) co_return;
        // The listener is added before PointAt waits its half second, so a press that comes before
        // the hand appears still ends the step.
        if (const Ref<Button> button = source->Get<Button>()) EndStepOnClick(*button);
        Routine pointing = PointAt(source, step);
        co_await std::move(pointing);
    } else if (check == "AwaitSceneBattleLoad") {
        // No hand is shown and no click is listened to; the step ends through OnSceneLoaded, as
        // with LoadBattle.
        isSceneLoading = true;
        IsLockPipe = true;
    } else if (check == "OnClickPipe") {
        OnClickPipe(step);
    } else if (check == "Delay5s") {
        Routine freeFire = FreeFireStep(step);
        co_await std::move(freeFire);
    } else if (source) {
        // This branch only points. It adds no listener of its own, so the step ends by other
        // means.
        Routine pointing = PointAt(source, step);
        co_await std::move(pointing);
    }
}

// Free fire becomes visible after 3 seconds, its button is looked up at 5, and PointAt shows the
// hand at 5.5. All of it is game time, so a pause holds it back.
Routine TutorialManager::FreeFireStep(TutorialBattleData step) {
    co_await Seconds(FreeFireShows);
    IsHideFreeFire = false;
    co_await Seconds(FreeFireListens);
    const Ref<SceneObject> button = FindObject(step.btnForceClick);
    if (!button) {
        ReportFailure("The tutorial found no active {} for free fire", step.btnForceClick);
        co_return;
    }
    button->SetActive(true);
    if (button->Get<Button>()) {
        // Whichever comes first ends the step, and the other must not end a later one.
        DisarmFreeFire();
        const auto end = [this] {
            DisarmFreeFire();
            try {
                OnDoneStep(true);
            } catch (const std::exception& error) {
                LogWarning("A tutorial step ended badly: {}", error.what());
            }
        };
        // Both subscriptions are kept in members so that whichever handler runs first can remove
        // the pair.
        freeFirePress = OnFreeFire.Add(this, end);
        freeFireWaveEnd = GameEventPublisher::OnBattleEndWaveE.Add(this, end);
    }
    Routine pointing = PointAt(button, step);
    co_await std::move(pointing);
}

void TutorialManager::DisarmFreeFire() {
    // The member is set to None as its old value is handed over, so a second call does not remove
    // the same subscription again. FreeFireStep relies on this when it disarms before anything is
    // armed.
    OnFreeFire.Remove(std::exchange(freeFirePress, Subscription::None));
    GameEventPublisher::OnBattleEndWaveE.Remove(std::exchange(freeFireWaveEnd, Subscription::None));
}

Routine TutorialManager::PointAt(Ref<SceneObject> source, TutorialBattleData step) {
    co_await Seconds(HandLead);
    // The element may have gone during the wait.
    if (!source) co_return;
    // Read after the wait, so an element that was sliding in is pointed at where it has got to.
    // The hand does not follow it afterwards.
    const Vec3 place = source->Position();
    // At error level on purpose, so that every build's log tells where the hand went.
    LogError("ShowHandGuideClick: ({}, {}) | ({}, {}, {}) | {} | {}", place.x, place.y, place.x,
             place.y, place.z, source->name, source->IsActive());
    ShowHandOn(place);
    ShowText(step, false);
    SpotlightOn(step.SpotlightObjectName);
}

void TutorialManager::OnClickPipe(TutorialBattleData step) {
    const Ref<SceneObject> shown = step.SpotlightObjectName.empty()
                                       ? Ref<SceneObject>{}
                                       : FindObject(step.SpotlightObjectName);
    // The hand and the light are optional; the step listens for a turn even when the named element
    // is not found.
    if (shown) {
        ShowHandOn(shown->Position());
        Spotlight(shown->Rect());
    }
    ShowText(step, false);
    OnChangeDirPipe.Add(this, [this](PipeLine& piece) {
        // Turning a piece of another type leaves the step and this handler in place.
        if (piece.type != PipeLineType::Straight) return;
        // The angle is made positive before the quarter turn is added: from 0 the piece goes to
        // 90, and from -90, taken as 270, it goes to 360.
        const float turned = PositiveDegrees(piece.Object().LocalEulerAngles().z) + 90;
        // Connections are checked when the turn has finished, as the piece does not lie in its new
        // direction before that. The board is looked up again then, since it may have gone in the
        // meantime.
        TweenLocalRotate(piece.Object(), Vec3{0, 0, turned}, TurnSeconds).OnComplete([] {
            if (PipeLineManager::instance) PipeLineManager::instance->CheckConnect();
        });
        OnDoneStep(true);
        OnChangeDirPipe.Clear();
        // Lifts the lock that LoadBattle or AwaitSceneBattleLoad put on the pipes.
        IsLockPipe = false;
    });
}

Routine TutorialManager::ShowHandGuideDrag(Ref<SceneObject> source, Ref<SceneObject> target,
                                           TutorialBattleData step) {
    co_await Seconds(DragLead);
    const std::optional<Vec2i> forcedTile = ForcedPipeTile(step.FunctionCheck);
    // Forced drops find their piece and tile themselves after a further wait, so the source and
    // target from DispatchStep serve only the plain demonstration below.
    if (step.FunctionCheck == "OnSetupTurret") {
        Routine drop = SetupTurretTutorial(step);
        co_await std::move(drop);
    } else if (forcedTile) {
        Routine drop = SetupPipeTutorial(step, *forcedTile);
        co_await std::move(drop);
    } else if (source && target) {
        // A plain drag is only shown: no drop hook is set, so JudgeDrop plays no part in it.
        handGuide->SetActive(true);
        ShowText(step, false);
        Routine demonstration = DragDemonstration(source, target);
        co_await std::move(demonstration);
    }
}

Routine TutorialManager::SetupTurretTutorial(TutorialBattleData step) {
    co_await Seconds(DragLead);
    const Ref<SceneObject> object = FindObject(step.btnForceClick);
    const Ref<PipeLine> piece = object ? object->Get<PipeLine>() : Ref<PipeLine>{};
    const Ref<TilePipe> tile = FindTile(step.btnForceClickTo, TurretTile);
    // Without both ends nothing is armed: the failure is reported with the names and the tile that
    // were looked for.
    if (!piece || !tile) {
        ReportFailure("The tutorial found no {} to drop on {} ({}, {})", step.btnForceClick,
                      step.btnForceClickTo, TurretTile.x, TurretTile.y);
        co_return;
    }
    // The last argument makes JudgeDrop accept only a piece of type End.
    Routine drop = DemonstrateDrop(step, piece, tile, true);
    co_await std::move(drop);
}

Routine TutorialManager::SetupPipeTutorial(TutorialBattleData step, Vec2i position) {
    // The (0, 0) of OnSetupPipe becomes (0, 1) before the search, while (1, 0) and (2, 0) are used
    // as they are.
    if (position == Vec2i{0, 0}) position = FirstPipeTile;
    co_await Seconds(DragLead);
    const Ref<PipeLine> piece = FindOffer(step.btnForceClick);
    const Ref<TilePipe> tile = FindTile(step.btnForceClickTo, position);
    if (!piece || !tile) {
        ReportFailure("The tutorial found no offer {} to drop on {} ({}, {})", step.btnForceClick,
                      step.btnForceClickTo, position.x, position.y);
        co_return;
    }
    Routine drop = DemonstrateDrop(step, piece, tile, false);
    co_await std::move(drop);
}

Routine TutorialManager::DemonstrateDrop(TutorialBattleData step, Ref<PipeLine> piece,
                                         Ref<TilePipe> tile, bool turretOnly) {
    // The drop hook must be in place before the demonstration is awaited, because that goes on for
    // as long as the hand is shown, and the player may drop the piece at any moment of it.
    OnSetupPipe.Add(this, [this, tile, turretOnly](PipeLine& dropped) {
        if (tile) JudgeDrop(dropped, *tile, turretOnly);
    });
    // Set for this step only; OnDoneStep clears it together with the drop hook.
    PipeDragActive = piece;
    handGuide->SetActive(true);
    ShowText(step, false);
    Routine demonstration = DragDemonstration(piece->Object(), tile->Object());
    co_await std::move(demonstration);
}

void TutorialManager::JudgeDrop(PipeLine& piece, const TilePipe& target, bool turretOnly) {
    // A piece without a match was dropped on no tile and counts as a miss. Tiles are compared by
    // position: for a target of (0, 2), a match at (0, 1) sends the piece back.
    const bool onTarget = piece.match && piece.match->position == target.position;
    // In a turret step even the right tile is not enough: a Straight piece dropped there goes back
    // too.
    if (onTarget && (!turretOnly || piece.type == PipeLineType::End)) {
        // A tween still running on the piece would pull against the snap to the tile.
        KillTweensOf(piece.Object());
        // The completion runs 0.2 seconds later, when the piece may be gone. This reference can be
        // tested then, which the parameter could not.
        const Ref<PipeLine> landing = piece;
        TweenMove(piece.Object(), piece.match->Position(), SnapSeconds).OnComplete([landing] {
            if (!landing) return;
            // The piece is put on the board before connections, tray and ammo display are brought
            // up to date, so that they take the finished move into account.
            landing->CompleteMoveToBoard();
            if (const Ref<PipeLineManager> board = PipeLineManager::instance) {
                board->CheckConnect();
                if (board->uiBattleSetup) board->uiBattleSetup->RefreshBottom();
                board->UpdateEndAmmoUI();
            }
        });
        // The step ends while the piece is still sliding. OnDoneStep kills only the hand's tweens,
        // so the snap and its completion carry on into the next step.
        return OnDoneStep(true);
    }
    // A miss does not end the step: the hook and the demonstration stay, and the player can try
    // again.
    piece.CompleteMoveToBottom_EndDrag();
    piece.Object().SetSiblingIndex(1);
    // It goes back as the tray shows it, so that the turn that a later step asks for joins it up.
    if (!turretOnly && piece.type == PipeLineType::Straight) piece.Object().SetRotation(NoRotation);
    if (const Ref<PipeLineManager> board = PipeLineManager::instance) {
        if (board->uiBattleSetup) board->uiBattleSetup->RefreshBottom();
    }
}

}  // namespace game
