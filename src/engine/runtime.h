#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/audio/audio_options.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/storage/resources.h"

namespace engine {

class FolderLock;
class InputSource;
class Storage;

struct RuntimeOptions {
    /// Without one, every run is different.
    std::optional<std::uint64_t> seed;
    LogOptions log;
    ResourceOptions resources;
    /// The local time at which a stepped wall clock starts. Without one, the system's is used.
    std::optional<DateTime> clock;
    /// Must outlive the runtime. Without one, nothing is ever pressed.
    InputSource* input = nullptr;
    /// The player's folder, created when missing. Without one, the stores live in memory only.
    std::filesystem::path dataFolder;
    AudioOptions audio;
};

/// The engine, running. While it lives there is a world, and `Step` advances it; at its end every
/// object is destroyed and the stores are flushed. There is one at a time, on the main thread.
class Runtime {
public:
    /// Throws `DataFolderError` when the data folder cannot be used.
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs one frame, all but the drawing, that covers `realSeconds`.
    void Step(float realSeconds);

    /// Waits until the stores are on disk, for when the app goes to the background. False when a
    /// write failed.
    bool Flush();

private:
    std::unique_ptr<FolderLock> folderLock;
    std::unique_ptr<Storage> storage;
};

}  // namespace engine
