// The board's side of the gestures: the tile under a dragged piece, the sale and the tap.

#include <limits>
#include <utility>

#include "battle/flow/game_battle_manager.h"
#include "battle/turrets/unit_turret.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/quests/quest_manager.h"
#include "pipe_board/pipe_line_manager.h"
#include "pipe_board/ui_setup_pipe.h"

namespace game {
namespace {

constexpr engine::Color SellArmed = engine::colors::Red;
// Half transparent while a drag is on or has just ended; a sale sets the button to full white
// instead.
constexpr engine::Color SellIdle = engine::colors::White.WithAlpha(0.5f);

// Both the price label and the payment use this, so they agree. Halves are dropped: a cost of 25
// refunds 12.
int RefundOf(const PipeLine& piece) {
    return piece.cost / 2;
}

bool IsForSale(const PipeLine& piece) {
    return piece.isBought && piece.status == PipeLine::Status::Dragging;
}

// An empty tile takes a drop, and so does an occupied one unless it holds a start or an end.
bool TakesDrops(const TilePipe& tile) {
    return !tile.pipe ||
           (tile.pipe->type != PipeLineType::Start && tile.pipe->type != PipeLineType::End);
}

void Tint(const engine::SceneObject& button, engine::Color color) {
    button.GetInChildren<engine::Image>()->color = color;
}

// The search must cover hidden objects too, because OnEndDragPipe deactivates this label between
// drags.
engine::Label& PriceLabel(const engine::SceneObject& button) {
    return *button.GetInChildren<engine::Label>(engine::Search::All);
}

}  // namespace

// Finds the nearest tile that takes drops, then accepts it only if the piece's position lies
// inside its rectangle. Over a start's tile the nearest candidate is a neighbour that does not
// contain the piece, so no new match is made.
void PipeLineManager::CheckMatch(PipeLine& piece) {
    if (piece.status != PipeLine::Status::Dragging) return;
    engine::Ref<TilePipe> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const engine::Ref<TilePipe>& tile : slots) {
        const float distance = engine::Distance(tile->Position(), piece.Position());
        // Of two tiles equally near, the earlier in slots wins.
        if (!TakesDrops(*tile) || distance >= nearestDistance) continue;
        nearest = tile;
        nearestDistance = distance;
    }
    // The old highlight goes before match can change. If no tile is accepted, match itself stays
    // as it was.
    piece.ResetMatchColor();
    if (!nearest || !nearest->Object().Rect().Contains(piece.Position())) return;
    piece.match = nearest;
    piece.HighlightMatchColor();
}

void PipeLineManager::ClearCovers(PipeLine& piece) {
    // A dragged piece's match is only the tile under it, which may hold another.
    if (piece.match && piece.match->pipe == &piece) piece.match->pipe = nullptr;
    piece.match = nullptr;
}

// Besides answering, this tints the button, so it is meant to be asked during the drag. A piece
// that is not for sale leaves the tint alone.
bool PipeLineManager::IsPipeTouchSellBtn(const PipeLine& piece) {
    if (!IsForSale(piece)) return false;
    const bool inside = btnSellPipe->Rect().Contains(piece.Position());
    Tint(*btnSellPipe, inside ? SellArmed : SellIdle);
    return inside;
}

void PipeLineManager::OnDragPipe(const PipeLine& piece) {
    // However short it was, a drag is no tap.
    pipeClick = nullptr;
    if (!IsForSale(piece)) return;
    engine::Label& price = PriceLabel(*btnSellPipe);
    price.SetText(fmt::format("<sprite name=\"GO\"> {0}", RefundOf(piece)));
    price.Object().SetActive(true);
}

// Needs no piece and resets the button whether or not a price was shown.
void PipeLineManager::OnEndDragPipe() {
    PriceLabel(*btnSellPipe).Object().SetActive(false);
    Tint(*btnSellPipe, SellIdle);
    UpdateEndAmmoUI();
}

// Requires a bought piece but does not test for a drag; that is left to the caller. The piece is
// gone once this returns.
void PipeLineManager::OnSellPipe(PipeLine& piece) {
    if (!piece.isBought) return;
    GameDataManager::PlayerMe().IncreaseGoldBattle(RefundOf(piece));
    // The tile, the turret and the list of ends must let go of the piece while it still exists, so
    // these steps come before DestroyNow.
    ClearCovers(piece);
    if (piece.turretPrefab) GameBattleManager::Instance()->DesSpawnTurret(piece.turretPrefab);
    RemovePipeEnd(piece);
    engine::DestroyNow(piece.Object());
    Tint(*btnSellPipe, engine::colors::White);
    CountQuestAction(QuestActionId::SELL_ITEM);
    // Comes last, so that the connections and rates are worked out on the board without the piece.
    RefreshAfterDrop();
}

void PipeLineManager::RefreshAfterDrop() {
    CheckConnect();
    // A board without its tray still takes drops and sales.
    if (uiBattleSetup) uiBattleSetup->RefreshBottom();
    UpdateEndAmmoUI();
}

// Press and release are tested separately, so both can be handled in a single frame. A tap needs
// the same press to survive until the release; OnDragPipe clears it in between.
void PipeLineManager::DetectTap() {
    if (engine::Input::PointerDown()) {
        clickStartTime = engine::Time::RealNow();
        const auto hit = engine::WidgetAt(engine::Input::PointerPosition());
        // The widget hit may be a part of a piece, hence the search through its parents.
        pipeClick = hit ? hit->GetInParents<PipeLine>() : nullptr;
    }
    if (!engine::Input::PointerUp()) return;
    // The press is cleared before anything else happens, so one press turns a piece once at most.
    // The limit is strict: a release at exactly maxClickTime is no tap.
    const auto piece = std::exchange(pipeClick, {});
    if (piece && engine::Time::RealNow() - clickStartTime < maxClickTime) piece->OnRotatePipe();
}

void PipeLineManager::EndDragUnderWay() {
    // Only pieces below DragRegion are cancelled; those resting elsewhere are not touched.
    for (const auto& piece : DragRegion->GetAllInChildren<PipeLine>()) {
        if (piece) piece->CancelDrag();
    }
}

}  // namespace game
