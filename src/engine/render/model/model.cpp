/*
 * Loads models, keeps them for the rest of the run, and looks up their clips and detail levels.
 */
#include "engine/render/model/model.h"

#include <algorithm>
#include <map>

#include "engine/storage/resources.h"

namespace engine {

Clip Model::FindClip(std::string_view clipName) const {
    const auto found = std::ranges::find(clips, clipName, &AnimationClip::name);
    return found == clips.end() ? nullptr : *found;
}

int Model::TriangleCount(int level) const {
    int count = 0;
    for (const Part& part : parts) {
        // Markers have no mesh, and `MeshAt` would follow a null pointer.
        if (part.mesh) count += part.MeshAt(level).TriangleCount();
    }
    return count;
}

// Stops at the simplest mesh there is: with two simpler ones, level 5 gives the same as level 2.
const Mesh& Model::Part::MeshAt(int level) const {
    const Mesh* found = mesh.get();
    for (; level > 0 && found->simpler; --level) found = found->simpler.get();
    return *found;
}

const Model& LoadModel(std::string_view path) {
    static std::map<std::filesystem::path, Model> models;
    const std::filesystem::path file = RequireResource(path);
    if (const auto known = models.find(file); known != models.end()) return known->second;

    Model model = ParseModel(RequireResourceText(path), file.lexically_relative(ResourceRoot()));
    model.name = file.stem();
    // A map never moves its elements, so references returned earlier stay valid. A parse that
    // throws stores nothing, and the next call reads the file again.
    return models[file] = std::move(model);
}

}  // namespace engine
