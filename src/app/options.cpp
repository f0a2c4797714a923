/*
 * Turns the command line into `Options`. Options with a value go through `AddValue`, which takes
 * the raw text from CLI11, hands it to a parser that returns nothing for bad input, and then
 * throws an error naming the option and the form it expects. CLI11's own parse errors are rethrown
 * as `UsageError`, so a caller meets the same type for both.
 */
#include "app/options.h"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/text.h"

namespace game {
namespace {

constexpr int MaxWindowSide = 8192;

std::optional<engine::Vec2i> ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = engine::Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that does not parse becomes 0, below the least side of 1, so the range check refuses
    // it too.
    const engine::Vec2i size{engine::ParseInt(sides[0]).value_or(0),
                             engine::ParseInt(sides[1]).value_or(0)};
    // Clamping leaves the size alone only when both sides are in range: 9000x960 becomes 8192x960,
    // which differs and is refused.
    if (size != glm::clamp(size, 1, MaxWindowSide)) return std::nullopt;
    return size;
}

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    // The number must fill the whole text: "12a" stops before the end. An empty text, a minus sign
    // or a number beyond 64 bits sets the error.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return seed;
}

/// An empty value is a slip, such as an unset variable: it must not select the player's own folder.
std::optional<std::string> ParseName(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return std::string(text);
}

/// Adds an option whose value `parse` reads into `field`, or refuses as not being `expected`.
template <class Field, class Parse>
CLI::Option* AddValue(CLI::App& app, const std::string& name, Field& field, Parse parse,
                      const std::string& expected) {
    // The callback runs during parsing, after this function has returned. It copies the name, the
    // parser and the expected form, but refers to the field, so the `Options` must stay in place
    // until then.
    return app.add_option_function<std::string>(name, [=, &field](const std::string& text) {
        const auto value = parse(text);
        if (!value) throw UsageError(fmt::format("{} takes {}, not \"{}\"", name, expected, text));
        field = *value;
    });
}

void Describe(CLI::App& app, const Program& program, Options& options) {
    app.set_version_flag("--version", program.name + " " BRASSLINE_VERSION);
    AddValue(app, "--data-dir", options.dataFolder, ParseName, "a folder")
        ->type_name("DIR")
        ->description("The folder for the player's progress, settings and log");
    AddValue(app, "--scene", options.scene, ParseName, "the name of a scene")
        ->type_name("NAME")
        ->description("Start in this scene");
    AddValue(app, "--size", options.size, ParseSize,
             fmt::format("a size such as 540x960, of at most {} a side", MaxWindowSide))
        ->type_name("WxH")
        ->description("The window's size in pixels");
    AddValue(app, "--seed", options.seed, ParseSeed, "a whole number from 0")
        ->type_name("N")
        ->description("Seed every random generator");
    // For a program that takes no clock the option is never added, and the command line refuses it
    // as unknown.
    if (program.takesClock) {
        AddValue(app, "--clock", options.clock, engine::DateTime::ParseIso,
                 "a time such as 2026-01-05T10:00:00")
            ->type_name("TIME")
            ->description("The local time at the start; it advances with the frames");
    }
    app.add_flag("--verbose", options.verbose, "Copy the log to the terminal");
}

}  // namespace

std::optional<Options> ParseOptions(const Program& program, int argc, const char* const* argv) {
    Options options;
    CLI::App app(program.description, program.name);
    Describe(app, program, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // `CLI::Success` derives from `CLI::ParseError`, so its handler must come first, or
        // `--help` would end as a usage error. The call prints the text asked for.
        app.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    return options;
}

}  // namespace game
