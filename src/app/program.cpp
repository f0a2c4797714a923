/*
 * Sets up the process, reads the options and calls `run`, in that order, and maps each kind of
 * exception to its exit status.
 */
#include "app/program.h"

#include <csignal>
#include <cstdio>

#include <fmt/core.h>

#include "engine/core/large_pages.h"
#include "engine/platform/signals.h"
#include "engine/platform/window.h"

namespace game {

ExitStatus RunProgram(const Program& program, int argc, const char* const* argv,
                      const std::function<void(const Options&)>& run) {
    const auto complain = [&](const std::exception& error, ExitStatus status) {
        std::fputs(fmt::format("{}: {}\n", program.name, error.what()).c_str(), stderr);
        return status;
    };

    engine::StartOnLargePages(argv);
    engine::CatchQuitSignals();
    // A reader that goes away must not end the game before its stores are flushed.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        // Empty options mean that `--help` or `--version` was answered, which is a success without
        // a run.
        if (const std::optional<Options> options = ParseOptions(program, argc, argv)) run(*options);
        return Success;
    } catch (const UsageError& error) {
        return complain(error, BadUsage);
    } catch (const engine::NoDisplayError& error) {
        return complain(error, NoDisplay);
    } catch (const std::exception& error) {
        // Must stay last: the errors above are also `std::exception`s and would lose their own
        // statuses here.
        return complain(error, Failure);
    }
}

}  // namespace game
