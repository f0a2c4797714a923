#include <benchmark/benchmark.h>

#include "engine/runtime.h"
#include "engine/storage/storage.h"
#include "support/late_game_player.h"
#include "support/temp_folder.h"

namespace {

/// What one save costs the calling thread, if each is handed to the writer as at a frame's end.
void Save(benchmark::State& state) {
    const test::TempFolder folder;
    engine::Runtime runtime({.seed = 1, .dataFolder = folder.Path()});
    const game::ClientDataPlayer player = test::LateGamePlayer();
    for (auto _ : state) {
        player.SaveData();
        engine::Saves().Flush();
    }
}
BENCHMARK(Save)->Name("Data/Save")->Unit(benchmark::kMillisecond);

}  // namespace
