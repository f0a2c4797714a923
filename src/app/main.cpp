/*
 * Plays the game in a window, with errors left to `RunProgram`.
 */
#include "app/game.h"
#include "app/program.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/window.h"

namespace {

void Play(const game::Options& options) {
    game::Game game(options, {.audio = {.output = true}});
    // Made before the first scene, which needs the screen's size, and destroyed before the game.
    engine::Window window("Brassline", options.size);
    game.OpenFirstScene();
    engine::RunMainLoop(game.runtime, window, game.input);
}

}  // namespace

int main(int argc, char** argv) {
    const game::Program program{"brassline", "Lay pipes, feed the turrets, hold off the zombies."};
    return game::RunProgram(program, argc, argv, Play);
}
