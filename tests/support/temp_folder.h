#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// A new, empty folder that is removed with all it holds. Names are relative to it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

    /// Creates the folders on the way.
    void Write(const std::filesystem::path& name, std::string_view contents) const;
    /// Empty for a missing file.
    std::string Read(const std::filesystem::path& name) const;
    /// What lies directly inside, sorted.
    std::vector<std::string> Names() const;

private:
    std::filesystem::path path;
};

}  // namespace test
