/*
 * Turns the command line into game options and a goal, lets the bot play towards that goal, and
 * reports the outcome. Parsing yields a command, or none when help or the version was asked for,
 * which counts as success. Standard output carries the bot's lines and the closing JSON, while
 * errors, notices and the shortfall go to standard error with the program's name in front. The
 * exit status tells success, failure and bad usage apart.
 */
#include <charconv>
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/program.h"
#include "autoplay/bot.h"
#include "engine/platform/signals.h"

namespace {

constexpr const char* Name = "autoplay";
/// Pictures at half the screen's units are plenty to see what happened.
constexpr engine::Vec2i ShotSize{540, 960};

// What one run needs: `options` go to the driver, `goal` to the bot and `shots` to the screen.
// `shots` stays empty unless a folder was given.
struct Command {
    game::Options options;
    autoplay::Goal goal;
    std::optional<std::filesystem::path> shots;
};

/// Adds an option whose value `parse` reads into `field`, or refuses as not being `expected`.
template <class Field, class Parse>
CLI::Option* AddValue(CLI::App& app, const std::string& name, Field& field, Parse parse,
                      const std::string& expected) {
    // This runs later, inside `app.parse`, so it holds its own copies of the name, the parser and
    // the wording. `field` is held by reference and must still exist by then.
    return app.add_option_function<std::string>(name, [=, &field](const std::string& text) {
        const auto value = parse(text);
        if (!value) {
            // A `ValidationError` is a `ParseError`, so a refused value reaches the handler in
            // `main` that returns bad usage.
            throw CLI::ValidationError(
                fmt::format("{} takes {}, not \"{}\"", name, expected, text));
        }
        field = *value;
    });
}

/// An empty value is a slip, such as an unset variable: it must not select the player's own folder.
std::optional<std::filesystem::path> ParseFolder(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return std::filesystem::path(text);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text, Number least) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // `from_chars` reports empty text and values too large for the type as errors, and `stop !=
    // end` refuses trailing characters. With `least` at 1, "3" gives 3, while "3x", "0" and ""
    // give nothing.
    if (error != std::errc{} || stop != end || number < least) return std::nullopt;
    return number;
}

/// Empty when it has answered `--help` or `--version`. Throws `CLI::ParseError`.
std::optional<Command> ParseCommand(int argc, const char* const* argv) {
    Command command;
    bool noUpgrades = false;
    CLI::App app(
        "Plays the game without a window, by pointer alone, and ends with one line of JSON:\n"
        "  {\"chaptersWon\": N, \"battles\": N, \"failures\": N, \"mostBattlesOnAChapter\": N,\n"
        "   \"hardestChapter\": N, \"waveSeconds\": [SHORTEST, MEDIAN, LONGEST]}",
        Name);
    app.set_version_flag("--version", std::string(Name) + " " BRASSLINE_VERSION);
    AddValue(app, "--data-dir", command.options.dataFolder, ParseFolder, "a folder")
        ->type_name("DIR")
        ->description("The folder for the player's progress; by default the player's own");
    AddValue(
        app, "--seed", command.options.seed,
        [](std::string_view text) { return ParseNumber<std::uint64_t>(text, 0); },
        "a whole number from 0")
        ->type_name("N")
        ->description("Seed every random generator");
    AddValue(
        app, "--chapters", command.goal.chapter,
        [](std::string_view text) { return ParseNumber<int>(text, 1); }, "a whole number from 1")
        ->type_name("N")
        ->description("Stop once chapter N is won");
    app.add_flag("--no-upgrades", noUpgrades, "Buy no upgrades between battles");
    app.add_flag("--waves", command.goal.waveLines, "Write a line for every wave too");
    AddValue(app, "--shots", command.shots, ParseFolder, "a folder")
        ->type_name("DIR")
        ->description("Write screenshots to this folder");
    try {
        // CLI11 answers `--help` and `--version` by throwing `Success`. That type is a
        // `ParseError` too, so it has to be caught here, or `main` would report bad usage.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return std::nullopt;
    }
    // The flag says no and the goal says yes, so the value is turned round once parsing has set
    // it.
    command.goal.upgrades = !noUpgrades;
    if (command.shots) command.options.size = ShotSize;
    return command;
}

/// 0 when the goal was reached, 1 when it was not.
int Play(const Command& command) {
    // Each object works on the one before it, so the order of these three matters; they are
    // destroyed in reverse.
    playtest::Driver driver(command.options);
    autoplay::Screen screen(driver, command.shots);
    autoplay::Bot bot(screen, command.goal, std::cout);
    int status = game::Success;
    try {
        // Being stuck does not cut the report short: the notices and the tally so far are still
        // written. Another exception passes on to `main`, and then no JSON line appears.
        bot.Run();
    } catch (const autoplay::Stuck& stuck) {
        fmt::print(stderr, "{}: {}\n", Name, stuck.what());
        status = game::Failure;
    }
    for (const std::string& notice : bot.Notices()) fmt::print(stderr, "{}: {}\n", Name, notice);
    // A goal out of reach is not thrown but kept by the bot, so it has to be asked for after the
    // run.
    if (bot.Shortfall()) {
        fmt::print(stderr, "{}: {}\n", Name, *bot.Shortfall());
        status = game::Failure;
    }
    std::cout << autoplay::ToJson(bot.Result()) << std::endl;
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    engine::CatchQuitSignals();
    // A reader that goes away must not end the game before its stores are flushed.
    std::signal(SIGPIPE, SIG_IGN);
    // `ParseError` must be caught before `std::exception`, from which it derives, or bad usage
    // would come out as a plain failure.
    try {
        const std::optional<Command> command = ParseCommand(argc, argv);
        return command ? Play(*command) : game::Success;
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", Name, error.what());
        return game::BadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", Name, error.what());
        return game::Failure;
    }
}
