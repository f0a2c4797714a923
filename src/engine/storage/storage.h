#pragma once

#include <filesystem>

#include "engine/storage/preference_store.h"
#include "engine/storage/save_store.h"

namespace engine {

/// The player's progress: save.json. Like the next two, it needs a running engine.
SaveStore& Saves();
/// The player's settings: preferences.json.
PreferenceStore& Preferences();
/// The player's folder. Empty when there is none, and the stores live in memory only.
const std::filesystem::path& DataFolder();

/// The stores of one data folder. The runtime owns it, and the functions above reach it while it
/// lives.
class Storage {
public:
    explicit Storage(std::filesystem::path dataFolder);
    ~Storage();

    /// Starts writing the changes of both stores.
    void Flush();
    /// False when either store could not be written.
    bool FlushAndWait();

    const std::filesystem::path folder;
    SaveStore saves;
    PreferenceStore preferences;
};

}  // namespace engine
