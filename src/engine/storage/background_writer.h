#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/storage/file_operations.h"

namespace engine {

/// Keeps one file up to date from a thread of its own. Only the newest contents matter: those that
/// are replaced before their turn are never made. A failed write is logged, leaves the old file,
/// and is tried again.
class BackgroundWriter {
public:
    /// Makes the file's text, on the writer's thread. Throwing fails the write.
    using Contents = std::function<std::string()>;

    BackgroundWriter(std::filesystem::path path, FileOperations& files);
    /// Gives what is unwritten one last try.
    ~BackgroundWriter();

    void Submit(Contents contents);
    /// Tries what is unwritten now and waits for the outcome. True when nothing is left unwritten.
    bool Finish();
    /// Drops what is unwritten. On return the file is left alone until the next `Submit`.
    void Cancel();

private:
    static constexpr std::chrono::seconds RetryDelay{1};

    void Run();
    bool TryWrite(const Contents& contents);

    const std::filesystem::path path;
    FileOperations& files;
    /// Touched by the writer's thread only.
    std::string lastError;

    std::mutex mutex;
    std::condition_variable changed;
    Contents unwritten;
    bool writing = false;
    /// Someone waits for the next attempt.
    bool urgent = false;
    bool stopping = false;
    std::thread thread;
};

}  // namespace engine
