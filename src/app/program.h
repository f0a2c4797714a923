#pragma once

#include <functional>

#include "app/options.h"

namespace game {

enum ExitStatus { Success = 0, Failure = 1, BadUsage = 2, NoDisplay = 3 };

/// The frame of a `main`: reads the command line, makes SIGTERM and SIGINT ask to quit, and calls
/// `run`. Whatever goes wrong becomes one line on the terminal and an exit status.
ExitStatus RunProgram(const Program& program, int argc, const char* const* argv,
                      const std::function<void(const Options&)>& run);

}  // namespace game
