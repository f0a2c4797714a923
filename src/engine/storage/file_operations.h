#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace engine {

/// The system calls that saving a file is made of, gathered so that a test can make any of them
/// fail. Each throws `std::system_error` when it does.
class FileOperations {
public:
    virtual ~FileOperations() = default;

    /// Opens an empty file for writing and returns its descriptor.
    virtual int Create(const std::filesystem::path& path);
    /// Returns how many bytes were taken, which may be fewer than given.
    virtual std::size_t Write(int file, std::string_view bytes);
    virtual void Sync(int file);
    /// Replaces `to` in one step.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

/// The operations as the system does them.
FileOperations& SystemFiles();

}  // namespace engine
