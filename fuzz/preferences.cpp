#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/date_time.h"
#include "engine/storage/preference_store.h"
#include "engine/storage/store_file.h"
#include "entries.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

/// What the entry changes, to see that the rest stays.
constexpr int Mark = 1;

/// A folder of this process's own, which the store may write in. It goes when the process ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "preferences-fuzz-XXXXXX").string();
        Require(mkdtemp(pattern.data()) != nullptr, "there is no folder to write in");
        path = pattern;
    }
    ~ScratchFolder() {
        std::error_code error;
        fs::remove_all(path, error);
    }

    fs::path path;
};

const fs::path& Folder() {
    static const ScratchFolder folder;
    return folder.path;
}

/// The members that the file holds, or none when it is unreadable.
engine::StoreMembers ReadMembers(const fs::path& file) {
    try {
        return engine::ReadStoreFile(file);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

void Preferences(std::string_view input) {
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    const fs::path file = Folder() / "preferences.json";
    std::ofstream(file, std::ios::binary).write(input.data(), std::ssize(input));

    engine::StoreMembers members = ReadMembers(file);
    {
        engine::PreferenceStore store(file);
        // Every getter on every key, as the settings, the quests and the daily reward read them.
        for (const auto& [key, value] : members) {
            std::ignore = store.GetFloat(key, 1);
            std::ignore = store.GetInt(key, 1);
            std::ignore = engine::DateTime::ParseIso(store.GetText(key));
        }
        // A change must keep what the file held.
        store.SetInt("fuzz", Mark);
        Require(store.FlushAndWait(), "the preferences cannot be written");
    }
    members["fuzz"] = std::to_string(Mark);
    Require(engine::FormatStoreFile(ReadMembers(file)) == engine::FormatStoreFile(members),
            "writing the preferences changed what they held");
}

}  // namespace fuzz
