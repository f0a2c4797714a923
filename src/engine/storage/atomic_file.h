#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/storage/file_operations.h"

namespace engine {

/// Replaces the file so that, whatever fails and whenever the power goes, it holds either all of
/// its old contents or all of the new. Waits for the disk. The folder must exist. On an error the
/// old contents stay.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path,
                                                  std::string_view contents,
                                                  FileOperations& files = SystemFiles());

}  // namespace engine
