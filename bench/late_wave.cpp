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
#include "pipe_board/pipe_line_manager.h"
#include "pipe_board/ui_setup_pipe.h"

namespace {

using namespace engine;
using namespace game;

constexpr float FrameLength = 1.0f / 60;
/// The last wave of the last chapter: a boss and 45 zombies of four kinds within half a minute.
constexpr int Chapter = 20;
constexpr int Wave = 10;
/// From the board's curtain to the setup phase.
constexpr float OpeningSeconds = 3;
/// From FIGHT until the spawns have filled the lane.
constexpr float FightSeconds = 15;
/// The frames before the timed ones are drawn too, so that nothing is drawn for the first time.
constexpr int DrawnWarmUpFrames = 30;
constexpr int TimedFrames = 300;

/// How far the bot brings a player in eighteen chapters: its turrets' levels, its skills and its
/// special pieces, as `build/autoplay --seed 1 --chapters 18` leaves them.
ClientDataPlayer BotAfterEighteenChapters() {
    ClientDataPlayer player;
    player.PlayerId = "B0B018";
    player.Profile = {"Bot", "swordman"};
    player.Statistic.LevelMap = Chapter;
    player.Statistic.Wave = Wave;
    player.Currency.SetSkillPoint(16);
    const std::vector<std::pair<std::string, int>> levels = {
        {"gatling_turret", 12}, {"canon_turret", 12},  {"laser_turret", 7},  {"flame_turret", 8},
        {"tesla_turret", 7},    {"missile_turret", 7}, {"sniper_turret", 1}, {"shotgun_turret", 11},
        {"End_rocket", 4},      {"End_mine", 6},       {"End_car", 11},      {"End_fire", 4},
        {"End_wall", 2}};
    for (auto* entries : {&player.Inventory.listHeroes, &player.Inventory.listItems}) {
        for (ItemInventoryData& entry : *entries) {
            const auto level =
                std::ranges::find(levels, entry.itemId, &std::pair<std::string, int>::first);
            if (level != levels.end()) ItemHero::SetLevel(entry, level->second);
        }
    }
    PlayerData& data = player.Data;
    data.KeyTutorial = {true, true};
    for (int node = 1; node <= 56; ++node) data.KeySkillTree.skillInventory[node] = true;
    data.KeySkillTree.totalSkillPoints = {{"atk", 28}, {"hp", 390}, {"income", 13}};
    data.KeySkillTree.unlockedItems = {"End_buff_speed", "End_car",    "End_fire",
                                       "End_freeze",     "End_mine",   "End_plane",
                                       "End_poison",     "End_rocket", "End_wall"};
    for (const char* zombie : {"zombie_boss", "zombie_drinker", "zombie_fat", "zombie_fat_boss",
                               "zombie_mask", "zombie_medic", "zombie_monster", "zombie_rat",
                               "zombie_soldier", "zombie_soldier_boss", "zombie_walker"}) {
        data.KeyActivity.notifiedZombies.insert(zombie);
    }
    return player;
}

/// A full board, saved in the setup phase of the wave: the Start piece in the middle with four
/// crosses of the third level around it, which feed five turrets and three special pieces, and
/// spare pipes on the other tiles.
DataPipeBattle FullBoard() {
    DataPipeBattle board{.chapter = Chapter, .wave = Wave, .currentGold = 25};
    const auto put = [&](const char* type, int column, int row, int level = 1) {
        board.pipeSetupData.push_back(
            {{static_cast<float>(column), static_cast<float>(row)}, {0, 0, 0}, type, level});
    };
    put("Start", 2, 2);
    for (const auto& [column, row] : {std::pair{1, 2}, {3, 2}, {2, 1}, {2, 3}}) {
        put("Plus", column, row, 3);
    }
    put("gatling_turret", 0, 2);
    put("canon_turret", 4, 2);
    put("flame_turret", 2, 0);
    put("tesla_turret", 2, 4);
    put("shotgun_turret", 1, 1);
    put("End_rocket", 3, 3);
    put("End_car", 1, 3);
    put("End_mine", 3, 1);
    for (const auto& [column, row] : {std::pair{0, 0},
                                      {1, 0},
                                      {3, 0},
                                      {4, 0},
                                      {0, 1},
                                      {4, 1},
                                      {0, 3},
                                      {4, 3},
                                      {0, 4},
                                      {1, 4},
                                      {3, 4},
                                      {4, 4}}) {
        put("L", column, row, 2);
    }
    return board;
}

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
    player = BotAfterEighteenChapters();
    player.Data.KeyBattle = {{}, FullBoard(), 10};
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
