#include "engine/core/log.h"

#include <atomic>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine {
namespace {

/// A full file is set aside once, so the log never takes more than twice this.
constexpr std::size_t MaxFileBytes = 1 << 20;
constexpr std::size_t MaxMessageBytes = 8 << 10;

struct LogState {
    /// Recursive, so that a listener may log.
    std::recursive_mutex mutex;
    spdlog::logger logger{"game"};
    std::function<void(LogLevel, std::string_view)> listener;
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

}  // namespace

void Log(LogLevel level, std::string_view text) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.logger.log(SinkLevel(level), "{}", text.substr(0, MaxMessageBytes));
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
        if (!options.file.empty()) sinks.push_back(BeginFile(options.file));
    } catch (const spdlog::spdlog_ex& error) {
        LogWarning("The log file cannot be written: {}", error.what());
    }
    state.logger.set_pattern("%H:%M:%S.%e [%l] %v");
    // The last lines before a crash are the ones that matter.
    state.logger.flush_on(spdlog::level::info);
}

void CloseLog() {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.logger.sinks().clear();
    state.listener = nullptr;
}

}  // namespace engine
