#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// The log, and the count of failures: things that never happen in a sound build, such as a
/// callback that threw or a sprite that is missing. Safe to call from any thread.
namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view text);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Counts a failure whose cause is logged already.
void CountFailure();
/// Failures since the log was opened.
int FailureCount();

/// Logs an error and counts a failure.
template <class... Args>
void ReportFailure(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    CountFailure();
}

struct LogOptions {
    /// Begun anew, and bounded in size. Empty for none.
    std::filesystem::path file;
    /// Copies the log to the terminal.
    bool verbose = false;
    /// Hears every message, one at a time.
    std::function<void(LogLevel, std::string_view)> listener;
};

void OpenLog(LogOptions options);
void CloseLog();

}  // namespace engine
