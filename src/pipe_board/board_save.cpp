// How the board writes itself into the player's record, and comes back from it.

#include "battle/flow/game_battle_manager.h"
#include "engine/core/random.h"
#include "game_data/player/game_data_manager.h"
#include "pipe_board/board_ports.h"
#include "pipe_board/pipe_line_manager.h"
#include "pipe_board/ui_setup_pipe.h"

namespace game {

using namespace engine;

namespace {

using PipeData = DataPipeBattle::PipeData;

ClientDataPlayer& Player() {
    return GameDataManager::PlayerMe();
}

// For a piece on the board, the place is its tile's grid position. For an offer in the tray it is
// the object's own position, which RestoreTray does not read.
PipeData EntryFor(const PipeLine& piece, Vec2 place) {
    // A piece may still be turning when the battle starts, and must not come back askew.
    return {place, {0, 0, piece.QuarterTurn()}, piece.KindName(), piece.level()};
}

void RestoreProgress(const KeyBattle& saved) {
    Player().Currency.SetGoldBattle(saved.lastbattleData.currentGold);
    Player().Statistic.LevelMap = saved.lastbattleData.chapter;
    Player().Statistic.Wave = saved.lastbattleData.wave;
    // The base's health is set before the HUD is told to refresh its text. Each of the two is
    // skipped when it is not there.
    if (const auto battle = GameBattleManager::Instance()) battle->baseHP = saved.lastHP;
    if (BoardHud* hud = Supplier<BoardHud>::Instance()) hud->SetHPText();
}

// Only the kind and level of an offer are used. GetPipeLine hands its pieces over inactive, so
// each is switched on here; an entry that yields no piece is dropped and the rest still come back.
void RestoreTray(PipeLineManager& board, const std::vector<PipeData>& entries) {
    std::vector<Ref<PipeLine>> offers;
    for (const PipeData& entry : entries) {
        const Ref<PipeLine> piece = board.GetPipeLine(entry.type, entry.level);
        if (!piece) continue;
        piece->Object().SetActive(true);
        offers.push_back(piece);
    }
    board.uiBattleSetup->AddListPipe(std::move(offers));
}

/// Null, with an error in the log, when the entry has no tile to stand on.
TilePipe* FreeTileFor(const PipeLineManager& board, const PipeData& entry) {
    // Rounding finds the nearest tile, and the comparison then insists on an exact hit. A saved
    // (2.4, 3) finds the tile at (2, 3) but is refused as off the grid, not moved onto it.
    const Ref<TilePipe> tile = board.GetSlot(RoundToInt(entry.pos.x), RoundToInt(entry.pos.y));
    const bool onGrid = tile && Vec2(tile->position) == entry.pos;
    if (onGrid && !tile->pipe) return tile.Get();
    LogError("Skipped the saved {} at ({}, {}): {}", entry.type, entry.pos.x, entry.pos.y,
             onGrid ? "its tile is taken" : "it is off the grid");
    return nullptr;
}

void DestroyPiece(PipeLine& piece) {
    // The turret is reached through the piece, so it has to go first.
    piece.DestroyTurret();
    DestroyNow(Ref<SceneObject>(piece.Object()));
}

}  // namespace

void PipeLineManager::SaveData() {
    DataPipeBattle saved;
    saved.chapter = Player().Statistic.LevelMap;
    saved.wave = Player().Statistic.Wave;
    saved.currentGold = Player().Currency.GoldBattle();
    for (const Ref<PipeLine>& piece : DisplayDeploy->GetAllInChildren<PipeLine>()) {
        // Only pieces that are matched to a tile are written, since the tile's position is what
        // RestorePiece needs to put them back.
        if (piece->match) saved.pipeSetupData.push_back(EntryFor(*piece, piece->match->position));
    }
    if (uiBattleSetup) {
        for (const Ref<PipeLine>& offer : uiBattleSetup->pipeLines) {
            if (offer) saved.pipeOnCreate.push_back(EntryFor(*offer, offer->Position()));
        }
    }

    KeyBattle& record = Player().Data.KeyBattle;
    record.lastbattleData = std::move(saved);
    // Without a battle manager, the health from the previous save stays in the record.
    if (const auto battle = GameBattleManager::Instance()) record.lastHP = battle->baseHP;
    Player().SaveData();
}

// Empties the saved board and its progress, but leaves lastHP as it was. The record is written out
// at once.
void PipeLineManager::ClearDataSaveBattle() {
    Player().Data.KeyBattle.lastbattleData = {};
    Player().SaveData();
}

void PipeLineManager::LoadData() {
    // This is a copy, so nothing that happens to the player's record during the restore can change
    // the entries being walked.
    const KeyBattle record = Player().Data.KeyBattle;
    const DataPipeBattle& saved = record.lastbattleData;
    if (saved.IsNullOrEmpty()) return;

    RestoreProgress(record);
    // The order matters from here on. The old board must be gone before the saved pieces claim
    // their tiles, and a missing Start can only be noticed, and given a free tile, once they all
    // stand.
    ClearBoard();
    for (const PipeData& entry : saved.pipeSetupData) RestorePiece(entry);
    if (!pipeStart) ReplaceMissingStartPiece();
    if (uiBattleSetup) RestoreTray(*this, saved.pipeOnCreate);

    // Connections are worked out only when there is a Start and at least one end. The ammunition
    // labels below are updated in either case.
    if (pipeStart && !pipeEnds.empty()) {
        for (const Ref<TilePipe>& tile : slots) {
            if (tile->pipe) tile->pipe->HighlightMatchColor();
        }
        CheckConnect();
    }
    UpdateEndAmmoUI();
}

void PipeLineManager::ClearBoard() {
    for (const Ref<PipeLine>& piece : DisplayDeploy->GetAllInChildren<PipeLine>()) {
        DestroyPiece(*piece);
    }
    if (uiBattleSetup) uiBattleSetup->ClearListPipe();
    // Tiles, Start and ends must all be forgotten along with the objects. A Start left over here
    // would make RestorePiece refuse the saved one, and a tile still holding a piece would count
    // as taken.
    for (const Ref<TilePipe>& tile : slots) tile->pipe = nullptr;
    pipeStart = nullptr;
    pipeEnds.clear();
}

void PipeLineManager::RestorePiece(const PipeData& entry) {
    // The first saved Start wins; later ones are logged and skipped before a tile is looked up.
    if (pipeStart && entry.type == pipeStart->KindName()) {
        return LogError("Skipped a second saved Start at ({}, {})", entry.pos.x, entry.pos.y);
    }
    TilePipe* tile = FreeTileFor(*this, entry);
    // The tile is settled before the piece is made, so a refused entry leaves no stray object in
    // the scene.
    const Ref<PipeLine> piece = tile ? GetPipeLine(entry.type, entry.level) : nullptr;
    if (!piece) return;

    SceneObject& object = piece->Object();
    object.SetParent(DisplayDeploy, Keep::Local);
    object.SetLocalScale(1);
    object.SetPosition(tile->Position());
    object.SetEulerAngles(entry.rot);
    object.Rect().SetSize(Vec2(TILE_SIZE));
    piece->isBought = true;
    piece->status = PipeLine::Status::OnBoard;
    // Tile and piece must point at each other: SaveData goes by the piece's match, while
    // FreeTileFor and the path search go by the tile's pipe.
    piece->match = tile;
    tile->pipe = piece;
    // The piece is shown only now that parent, position, turn and size are all set.
    object.SetActive(true);

    if (piece->type == PipeLineType::Start) pipeStart = piece;
    AddPipeEnd(piece);
}

// Chooses a random free tile for a new Start. It needs a board with at least one tile; when all
// are taken, the piece on the first one is given up.
void PipeLineManager::ReplaceMissingStartPiece() {
    LogError("The saved board has no Start piece");
    std::vector<Ref<TilePipe>> freeTiles = slots;
    std::erase_if(freeTiles, [](const Ref<TilePipe>& tile) { return tile->pipe.Get(); });
    if (freeTiles.empty()) {
        // Nothing would ever flow without one, so a piece makes room.
        RemovePipeEnd(slots.front()->pipe);
        DestroyPiece(*slots.front()->pipe);
        freeTiles.push_back(slots.front());
    }
    PlaceStartPiece(*freeTiles[Random().Range(0, static_cast<int>(freeTiles.size()))]);
}

}  // namespace game
