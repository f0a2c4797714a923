/*
 * Gives the program one pair of stores through free functions. They reach the living `Storage`
 * through `current`, which its constructor sets and its destructor clears; a call outside that
 * span throws.
 */
#include "engine/storage/storage.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

Storage* current = nullptr;

Storage& Current() {
    if (!current) throw std::logic_error("The stores are used while the engine is not running");
    return *current;
}

std::filesystem::path FileIn(const std::filesystem::path& folder, const char* name) {
    // An empty folder stays empty, since joining it would give the relative path "save.json" in
    // the working directory.
    return folder.empty() ? folder : folder / name;
}

}  // namespace

SaveStore& Saves() {
    return Current().saves;
}

PreferenceStore& Preferences() {
    return Current().preferences;
}

const std::filesystem::path& DataFolder() {
    return Current().folder;
}

Storage::Storage(std::filesystem::path dataFolder)
    : folder(std::move(dataFolder)),
      saves(FileIn(folder, "save.json")),
      preferences(FileIn(folder, "preferences.json")) {
    current = this;
}

Storage::~Storage() {
    current = nullptr;
}

void Storage::Flush() {
    saves.Flush();
    preferences.Flush();
}

bool Storage::FlushAndWait() {
    // Submits both before waiting for either.
    Flush();
    const bool saved = saves.FlushAndWait();
    // The preferences are waited for even when the saves have failed.
    return preferences.FlushAndWait() && saved;
}

}  // namespace engine
