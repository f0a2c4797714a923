/*
 * Leads the board through its phases. The first `SetupGame` builds the grid and places the first
 * pieces, and later ones keep them and only clear away turrets and bubbles; `OnStartBattle` then
 * gives the turret ends new turrets. `slots` and `pipeEnds` are shared by these steps: `BuildGrid`
 * has to fill `slots` before a piece can be placed, and `pipeEnds` tells which pieces may carry a
 * turret.
 */
#include "pipe_board/pipe_line_manager.h"

#include "battle/flow/game_battle_manager.h"
#include "battle/flow/tutorial_hooks.h"
#include "engine/core/random.h"
#include "game_data/player/game_data_manager.h"
#include "pipe_board/ui_setup_pipe.h"

namespace game {

using namespace engine;

namespace {

constexpr float TileScale = 1.05f;
/// How much wider and higher than the tiles their background is.
constexpr int BackgroundMargin = 40;

void AddGridBackground(SceneObject& map, const Sprite* picture, Vec2i gridSize) {
    SceneObject& background = map.AddChild("GridBackground");
    background.Add<RectTransform>().SetSize(gridSize + BackgroundMargin);
    background.Add<Image>(picture);
    background.SetLocalPosition({});
    // Added after the tiles, yet it has to be drawn behind them.
    background.SetAsFirstSibling();
}

}  // namespace

void PipeLineManager::OnCreate() {
    // A second manager gives way to the first and registers nothing.
    if (instance) return Destroy(Ref<SceneObject>(Object()));
    instance = this;
    Supplier<BattleBoard>::Register(*this);
    if (uiBattleSetup) {
        DisplayPipeBottom = uiBattleSetup->listPipe;
    } else {
        LogError("uiBattleSetup is null");
    }
    FillBubblePool();
}

void PipeLineManager::OnUpdate() {
    // Keeps such a second manager from running the clock or reading taps as long as it still
    // exists.
    if (instance != this) return;
    if (GameBattleManager::IsIn(GameBattleManager::BattleState::Battle)) RunAmmoClock();
    if (GameBattleManager::IsIn(GameBattleManager::BattleState::Setup)) DetectTap();
}

GameBattleManager::BattleState PipeLineManager::CurrentBattleState() {
    if (!GameBattleManager::IsInstanceValid()) return GameBattleManager::BattleState::None;
    return GameBattleManager::Instance()->currentBattleState;
}

void PipeLineManager::SetupGame() {
    // The save that follows would miss a piece that is in the player's hand.
    EndDragUnderWay();
    // Done once for each manager, so the pieces that the player has laid stay in place from one
    // setup phase to the next.
    if (!Initialized) {
        BuildGrid();
        PlaceFirstPieces();
        Initialized = true;
    }
    if (uiBattleSetup) uiBattleSetup->LoadListPipe();
    for (const Ref<PipeLine>& end : pipeEnds) {
        // The list can hold references to pieces that have since been destroyed, so each is tested
        // before use.
        if (end) end->DestroyTurret();
    }
    ClearBulletRunning();
    UpdateEndAmmoUI();
    WindAmmoClock();
}

void PipeLineManager::OnStartBattle() {
    EndDragUnderWay();
    if (uiBattleSetup) uiBattleSetup->HideSetup();
    for (const Ref<PipeLine>& end : pipeEnds) {
        if (!end) continue;
        // `SpawnTurret` does nothing while a turret is there, so the old one must go for the new
        // one to have the hero's current tier.
        end->DestroyTurret();
        end->SpawnTurret();
    }
}

void PipeLineManager::ToggleEndAmmoUI(bool shown) {
    for (const Ref<PipeLine>& end : pipeEnds) {
        if (end && end->txtAmmo) end->txtAmmo->Object().SetActive(shown);
    }
}

void PipeLineManager::BuildGrid() {
    const float height = bgPipe->Rect().Size().y;
    LogInfo("Height BG: {}", height);
    // The extra row leaves half a tile free above and below: a height of 800 with 7 rows gives
    // tiles of 100 and a grid of 700.
    TILE_SIZE = RoundToInt(height / static_cast<float>(mapHeight + 1));

    const Vec2i gridSize = Vec2i{mapWidth, mapHeight} * TILE_SIZE;
    // Centres the grid on the map's origin. With 5 columns, 7 rows and tiles of 100, the first
    // centre is (-200, -300) and the last (200, 300).
    const Vec2i firstCentre = TILE_SIZE / 2 - gridSize / 2;
    // Column by column: `GetSlot` works out its index from this order, so the two must change
    // together.
    for (int column = 0; column < mapWidth; ++column) {
        for (int row = 0; row < mapHeight; ++row) {
            SceneObject& object = Instantiate(*pipeSlot, *DisplayMap);
            TilePipe& tile = *object.Get<TilePipe>();
            tile.position = {column, row};
            object.SetLocalScale(TileScale);
            object.SetLocalRotation(NoRotation);
            object.SetLocalPosition({firstCentre + tile.position * TILE_SIZE, 0});
            object.Rect().SetSize(PieceSize());
            slots.push_back(tile);
        }
    }
    AddGridBackground(*DisplayMap, board, gridSize);
}

void PipeLineManager::PlaceFirstPieces() {
    const TutorialHooks* tutorial = TutorialHooks::Find();
    DataPipeBattle& saved = GameDataManager::PlayerMe().Data.KeyBattle.lastbattleData;
    // `saved` is a reference, so this empties the player's stored battle itself and not a copy.
    if (tutorial && tutorial->IsTutBattle) saved = {};
    if (!saved.IsNullOrEmpty()) return LoadData();

    const int column = Random().Range(0, mapWidth);
    const int row = Random().Range(0, mapHeight);
    PlaceStartPiece(tutorial && tutorial->isTut ? *GetSlot(0, 0) : *GetSlot(column, row));
}

void PipeLineManager::PlaceStartPiece(TilePipe& tile) {
    pipeStart = GetPipeLine(MemberName(PipeLineType::Start), 1);
    if (!pipeStart) return;
    SceneObject& object = pipeStart->Object();
    // The tile's local position is reused under `DisplayDeploy`, so the piece meets its tile only
    // as long as that parent and `DisplayMap` are aligned and equally scaled.
    const Vec3 place = tile.Object().LocalPosition();
    const Vec2 size = PieceSize();
    object.SetParent(DisplayDeploy, Keep::Local);
    object.SetLocalScale(1);
    object.SetLocalRotation(NoRotation);
    object.SetLocalPosition(place);
    object.Rect().SetSize(size);
    LogInfo("IN Spawn: {} - Position: ({}, {}, {}) - Size: ({}, {})", object.name, place.x, place.y,
            place.z, size.x, size.y);
    object.SetAsFirstSibling();
    object.SetActive(true);
    tile.pipe = pipeStart;
    pipeStart->match = tile;
}

// With 7 rows, column 2 and row 3 give index 2 * 7 + 3 = 17. Outside the grid, or before it is
// built, the result is an empty reference.
Ref<TilePipe> PipeLineManager::GetSlot(int column, int row) const {
    if (slots.empty() || column < 0 || column >= mapWidth || row < 0 || row >= mapHeight) return {};
    return slots[column * mapHeight + row];
}

void PipeLineManager::AddPipeEnd(Ref<PipeLine> piece) {
    // Refuses duplicates, so an end that is moved about the board is listed once and gets one
    // turret.
    if (!piece || !piece->IsEnd() || std::ranges::count(pipeEnds, piece) > 0) return;
    pipeEnds.push_back(piece);
}

void PipeLineManager::RemovePipeEnd(Ref<PipeLine> piece) {
    // Does nothing for a piece that is not listed, so a merge can call it for any kind.
    std::erase(pipeEnds, piece);
}

std::vector<Ref<PipeLine>> PipeLineManager::PipeEndTurret() const {
    std::vector<Ref<PipeLine>> turretEnds;
    for (const Ref<PipeLine>& end : pipeEnds) {
        // `pipeEnds` holds special ends too, and these do not count towards the turret limit.
        if (end && end->type == PipeLineType::End) turretEnds.push_back(end);
    }
    return turretEnds;
}

}  // namespace game
