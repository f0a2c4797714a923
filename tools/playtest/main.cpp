/*
 * Reads commands from standard input and writes one answer line for each, all against a single
 * driver that lives until the input ends.
 */
#include <iostream>

#include "app/program.h"
#include "engine/platform/signals.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace {

void AnswerCommands(const game::Options& options) {
    playtest::Driver driver(options);
    std::string line;
    // A request to quit or a broken output also ends the loop, before another line is read.
    while (!engine::QuitRequested() && std::cout && std::getline(std::cin, line)) {
        // `endl` flushes, so a caller that waits for each answer gets it at once.
        std::cout << playtest::Answer(driver, line) << std::endl;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const game::Program program{
        .name = "playtest",
        .description =
            "Plays the game without a window. Reads one command per line, and answers in JSON:\n"
            "  step SECONDS, down X Y, move X Y, up, key NAME, type TEXT, ui, state, log, shot "
            "FILE",
        .takesClock = true,
    };
    return game::RunProgram(program, argc, argv, AnswerCommands);
}
