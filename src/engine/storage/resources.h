#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The read-only files that ship with the game. A resource is named by its path under the resource
/// root, without the extension and in any letter case: "Controller/StandardController". No name
/// reaches outside the root. Safe to call from any thread while the runtime lives.
namespace engine {

/// A resource that is required is missing, or one cannot be read or understood.
struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The resource's file, if there is one. Of files that differ only in their extension, the first
/// in alphabetical order counts.
std::optional<std::filesystem::path> FindResource(std::string_view path);
/// Throws `ResourceError` when there is none.
std::filesystem::path RequireResource(std::string_view path);

/// The resource's bytes, if there is one. Throws `ResourceError` when it cannot be read.
std::optional<std::string> FindResourceText(std::string_view path);
/// Throws `ResourceError` when there is none, too.
std::string RequireResourceText(std::string_view path);

/// The paths of the resources in `folder` and its subfolders, spelt as on disk and sorted without
/// regard to case. An empty `folder` is the root.
std::vector<std::string> ListResources(std::string_view folder);

struct ResourceOptions {
    /// When empty: `resources/` next to the executable, or else `share/<installName>/` in the
    /// prefix where it is installed.
    std::filesystem::path root;
    std::string installName;
};

/// For the runtime. Takes stock of the root: files that appear later are not seen. A missing root
/// holds no resources.
void OpenResources(const ResourceOptions& options);
const std::filesystem::path& ResourceRoot();

}  // namespace engine
