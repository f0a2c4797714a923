/*
 * Indexes the files under one root folder, then answers lookups from that index. `OpenResources`
 * picks the root, walks it and fills `catalogue`; the finders lower-case the name they are given
 * and look it up, and only the text functions go on to open the file. `root` and `catalogue` are
 * shared without a lock, so `OpenResources` must finish before other threads start looking things
 * up.
 */
#include "engine/storage/resources.h"

#include <algorithm>
#include <fstream>
#include <map>

#include <fmt/core.h>

#include "engine/core/text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Resource {
    std::string name;
    fs::path file;
};

fs::path root;
/// By lower-case name. A caller's path is only ever a key here and never reaches the file system.
std::map<std::string, Resource> catalogue;

fs::path DefaultRoot(const std::string& installName) {
    std::error_code error;
    // On Linux this link leads to the running binary, so the result does not depend on the working
    // directory. For /opt/game/bin/app the candidates are /opt/game/bin/resources and
    // /opt/game/share/<installName>.
    const fs::path executableFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    fs::path beside = executableFolder / "resources";
    if (installName.empty() || fs::is_directory(beside, error)) return beside;
    const fs::path installed = executableFolder.parent_path() / "share" / installName;
    return fs::is_directory(installed, error) ? installed : beside;
}

bool IsFileInsideRoot(const fs::directory_entry& entry) {
    std::error_code error;
    if (!entry.is_regular_file(error)) return false;
    if (!entry.is_symlink(error)) return true;
    const fs::path target = fs::canonical(entry.path(), error);
    // Compares whole path elements, so a root /a/res does not accept /a/resources/x. This needs
    // `root` to be canonical too, as `OpenResources` makes it before the walk.
    return !error && std::ranges::mismatch(root, target).in1 == root.end();
}

void AddToCatalogue(const fs::path& file) {
    const Resource resource{file.lexically_relative(root).replace_extension().string(), file};
    // The walk visits files in no fixed order. `try_emplace` keeps an entry that is already there,
    // and the comparison below then lets the smaller path win: hit.ogg beats hit.wav whichever
    // comes first.
    Resource& known = catalogue.try_emplace(ToLower(resource.name), resource).first->second;
    if (file < known.file) known = resource;
}

std::string ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file that has shrunk since it was measured fails here instead of coming back padded with
    // zeros. An empty file reads as an empty string.
    if (error || !stream.read(bytes.data(), std::ssize(bytes))) {
        throw ResourceError(fmt::format("Cannot read the resource file {}", file.string()));
    }
    return bytes;
}

}  // namespace

std::optional<fs::path> FindResource(std::string_view path) {
    const auto found = catalogue.find(ToLower(path));
    if (found == catalogue.end()) return std::nullopt;
    return found->second.file;
}

fs::path RequireResource(std::string_view path) {
    if (const auto file = FindResource(path)) return *file;
    throw ResourceError(fmt::format("There is no resource \"{}\" in {}", path, root.string()));
}

std::optional<std::string> FindResourceText(std::string_view path) {
    const auto file = FindResource(path);
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

std::string RequireResourceText(std::string_view path) {
    return ReadFile(RequireResource(path));
}

std::vector<std::string> ListResources(std::string_view folder) {
    std::string prefix = ToLower(folder);
    // Without the slash, "sound" would also list "soundtrack/intro".
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> names;
    // The map is sorted, so keys that share a prefix are neighbours and the first mismatch ends
    // the list. An empty prefix matches every key.
    for (auto next = catalogue.lower_bound(prefix);
         next != catalogue.end() && next->first.starts_with(prefix); ++next) {
        names.push_back(next->second.name);
    }
    return names;
}

void OpenResources(const ResourceOptions& options) {
    catalogue.clear();
    const fs::path chosen = options.root.empty() ? DefaultRoot(options.installName) : options.root;
    std::error_code error;
    root = fs::canonical(chosen, error);
    if (error) {
        // Kept although it cannot be resolved, so that the error in `RequireResource` can name the
        // folder.
        root = chosen;
        return;
    }
    // The walk does not follow links to folders.
    fs::recursive_directory_iterator entry(root, fs::directory_options::skip_permission_denied,
                                           error);
    for (; entry != fs::recursive_directory_iterator{}; entry.increment(error)) {
        if (IsFileInsideRoot(*entry)) AddToCatalogue(entry->path());
    }
}

const fs::path& ResourceRoot() {
    return root;
}

}  // namespace engine
