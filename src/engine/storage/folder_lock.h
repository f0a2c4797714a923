#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/storage/file_descriptor.h"

namespace engine {

/// The data folder cannot be used. The message is one line, written for the player.
class DataFolderError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Keeps the data folder to one game at a time. The system drops the lock with the process, so a
/// crash leaves nothing stale behind.
class FolderLock {
public:
    /// Creates the folder when it is missing. Throws `DataFolderError` when it cannot be created
    /// or written to, or when another game holds it.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    FileDescriptor descriptor;
};

}  // namespace engine
