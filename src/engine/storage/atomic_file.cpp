#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/storage/file_descriptor.h"

namespace engine {
namespace {

void WriteAndSync(const std::filesystem::path& path, std::string_view contents,
                  FileOperations& files) {
    const FileDescriptor file(files.Create(path));
    while (!contents.empty()) {
        const std::size_t written = files.Write(file.Get(), contents);
        if (written == 0) throw std::system_error(std::make_error_code(std::errc::io_error));
        contents.remove_prefix(written);
    }
    files.Sync(file.Get());
}

/// Makes a rename outlast a power cut. Not every file system can, and the file is whole either
/// way, so a refusal is no error.
void SyncFolderOf(const std::filesystem::path& path) {
    const std::filesystem::path parent = path.has_parent_path() ? path.parent_path() : ".";
    const FileDescriptor folder(open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0) fsync(folder.Get());
}

}  // namespace

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                                    FileOperations& files) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    try {
        WriteAndSync(temporary, contents, files);
        files.Rename(temporary, path);
    } catch (const std::system_error& error) {
        unlink(temporary.c_str());
        return error.code();
    }
    SyncFolderOf(path);
    return {};
}

}  // namespace engine
