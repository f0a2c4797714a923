/*
 * Turns the command line into a Command, lets a Monkey loose on a Driver for the time asked, and
 * reports the outcome. Faults go to standard error with the actions that led to them, and the JSON
 * line goes to standard output, so a script can read that alone. The exit code tells a clean run
 * or a help request, a run with faults or an exception, and bad arguments apart.
 */
#include <csignal>
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/program.h"
#include "engine/platform/signals.h"
#include "monkey/monkey.h"

namespace {

constexpr const char* Name = "monkey";
/// A Sunday evening, so that a long run sees the daily and the weekly resets.
constexpr const char* StartClock = "2026-01-04T20:00:00";

// An empty `dataFolder` asks Play for a temporary folder, and an empty `shots` means no pictures.
// Play dereferences `options.seed`, so it must be set by then.
struct Command {
    game::Options options;
    double hours = 0.1;
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> shots;
    bool trace = false;
};

std::optional<Command> ParseCommand(int argc, const char* const* argv) {
    Command command;
    std::uint64_t seed = 1;
    std::string clock = StartClock;
    CLI::App app(
        "Presses, drags and types at random through the game for a span of game time, on a new\n"
        "player unless a folder is given, and ends with one line of JSON. It exits with 1 when it\n"
        "met a failure, an error in the log, a currency below zero or a screen with no way out.",
        Name);
    app.add_option("--seed", seed, "Seed the monkey and every random generator of the game")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--hours", command.hours, "Game time to play, 0.1 by default")
        ->check(CLI::PositiveNumber);
    app.add_option("--data-dir", command.dataFolder,
                   "The folder for the player's progress; by default a new one, removed after");
    app.add_option("--shots", command.shots,
                   "Write a 540x960 picture of each fault to this folder");
    app.add_flag("--trace", command.trace, "Write every action to standard error");
    app.add_option("--clock", clock, "The local time at the start, 2026-01-04T20:00:00 by default");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 throws Success for requests such as --help; exit prints the text, and the empty
        // result makes main end with success.
        app.exit(request);
        return std::nullopt;
    }
    command.options.seed = seed;
    if (command.shots) command.options.size = engine::Vec2i{540, 960};
    command.options.clock = engine::DateTime::ParseIso(clock);
    if (!command.options.clock) throw CLI::ValidationError("--clock takes a time such as " + clock);
    return command;
}

/// A folder of its own under the system's temporary one.
std::filesystem::path NewFolder(std::uint64_t seed) {
    std::random_device entropy;
    // The random suffix keeps runs with the same seed in separate folders.
    const auto folder =
        std::filesystem::temp_directory_path() / fmt::format("monkey-{}-{:08x}", seed, entropy());
    std::filesystem::create_directories(folder);
    return folder;
}

int Play(Command command) {
    const bool ownFolder = !command.dataFolder;
    command.options.dataFolder = ownFolder ? NewFolder(*command.options.seed) : *command.dataFolder;
    monkey::Tally tally;
    {
        // The driver lives in this block so that it is destroyed before its data folder is removed
        // below.
        playtest::Driver driver(command.options);
        monkey::Monkey monkey(driver, *command.options.seed, command.shots);
        if (command.trace) monkey.Trace();
        // Run takes seconds: the default 0.1 hours becomes 360.
        monkey.Run(command.hours * 3600);
        tally = monkey.Result();
    }
    if (ownFolder) std::filesystem::remove_all(command.options.dataFolder);
    for (const monkey::Fault& fault : tally.faults) {
        fmt::print(stderr, "{}: at {:.0f} s in {}: {}\n", Name, fault.seconds, fault.scene,
                   fault.what);
        for (const std::string& action : fault.lastActions) fmt::print(stderr, "    {}\n", action);
    }
    std::cout << monkey::ToJson(tally).dump() << std::endl;
    return tally.faults.empty() ? game::Success : game::Failure;
}

}  // namespace

int main(int argc, char** argv) {
    engine::CatchQuitSignals();
    // With SIGPIPE ignored, writing to a closed pipe or socket returns an error instead of ending
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        std::optional<Command> command = ParseCommand(argc, argv);
        return command ? Play(std::move(*command)) : game::Success;
    } catch (const CLI::ParseError& error) {
        // ParseError derives from std::exception, so it has to be caught first to get its own exit
        // code.
        fmt::print(stderr, "{}: {}\n", Name, error.what());
        return game::BadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", Name, error.what());
        return game::Failure;
    }
}
