/*
 * Asks SDL for a player's folder for the application, copies the path before SDL's string is
 * freed, and turns a null result into an exception with SDL's reason.
 */
#include "engine/platform/preference_folder.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/storage/folder_lock.h"

namespace engine {

std::filesystem::path PreferenceFolder(const std::string& name) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", name.c_str()),
                                                          SDL_free);
    if (!path) {
        throw DataFolderError(
            fmt::format("There is no folder for the player's files: {}", SDL_GetError()));
    }
    return path.get();
}

}  // namespace engine
