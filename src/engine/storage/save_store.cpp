/*
 * Keeps the values in a map in memory and submits copies of that map to a background writer.
 * Setters and `Delete` raise `changed`, and `Flush` submits a job only when it is raised. Setting
 * a key replaces its `Value` object instead of editing it, so a submitted copy, which shares those
 * objects, keeps the state of its own flush. In scratch mode the real map waits in `beforeScratch`
 * and nothing is submitted.
 */
#include "engine/storage/save_store.h"

#include <mutex>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/store_file.h"

namespace engine {
namespace {

/// "save.json" gives "save.unreadable-1.json", or the first such name that is free.
std::filesystem::path UnusedNameBeside(const std::filesystem::path& path) {
    for (int number = 1;; ++number) {
        std::filesystem::path name = path;
        name.replace_extension(fmt::format("unreadable-{}{}", number, path.extension().string()));
        // `symlink_status` counts a dangling link as taken, which a plain `exists` would not.
        if (!exists(symlink_status(name))) return name;
    }
}

}  // namespace

/// A value's text, made by whichever thread needs it first.
class SaveStore::Value {
public:
    explicit Value(std::string text) : text(std::move(text)) {}
    explicit Value(Snapshot snapshot) : snapshot(std::move(snapshot)) {}

    const std::string& Text() {
        // `Get` and a write job can ask the same object at once. The second waits, then finds the
        // text ready. The text no longer changes after that, so the returned reference stays good
        // once the lock is gone.
        const std::lock_guard lock(mutex);
        if (snapshot) {
            text = snapshot();
            snapshot = nullptr;
        }
        return text;
    }

private:
    std::mutex mutex;
    Snapshot snapshot;
    std::string text;
};

SaveStore::SaveStore(std::filesystem::path path, FileOperations& files)
    : path(std::move(path)), files(files) {
    if (this->path.empty()) return;
    // Must exist before `Load`: without a writer, `SetAside` would only log an unreadable file and
    // not move it.
    writer = std::make_unique<BackgroundWriter>(this->path, files);
    Load();
}

SaveStore::~SaveStore() {
    Flush();
}

void SaveStore::Load() {
    try {
        for (auto& [key, json] : ReadStoreFile(path)) {
            values.emplace(key, std::make_shared<Value>(std::move(json)));
        }
    } catch (const std::exception& error) {
        SetAside(error.what());
    }
}

bool SaveStore::Has(std::string_view key) const {
    return values.contains(key);
}

std::optional<std::string> SaveStore::Get(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second->Text();
}

void SaveStore::Set(std::string_view key, std::string json) {
    values[std::string(key)] = std::make_shared<Value>(std::move(json));
    changed = true;
}

void SaveStore::SetSnapshot(std::string_view key, Snapshot snapshot) {
    values[std::string(key)] = std::make_shared<Value>(std::move(snapshot));
    changed = true;
}

void SaveStore::Delete(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changed = true;
}

void SaveStore::Flush() {
    // The flag is lowered even when nothing is submitted, as in memory-only or scratch mode.
    if (!std::exchange(changed, false) || !writer || beforeScratch) return;
    // Copies the keys and pointers but no texts. Snapshots that nobody has read yet run inside the
    // job.
    writer->Submit([state = values] {
        StoreMembers members;
        for (const auto& [key, value] : state) members.emplace(key, value->Text());
        return FormatStoreFile(members);
    });
}

bool SaveStore::FlushAndWait() {
    Flush();
    // With no writer, an empty path means memory only, which counts as success. A path without a
    // writer means that `SetAside` gave up on the file, so the changes are not on disk.
    return writer ? writer->Finish() : path.empty();
}

void SaveStore::SetAside(std::string_view reason) {
    values.clear();
    changed = false;
    // During scratch only the copy is emptied; the real values and their file stay.
    if (!writer || beforeScratch) {
        LogError("Cannot read the saved data: {}", reason);
        return;
    }
    writer->Cancel();
    try {
        if (!exists(symlink_status(path))) {
            LogError("Cannot read the data meant for {}: {}", path.string(), reason);
            return;
        }
        const std::filesystem::path aside = UnusedNameBeside(path);
        files.Rename(path, aside);
        LogError("Cannot read {}: {}. It is kept as {}", path.string(), reason, aside.string());
    } catch (const std::system_error& error) {
        // Later flushes find no writer and return, so the file that could not be moved is not
        // overwritten.
        writer.reset();
        LogError("Cannot read {}: {}. Nor can it be moved ({}), so nothing will be saved to it.",
                 path.string(), reason, error.code().message());
    }
}

void SaveStore::BeginScratch() {
    if (beforeScratch) return;
    // Must come before the copy is made: once `beforeScratch` is set nothing is submitted, and
    // `EndScratch` lowers `changed`, so real changes still pending would miss the disk.
    Flush();
    beforeScratch = values;
}

void SaveStore::EndScratch() {
    if (!beforeScratch) return;
    values = *std::exchange(beforeScratch, std::nullopt);
    changed = false;
}

}  // namespace engine
