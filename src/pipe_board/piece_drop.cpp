// What a piece does on the tile where it lands: merge, swap, or take the tile.

#include "battle/flow/spawn_manager.h"
#include "engine/scene/world.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/config/config_pipe_cost.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/constants/game_sounds.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/quests/quest_manager.h"
#include "pipe_board/pipe_line_manager.h"

namespace game {
namespace {

constexpr size_t MaxTurretEnds = 5;
constexpr float RefusalRise = 100;

// The piece goes back to the tray here, so a caller has to return at once and leave the tile
// alone.
void Refuse(PipeLine& piece, std::string_view reason) {
    const engine::Vec3 centre = PipeLineManager::instance->DisplayDeploy->Position();
    SpawnManager::Instance()->SpawnTextInfoPosUI(centre + RefusalRise * engine::Up, reason,
                                                 engine::colors::Red);
    piece.CompleteMoveToBottom_EndDrag();
}

/// Sends the piece back to the tray when it costs more than the player has.
bool RefusedForGold(PipeLine& piece) {
    // A bought piece passes whatever the player has, as moving it is free. The exact price is
    // enough: 50 gold buys a piece that costs 50.
    if (piece.isBought || GameDataManager::PlayerMe().Currency.GoldBattle() >= piece.cost) {
        return false;
    }
    Refuse(piece, "Not enough gold!");
    PlaySfx(GameSFX::NOT_ENOGH_MONEY);
    return true;
}

// Charges a piece at most once, because `isBought` stays set. It does not check the balance;
// `RefusedForGold` must have passed before.
void Pay(PipeLine& piece) {
    if (piece.isBought) return;
    GameDataManager::PlayerMe().DecreaseGoldBattle(piece.cost);
    piece.isBought = true;
}

/// The price row that the two merge into; null when they do not merge.
const ConfigPipeCostRecord* MergedRow(const PipeLine& piece, const PipeLine& other) {
    const ConfigPipeCostRecord* row = piece.configPipeCost;
    const ConfigPipeCostRecord* otherRow = other.configPipeCost;
    // Only pieces of the same kind and level merge. One without a price row, such as the Start
    // piece, never does.
    if (!row || !otherRow || row->pipeType != otherRow->pipeType || row->level != otherRow->level) {
        return nullptr;
    }
    const ConfigPipeCost& prices = GameConfigManager::ConfigPipeCost();
    if (!prices.IsCanLevelUp(row->pipeType, row->level)) return nullptr;
    return prices.GetConfigNextLevel(row->pipeType, row->level);
}

// The piece on the tile stays and takes the higher row, while the dropped one is paid for if need
// be and then destroyed. After this call `piece` may be gone, so nothing may use it without asking
// `Exists()`. It leaves the list of ends before it is destroyed.
void Merge(PipeLine& piece, PipeLine& into, const ConfigPipeCostRecord& row) {
    if (RefusedForGold(piece)) return;
    Pay(piece);
    PipeLineManager::instance->ApplyPriceRow(into, row);
    PipeLineManager::instance->RemovePipeEnd(piece);
    engine::DestroyNow(piece.Object());
}

// Tile and piece point at each other, and both links have to change together.
void PutOn(TilePipe& tile, PipeLine& piece) {
    tile.pipe = piece;
    piece.match = tile;
    piece.Object().SetPosition(tile.Position());
    piece.HighlightMatchColor();
}

// The other piece goes to the tile that this one came from, and this one takes the tile under it.
void Swap(PipeLine& piece, PipeLine& other) {
    PutOn(*piece.lastMatch, other);
    PutOn(*piece.match, piece);
}

void TakeEmptyTile(PipeLine& piece) {
    PipeLineManager& board = *PipeLineManager::instance;
    if (RefusedForGold(piece)) return;
    // The limit concerns new turret ends only; a bought one can still move when the board is full.
    // With four on the board a fifth is let in, and with five the next is refused. All refusals
    // come before the tile is touched, so it stays free.
    if (!piece.isBought && piece.type == PipeLineType::End) {
        if (board.PipeEndTurret().size() >= MaxTurretEnds) {
            return Refuse(piece, "You have reached the limit of turret!");
        }
        CountQuestAction(QuestActionId::PLACE_TURRETS);
    }
    piece.match->pipe = piece;
    Pay(piece);
    // Pieces that are no ends, and ends already listed, are ignored there, so this can run at
    // every move.
    board.AddPipeEnd(piece);
}

}  // namespace

void PipeLine::CompleteMoveToBoard() {
    if (!match) return CompleteMoveToBottom_EndDrag();
    PlaySfx(GameSFX::DEPLOY_PIECE);
    // Set before the outcome is known. A refusal sets `OnBottom` again, and `Settle` reads the
    // status afterwards to learn where the piece ended up.
    status = Status::OnBoard;
    Object().SetParent(PipeLineManager::instance->DisplayDeploy);
    // A refresh of the tray may have caught it on its way.
    Object().SetLocalScale(1);

    const engine::Ref<PipeLine> other = match->pipe;
    if (!other || other == this) {
        TakeEmptyTile(*this);
    } else if (const ConfigPipeCostRecord* row = MergedRow(*this, *other)) {
        // Merging is tried before swapping, so two equal pieces that can level up never just
        // change places. A piece not yet bought can merge but not swap, and returns to the tray.
        Merge(*this, *other, *row);
    } else if (isBought) {
        Swap(*this, *other);
    } else {
        CompleteMoveToBottom_EndDrag();
    }
}

}  // namespace game
