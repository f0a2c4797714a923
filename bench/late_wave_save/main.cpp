// Writes the save of the benchmark's late wave into a data folder, so that the real window can be
// started in that wave: `build/brassline --data-dir DIR --scene scene_battle`.
#include <cstdio>
#include <exception>

#include "content/content.h"
#include "engine/runtime.h"
#include "game_data/player/game_data_manager.h"
#include "late_wave_player.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: late_wave_save DATA_FOLDER\n", stderr);
        return 2;
    }
    try {
        engine::Runtime runtime({.seed = 1, .dataFolder = argv[1]});
        game::RegisterContent();
        game::ClientDataPlayer& player = game::GameDataManager::PlayerMe();
        player = late_wave::PlayerAtLateWave();
        player.SaveData();
        if (!runtime.Flush()) {
            std::fprintf(stderr, "Cannot write the save in %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
