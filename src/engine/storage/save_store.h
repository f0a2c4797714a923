#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/file_operations.h"

namespace engine {

class BackgroundWriter;

/// JSON values by key, kept in one file that is always whole. A change is seen at once by later
/// reads, and goes to disk in the background after the next `Flush`, which the engine calls at the
/// end of every frame. For the main thread.
class SaveStore {
public:
    /// Gives a value's JSON text. It runs at most once, on any thread, and only when the text is
    /// needed: it must own a copy of all that it reads.
    using Snapshot = std::function<std::string()>;

    /// Reads the file, and sets it aside when it is unreadable. With an empty path the store lives
    /// in memory only.
    explicit SaveStore(std::filesystem::path path = {}, FileOperations& files = SystemFiles());
    /// Writes what is unwritten.
    ~SaveStore();

    bool Has(std::string_view key) const;
    /// The value as JSON text. What comes from the file is valid, and shallow enough to recurse on.
    std::optional<std::string> Get(std::string_view key) const;
    /// While a value is not valid JSON, writing fails and the old file stays.
    void Set(std::string_view key, std::string json);
    /// For a large value that changes more often than it is read or written.
    void SetSnapshot(std::string_view key, Snapshot snapshot);
    void Delete(std::string_view key);

    /// Starts writing the changes, without waiting for the disk.
    void Flush();
    /// Returns once the changes are on disk, or false when writing them failed.
    bool FlushAndWait();

    /// For contents that make no sense: empties the store, moves its file to an unused name, and
    /// logs that name and the reason. If the file will not move, the store stops writing.
    void SetAside(std::string_view reason);

    /// From now on changes are made to a copy that never reaches the file. Does not nest.
    void BeginScratch();
    /// Drops that copy, if there is one.
    void EndScratch();

private:
    class Value;
    using Values = std::map<std::string, std::shared_ptr<Value>, std::less<>>;

    void Load();

    std::filesystem::path path;
    FileOperations& files;
    Values values;
    /// Holds the real values while `values` is a scratch copy.
    std::optional<Values> beforeScratch;
    bool changed = false;
    /// Null when the store lives in memory only.
    std::unique_ptr<BackgroundWriter> writer;
};

}  // namespace engine
