/*
 * Times two loads on a full pipe board: the path search alone, and a whole step while thousands of
 * bubbles run. Both start from the same setup, which loads a bare scene, steps until the battle
 * reaches its setup phase and then fills the slots. The search starts from the board's joints on
 * each iteration, while the frame benchmark switches to the Battle state and waits, off the clock,
 * until enough bubbles run before it times one step.
 */
#include <limits>

#include <benchmark/benchmark.h>

#include "battle/flow/game_battle_manager.h"
#include "content/content.h"
#include "content/scenes/battle_core.h"
#include "content/scenes/board_view.h"
#include "content/services.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "pipe_board/pipe_line_manager.h"

namespace {

using namespace engine;
using namespace game;

constexpr float FrameLength = 1.0f / 60;
constexpr int Plenty = 1'000'000;
/// Between the opposite corners of five by five tiles.
constexpr int PathCount = 8512;
/// The height of the flow: the frames in which at least this many bubbles run.
constexpr size_t ManyBubbles = 3000;
constexpr int FramesToWaitForThem = 60 * 120;

// Links piece and tile in both directions, through match and pipe, before the piece is handed to
// AddPipeEnd. The piece takes the start piece's size, whatever its own was.
void Place(PipeLine& piece, TilePipe& tile) {
    PipeLineManager& board = *PipeLineManager::instance;
    piece.Object().SetParent(board.DisplayDeploy, Keep::Local);
    piece.Object().Rect().SetSize(board.pipeStart->Object().Rect().Size());
    piece.Object().SetPosition(tile.Position());
    piece.Object().SetActive(true);
    piece.match = tile;
    tile.pipe = piece;
    board.AddPipeEnd(piece);
}

/// The Start piece and a turret end in opposite corners, and Plus pieces on all other tiles.
PipeLineManager& OpenFullBoard(Runtime& runtime) {
    RegisterContent();
    RegisterScene({"bare_board", [] {
                       AddServices(Player::Scratch);
                       AddBattleCore();
                       AddBoardView();
                   }});
    LoadScene("bare_board");
    while (!GameBattleManager::IsIn(GameBattleManager::BattleState::Setup)) {
        runtime.Step(FrameLength);
    }

    PipeLineManager& board = *PipeLineManager::instance;
    Place(*board.pipeStart, *board.slots.front());
    // With 25 slots this fills 1 to 23; the first and the last are kept for the two ends.
    for (size_t i = 1; i + 1 < board.slots.size(); ++i) {
        Place(*board.GetPipeLine("Plus", 1), *board.slots[i]);
    }
    Place(*board.GetPipeLine("gatling_turret", 1), *board.slots.back());
    return board;
}

/// The search with its tree, as after a change of the board.
void BoardSearch(benchmark::State& state) {
    Runtime runtime({.seed = 1});
    PipeLineManager& board = OpenFullBoard(runtime);
    for (auto _ : state) {
        // Made anew in each iteration, so that no result of an earlier search can be reused.
        BoardPaths paths;
        paths.Refresh(BoardJoints::Of(board));
        benchmark::DoNotOptimize(paths.BuildPathTree());
    }
    // Paths that enter no tile twice number 2 on a board of two by two, 12 on three by three, 184
    // on four by four and 8512 on five by five.
    if (board.CountPaths(*board.pipeEnds.front()) != PathCount) {
        state.SkipWithError("the board is not fully joined");
    }
}
BENCHMARK(BoardSearch)->Name("Board/Search/Full")->Unit(benchmark::kMillisecond);

// Tests before it steps, so a flow that is already high costs no frame. After 7,200 steps, two
// minutes of play, it gives up.
bool StepToHeightOfFlow(Runtime& runtime, const PipeLineManager& board) {
    for (int frame = 0; frame < FramesToWaitForThem; ++frame) {
        if (board.RunningBubbles().size() >= ManyBubbles) return true;
        runtime.Step(FrameLength);
    }
    return false;
}

/// A frame without drawing at the height of the flow.
void BoardFrame(benchmark::State& state) {
    Runtime runtime({.seed = 1});
    PipeLineManager& board = OpenFullBoard(runtime);
    GameBattleManager& battle = *GameBattleManager::Instance();
    battle.ChangeState(GameBattleManager::BattleState::Battle);
    battle.totalSpawnCreeps = std::numeric_limits<int>::max();
    battle.baseHP = Plenty;

    size_t bubbles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!StepToHeightOfFlow(runtime, board)) {
            state.SkipWithError("the flow never rose");
            break;
        }
        bubbles += board.RunningBubbles().size();
        state.ResumeTiming();
        runtime.Step(FrameLength);
    }
    state.counters["bubbles"] = {static_cast<double>(bubbles), benchmark::Counter::kAvgIterations};
    if (FailureCount() > 0) state.SkipWithError("the battle counted failures");
}
BENCHMARK(BoardFrame)->Name("Board/Frame/Full")->Unit(benchmark::kMillisecond);

}  // namespace
