#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Where the platform keeps a player's files for the application `name`. Creates the folder, or
/// throws `DataFolderError`.
std::filesystem::path PreferenceFolder(const std::string& name);

}  // namespace engine
