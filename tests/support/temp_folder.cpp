/*
 * Ties a folder on disk to the lifetime of one object, and reads and writes its files in binary so
 * that bytes stay unchanged.
 */
#include "support/temp_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace test {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "brassline-XXXXXX";
    // mkdtemp replaces the six X in place, so `name` is the real path only after this call.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path = name;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failures there; an exception leaving a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::filesystem::path& name, std::string_view contents) const {
    std::filesystem::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary) << contents;
}

std::string TempFolder::Read(const std::filesystem::path& name) const {
    std::ostringstream contents;
    contents << std::ifstream(path / name, std::ios::binary).rdbuf();
    return contents.str();
}

std::vector<std::string> TempFolder::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace test
