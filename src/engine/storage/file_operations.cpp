#include "engine/storage/file_operations.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

/// Makes a system call, again when a signal interrupts it.
template <class Call>
auto Checked(Call call) {
    while (true) {
        const auto result = call();
        if (result >= 0) return result;
        if (errno != EINTR) throw std::system_error(errno, std::generic_category());
    }
}

}  // namespace

int FileOperations::Create(const std::filesystem::path& path) {
    // A link left where the file goes must not send the write elsewhere.
    constexpr int flags = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC;
    return Checked([&] { return open(path.c_str(), flags, 0666); });
}

std::size_t FileOperations::Write(int file, std::string_view bytes) {
    return Checked([&] { return write(file, bytes.data(), bytes.size()); });
}

void FileOperations::Sync(int file) {
    Checked([&] { return fsync(file); });
}

void FileOperations::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::rename(from, to);
}

FileOperations& SystemFiles() {
    static FileOperations files;
    return files;
}

}  // namespace engine
