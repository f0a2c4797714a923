#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/math.h"

namespace game {

/// How to start the game: what its command line says.
struct Options {
    /// When empty, the platform's preference path.
    std::filesystem::path dataFolder;
    /// When empty, the login scene.
    std::string scene;
    /// In pixels.
    std::optional<engine::Vec2i> size;
    std::optional<std::uint64_t> seed;
    /// The local time at which a stepped wall clock starts.
    std::optional<engine::DateTime> clock;
    bool verbose = false;
};

/// A program that runs the game.
struct Program {
    std::string name;
    std::string description;
    bool takesClock = false;
};

/// The command line asks for something that does not exist. The message is one line.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Empty when it has answered `--help` or `--version`. Throws `UsageError`.
std::optional<Options> ParseOptions(const Program& program, int argc, const char* const* argv);

}  // namespace game
