#include "engine/core/log.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine {
namespace {

/// A full file is set aside once, so the log never takes more than twice this.
constexpr std::size_t MaxFileBytes = 1 << 20;
constexpr std::size_t MaxMessageBytes = 8 << 10;

using Clock = std::chrono::steady_clock;
/// A file that cannot be written (a full disk) is left alone this long before it is tried again,
/// twice as long after each failed try, up to the longest.
constexpr Clock::duration FirstRetry = std::chrono::seconds(1);
constexpr Clock::duration LongestRetry = std::chrono::minutes(5);

struct LogState {
    /// Recursive, so that a listener may log.
    std::recursive_mutex mutex;
    spdlog::logger logger{"game"};
    std::function<void(LogLevel, std::string_view)> listener;
    spdlog::sink_ptr file;
    /// What went wrong in the last write, as the logger told it.
    std::string fileError;
    /// While the file cannot be written: when it is next tried, and the wait after that.
    std::optional<Clock::time_point> fileRetry;
    Clock::duration fileWait = FirstRetry;
};

std::atomic<int> failures = 0;

/// Never destroyed: the destructors of other statics may still log.
LogState& State() {
    static LogState* const state = new LogState;
    return *state;
}

spdlog::level::level_enum SinkLevel(LogLevel level) {
    if (level == LogLevel::Info) return spdlog::level::info;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

spdlog::sink_ptr BeginFile(const std::filesystem::path& file) {
    using Sink = spdlog::sinks::rotating_file_sink_st;
    std::error_code absent;
    std::filesystem::remove(file, absent);
    std::filesystem::remove(Sink::calc_filename(file.string(), 1), absent);
    return std::make_shared<Sink>(file.string(), MaxFileBytes, 1);
}

/// Says once that the file cannot be written, and then only tries it now and then, so that a full
/// disk gives one message rather than one at every line.
void NoteFileOutcome(LogState& state, bool tried) {
    const Clock::time_point now = Clock::now();
    if (!state.fileError.empty()) {
        const std::string error = std::exchange(state.fileError, {});
        if (!state.fileRetry) {
            const std::string message = fmt::format(
                "Cannot write the log: {}. The game goes on, and tries the log again now and then.",
                error);
            std::fprintf(stderr, "%s\n", message.c_str());
            if (state.listener) state.listener(LogLevel::Warning, message);
            state.fileWait = FirstRetry;
        } else if (tried) {
            state.fileWait = std::min(2 * state.fileWait, LongestRetry);
        } else {
            return;  // What the file still holds from before failed again.
        }
        state.file->set_level(spdlog::level::off);
        state.fileRetry = now + state.fileWait;
    } else if (tried) {
        state.fileRetry.reset();
        state.logger.info("The log is written again");
    }
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    const bool tryFile = state.file && state.fileRetry && Clock::now() >= *state.fileRetry;
    if (tryFile) state.file->set_level(spdlog::level::trace);
    state.fileError.clear();
    state.logger.log(SinkLevel(level), "{}", text.substr(0, MaxMessageBytes));
    if (state.file) NoteFileOutcome(state, tryFile);
    if (state.listener) state.listener(level, text);
}

void CountFailure() {
    ++failures;
}

int FailureCount() {
    return failures;
}

void OpenLog(LogOptions options) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    CloseLog();
    failures = 0;
    state.listener = std::move(options.listener);
    auto& sinks = state.logger.sinks();
    if (options.verbose) sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
    try {
        if (!options.file.empty()) {
            state.file = BeginFile(options.file);
            sinks.push_back(state.file);
        }
    } catch (const spdlog::spdlog_ex& error) {
        LogWarning("The log file cannot be written: {}", error.what());
    }
    // Noted here and dealt with once the line is through, rather than told at every failed line.
    state.logger.set_error_handler([](const std::string& error) { State().fileError = error; });
    state.logger.set_pattern("%H:%M:%S.%e [%l] %v");
    // The last lines before a crash are the ones that matter.
    state.logger.flush_on(spdlog::level::info);
}

void CloseLog() {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.logger.sinks().clear();
    state.file = nullptr;
    state.fileError.clear();
    state.fileRetry.reset();
    state.listener = nullptr;
}

}  // namespace engine
