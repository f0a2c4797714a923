#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "battle/flow/game_battle_manager.h"
#include "battle/flow/spawn_manager.h"
#include "content/content.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "foundation/scenes/scene_name.h"
#include "game_data/player/game_data_manager.h"
#include "late_wave_player.h"
#include "pipe_board/pipe_line_manager.h"
#include "pipe_board/ui_setup_pipe.h"

namespace {

using namespace engine;
using namespace game;

constexpr float FrameLength = 1.0f / 60;
/// From the board's curtain to the setup phase.
constexpr float OpeningSeconds = 3;
/// From FIGHT until the spawns have filled the lane.
constexpr float FightSeconds = 15;
/// The frames before the timed ones are drawn too, so that nothing is drawn for the first time.
constexpr int DrawnWarmUpFrames = 30;
constexpr int TimedFrames = 300;

double ProcessSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return time.tv_sec + time.tv_nsec * 1e-9;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

int LiveZombies() {
    return static_cast<int>(
        std::ranges::count_if(SpawnManager::GetActiveCreepList(),
                              [](const Ref<Unit>& zombie) { return zombie->IsLive(); }));
}

void Frames(Runtime& runtime, float seconds) {
    for (float time = 0; time < seconds; time += FrameLength) runtime.Step(FrameLength);
}

/// Whole frames of the busiest stretch of a late wave in the real battle scene at 540 x 960, as the
/// window runs them: the step and the drawing. "step" is the wall time of the step alone. As the
/// rasteriser's threads share the machine with others, "work" adds up their time and the caller's.
/// "peak" is the process's most resident memory so far.
void LateWave(benchmark::State& state) {
    Runtime runtime({.seed = 1});
    Screen::Resize({540, 960});
    const HeadlessContext context;
    Graphics graphics;
    RegisterContent();
    ClientDataPlayer& player = GameDataManager::PlayerMe();
    player = late_wave::PlayerAtLateWave();
    player.SaveData();

    LoadScene(SceneName::Battle);
    Frames(runtime, OpeningSeconds);
    GameBattleManager& battle = *GameBattleManager::Instance();
    if (!GameBattleManager::IsIn(GameBattleManager::BattleState::Setup)) {
        return state.SkipWithError("the battle did not reach its setup phase");
    }
    PipeLineManager::instance->uiBattleSetup->StartGame();
    // The timed stretch must stay a fight, whatever reaches the base.
    battle.baseHP = std::numeric_limits<int>::max() / 2;
    Frames(runtime, FightSeconds);
    for (int frame = 0; frame < DrawnWarmUpFrames; ++frame) {
        runtime.Step(FrameLength);
        graphics.Draw();
    }

    const int zombiesBefore = LiveZombies();
    double work = 0;
    std::chrono::steady_clock::duration stepping{};
    for (auto _ : state) {
        const double start = ProcessSeconds();
        const auto began = std::chrono::steady_clock::now();
        runtime.Step(FrameLength);
        stepping += std::chrono::steady_clock::now() - began;
        graphics.Draw();
        work += ProcessSeconds() - start;
    }
    const auto average = [](double ms) {
        return benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
    };
    state.counters["work_ms"] = average(work * 1e3);
    state.counters["step_ms"] =
        average(std::chrono::duration<double, std::milli>(stepping).count());
    state.counters["peak_MB"] = PeakResidentMegabytes();
    state.counters["zombies"] = (zombiesBefore + LiveZombies()) / 2.0;
    state.counters["objects"] = ObjectCount();
    state.counters["calls"] = graphics.Statistics().drawCalls;
    state.counters["triangles"] = graphics.Statistics().triangles;
    if (!GameBattleManager::IsIn(GameBattleManager::BattleState::Battle)) {
        state.SkipWithError("the wave was over before the timed frames ended");
    }
    if (FailureCount() > 0) state.SkipWithError("the battle counted failures");
}
BENCHMARK(LateWave)
    ->Name("Game/LateWave")
    ->Iterations(TimedFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
