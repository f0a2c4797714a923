/*
 * Maps lower-case paths to build functions and the objects they made. `FindTemplate` builds on
 * first use and keeps the result; `LoadTemplate` adds only the report of a missing path.
 */
#include "engine/scene/templates.h"

#include <map>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Entry {
    std::string path;
    std::function<void(SceneObject&)> build;
    Template built;
};

/// By lower-case path.
std::map<std::string, Entry> entries;

}  // namespace

void RegisterTemplate(std::string_view path, std::function<void(SceneObject& root)> build) {
    // Registering a path again also drops the reference to what was built, so the next find builds
    // anew.
    entries[ToLower(path)] = {std::string(path), std::move(build)};
}

Template FindTemplate(std::string_view path) {
    const auto found = entries.find(ToLower(path));
    if (found == entries.end()) return {};
    Entry& entry = found->second;
    if (!entry.built) {
        // "Models/Zombie/zombie_rat" gives "zombie_rat". Without a slash, `npos + 1` wraps to 0
        // and the whole path is the name.
        SceneObject& root = CreateTemplate(entry.path.substr(entry.path.rfind('/') + 1));
        // Set before the build runs, so a build that asks for its own path gets this root instead
        // of recursing without end.
        entry.built = root;
        Guarded(&root, "building the template", [&] { entry.build(root); });
    }
    return entry.built;
}

Template LoadTemplate(std::string_view path) {
    const Template found = FindTemplate(path);
    if (!found) ReportFailure("There is no template \"{}\"", path);
    return found;
}

bool HasTemplate(std::string_view path) {
    return entries.contains(ToLower(path));
}

std::vector<std::string> TemplatePaths() {
    std::vector<std::string> paths;
    for (const auto& [key, entry] : entries) paths.push_back(entry.path);
    return paths;
}

void detail::ForgetTemplates() {
    entries.clear();
}

}  // namespace engine
