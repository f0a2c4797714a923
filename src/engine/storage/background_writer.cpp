/*
 * Writes the newest submitted contents to one file from a background thread. `Submit` leaves them
 * in `unwritten`, and `Run` takes them out and writes them with the mutex released, so callers can
 * submit meanwhile. `writing`, `urgent` and `stopping` share that mutex and one condition
 * variable, which is why every change wakes all waiters.
 */
#include "engine/storage/background_writer.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"

namespace engine {

BackgroundWriter::BackgroundWriter(std::filesystem::path path, FileOperations& files)
    : path(std::move(path)), files(files), thread([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    if (!Finish()) LogError("The latest changes to {} are lost", path.string());
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void BackgroundWriter::Submit(Contents contents) {
    {
        const std::lock_guard lock(mutex);
        // The swap hands the replaced contents to the parameter, so what they captured is freed
        // after the lock is released.
        unwritten.swap(contents);
    }
    changed.notify_all();
}

bool BackgroundWriter::Finish() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !writing; });
    if (!unwritten) return true;
    // Cuts short the pause after a failed write. `Run` clears it and sets `writing` under one
    // lock, so the wait below cannot end before the attempt has.
    urgent = true;
    changed.notify_all();
    changed.wait(lock, [this] { return !urgent && !writing; });
    return !unwritten;
}

void BackgroundWriter::Cancel() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !writing; });
    unwritten = nullptr;
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return unwritten || stopping; });
        if (stopping) return;
        Contents contents = std::exchange(unwritten, nullptr);
        urgent = false;
        writing = true;
        lock.unlock();
        if (TryWrite(contents)) contents = nullptr;
        lock.lock();
        writing = false;
        changed.notify_all();
        if (!contents) continue;
        // Failed contents go back only if nothing newer came during the write. The lock is still
        // held, so `Finish` sees them as unwritten.
        if (!unwritten) unwritten = std::move(contents);
        changed.wait_for(lock, RetryDelay, [this] { return urgent || stopping; });
    }
}

bool BackgroundWriter::TryWrite(const Contents& contents) {
    try {
        if (const auto error = WriteFileAtomically(path, contents(), files)) {
            throw std::system_error(error);
        }
    } catch (const std::exception& error) {
        // A full disk would otherwise add a line to the log every second.
        if (std::exchange(lastError, error.what()) != error.what()) {
            LogError("Cannot write {}: {}. The old file is kept.", path.string(), lastError);
        }
        return false;
    }
    if (!std::exchange(lastError, {}).empty()) LogInfo("{} is written again", path.string());
    return true;
}

}  // namespace engine
