// Dragging and turning a piece. What a drop then does is in piece_drop.cpp.

#include "battle/flow/game_battle_manager.h"
#include "battle/flow/tutorial_hooks.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/constants/game_sounds.h"
#include "pipe_board/pipe_line_manager.h"

namespace game {
namespace {

/// The share of its way to the pointer that a dragged piece covers in a second.
constexpr float FollowRate = 30;
constexpr float SettleSeconds = 0.02f;
// Longer than `SettleSeconds`, so that a dropped piece has normally settled before the board is
// refreshed.
constexpr float RefreshDelay = 0.1f;
constexpr float TurnSeconds = 0.1f;

bool InSetup() {
    return GameBattleManager::IsIn(GameBattleManager::BattleState::Setup);
}

bool TutorialRefusesDrag(const PipeLine& piece) {
    const TutorialHooks* tutorial = TutorialHooks::Find();
    if (!tutorial) return false;
    // A drag is refused while the tutorial waits for a turn, while turning is locked and no drop
    // is awaited, or while it wants a different piece dragged.
    return (tutorial->IsLockPipe && tutorial->OnChangeDirPipe) ||
           (tutorial->isLockRotate && !tutorial->OnSetupPipe) ||
           (tutorial->PipeDragActive && tutorial->PipeDragActive != &piece);
}

}  // namespace

void PipeLine::OnPointerDown(const engine::PointerData& /*pointer*/) {
    // Finishes a drop that is still on its way, so that `match` is the piece's final tile before
    // it is noted below.
    settling.Complete();
    if (status != Status::Dragging && InSetup()) lastMatch = match;
}

void PipeLine::OnDrag(const engine::PointerData& pointer) {
    if (!InSetup() || type == PipeLineType::Start || TutorialRefusesDrag(*this)) return;
    PipeLineManager& board = *PipeLineManager::instance;
    // True only for the first movement of a drag from the board, since the status changes to
    // `Dragging` below. Later movements must not overwrite `lastMatch` with a tile that the piece
    // merely passes over.
    if (status == Status::OnBoard) {
        // The press may date from before this setup phase, and then it noted no tile.
        lastMatch = match;
        board.ClearCovers(*this);
    }
    Object().SetParent(board.DragRegion);
    Object().SetLocalScale(1);
    status = Status::Dragging;
    // At 60 frames a second the share is 30 / 60, so each frame closes half of the remaining
    // distance.
    Hover(engine::Lerp(Position(), {pointer.position, 0}, engine::Time::Delta() * FollowRate));
}

void PipeLine::Hover(engine::Vec3 position) {
    PipeLineManager& board = *PipeLineManager::instance;
    // Cleared first so that a tile from the previous position cannot linger when nothing lies
    // under the new one.
    match = nullptr;
    Object().SetPosition(position);
    board.IsPipeTouchSellBtn(*this);
    board.OnDragPipe(*this);
    board.CheckMatch(*this);
    // Off the tiles, a piece from the board falls back to the tile it left. One from the tray has
    // no `lastMatch`, so `match` stays null and the drop sends it back to the tray.
    if (!match) match = lastMatch;
}

void PipeLine::OnEndDrag(const engine::PointerData& pointer) {
    // The status stays `Dragging` until the piece has settled, so the running tween is what tells
    // a second release from the first.
    if (status != Status::Dragging || settling.IsActive()) return;
    PipeLineManager& board = *PipeLineManager::instance;
    // Comes before `Hover`, so the position of a cancelled pointer is not taken as a drop.
    if (pointer.cancelled) return CancelDrag();
    // The piece trails the pointer, yet a quick flick must land where the player let go.
    Hover({pointer.position, 0});
    if (isBought) board.OnEndDragPipe();

    TutorialHooks* tutorial = TutorialHooks::Find();
    if (tutorial && (tutorial->IsLockPipe || tutorial->OnSetupPipe)) {
        return tutorial->OnSetupPipe(*this);
    }
    // Asked before `match`, which may hold the fallback tile; otherwise a piece dropped on the
    // button would return to the board instead of being sold.
    if (board.IsPipeTouchSellBtn(*this)) {
        PlaySfx(GameSFX::BUTTON_CLICK);
        return board.OnSellPipe(*this);
    }
    if (match) {
        settling = engine::TweenMove(Object(), match->Position(), SettleSeconds).OnComplete([this] {
            Settle();
        });
    } else {
        CompleteMoveToBottom_EndDrag();
    }
    engine::DelayedCall(board, RefreshDelay, [&board] { board.RefreshAfterDrop(); }).InRealTime();
}

void PipeLine::Settle() {
    CompleteMoveToBoard();
    // A merge may have destroyed the piece, so `Exists()` has to be asked before any member is
    // read. A refused piece is back in the tray and gets no highlight.
    if (Exists() && status == Status::OnBoard) HighlightMatchColor();
}

void PipeLine::CancelDrag() {
    if (status != Status::Dragging) return;
    PipeLineManager& board = *PipeLineManager::instance;
    if (isBought) board.OnEndDragPipe();
    // A piece already let go finishes the drop that the player chose. One still in the hand
    // returns to its old tile, or to the tray if it had none.
    if (settling.IsActive()) {
        settling.Complete();
    } else if (lastMatch) {
        match = lastMatch;
        Object().SetPosition(match->Position());
        Settle();
    } else {
        CompleteMoveToBottom_EndDrag();
    }
    // No delay is needed here, because each branch above has already put the piece in its place.
    board.RefreshAfterDrop();
}

void PipeLine::CompleteMoveToBottom_EndDrag() {
    status = Status::OnBottom;
    match = nullptr;
    // Both tiles are forgotten, or the next drag from the tray could fall back to a tile that the
    // piece no longer holds.
    lastMatch = nullptr;
    ResetMatchColor();
    KeepInfoUpright();
    Object().SetLocalScale(PipeLineManager::instance->scaleBottom);
}

void PipeLine::OnRotatePipe() {
    if (status == Status::Dragging || IsEnd() || type == PipeLineType::Start || !InSetup()) return;
    if (TutorialHooks* tutorial = TutorialHooks::Find()) {
        if (tutorial->IsLockPipe || tutorial->OnChangeDirPipe) {
            PlaySfx(GameSFX::BUTTON_CLICK);
            return tutorial->OnChangeDirPipe(*this);
        }
        if (tutorial->isLockRotate) return;
    }
    PlaySfx(GameSFX::BUTTON_CLICK);
    // Must come before the angle is read. If a second tap comes at 30 degrees on the way to 90,
    // the snap puts the piece at 90 and the new target is 180; without it the target would be 120,
    // off the quarter turns.
    turning.Kill();
    const engine::Vec3 target = Object().LocalEulerAngles() + engine::Vec3{0, 0, 90};
    const auto snap = [this, target] {
        Object().SetLocalEulerAngles({0, 0, target.z});
        KeepInfoUpright();
    };
    turning = engine::TweenLocalRotate(Object(), target, TurnSeconds)
                  .OnUpdate([this] { KeepInfoUpright(); })
                  .OnKill(snap)
                  .OnComplete([] {
                      PipeLineManager::instance->CheckConnect();
                      PipeLineManager::instance->UpdateEndAmmoUI();
                  });
}

void PipeLine::KeepInfoUpright() {
    // Sets the rotation in the world and not the local one, so the text stays level whatever way
    // the piece is turned.
    if (txtInfo) txtInfo->Object().SetRotation(engine::NoRotation);
}

void PipeLine::HighlightMatchColor() {
    // Removes the old highlight first, so a piece has at most one. This also clears it when there
    // is no tile or picture to show.
    ResetMatchColor();
    if (!selectedPipe || !match) return;
    engine::SceneObject& highlight =
        engine::Instantiate(match->Object(), *PipeLineManager::instance->DisplayHighlight);
    highlight.SetLocalScale(1);
    highlight.SetPosition(match->Position());
    // Only the tile's look is wanted: the pointer must still reach the real one.
    engine::DestroyNow(highlight.Get<TilePipe>());
    engine::Image& picture = *highlight.Get<engine::Image>();
    picture.takesPointer = false;
    picture.sprite = selectedPipe;
    currentHighLight = highlight;
}

void PipeLine::ResetMatchColor() {
    engine::DestroyNow(currentHighLight);
}

}  // namespace game
