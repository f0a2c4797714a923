/*
 * Claims the data folder for one running game by holding an exclusive `flock` on the folder
 * itself. The lock lasts as long as the descriptor is open, so the system drops it even after a
 * crash.
 */
#include "engine/storage/folder_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

[[noreturn]] void Refuse(std::string_view action, const std::filesystem::path& folder, int error) {
    throw DataFolderError(fmt::format("Cannot {} the data folder {}: {}", action, folder.string(),
                                      std::generic_category().message(error)));
}

int OpenWritableFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Refuse("create", folder, error.value());
    // Making or renaming files in a folder takes both write and search permission.
    if (access(folder.c_str(), W_OK | X_OK) != 0) Refuse("write to", folder, errno);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) Refuse("open", folder, errno);
    return descriptor;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder)
    : descriptor(OpenWritableFolder(folder)) {
    // `LOCK_NB` makes a held lock fail at once instead of waiting. If this constructor throws, the
    // `descriptor` member is already built and closes itself.
    if (flock(descriptor.Get(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK) Refuse("lock", folder, errno);
    throw DataFolderError(fmt::format(
        "The game is already running with the data folder {}. Close it first.", folder.string()));
}

}  // namespace engine
