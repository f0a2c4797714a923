#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A tree of named rigid parts and the clips that move them, read from a text that docs/models.md
/// describes. A model stands on y = 0 and faces +z.
struct Model {
    struct Part {
        /// Unique in the model. The root's is empty.
        std::string name;
        /// An earlier part's index; -1 for the root.
        int parent = -1;
        Pose pose;
        /// Empty for a marker, such as a muzzle.
        SharedMesh mesh;
        bool castsShadow = true;

        /// Level 0 is `mesh`, which must be there; each further one follows `simpler`.
        const Mesh& MeshAt(int level) const;
    };

    /// The last word of its path.
    std::string name;
    /// The first is the root, which holds the shapes outside any part.
    std::vector<Part> parts;
    std::vector<Clip> clips;

    /// Empty when there is none.
    Clip FindClip(std::string_view clipName) const;
    int TriangleCount(int level = 0) const;
};

/// The model in a resource such as "Models/Zombie/zombie_walker". It is read once and kept, so all
/// its copies share their meshes. Throws `ResourceError` with the file, the line and the cause.
const Model& LoadModel(std::string_view path);
/// The model in `text`, which may use resources. Throws as `LoadModel` does.
Model ParseModel(std::string_view text, std::string sourceName);

/// Gives `root` a descendant for each part, on the root's layer; `FindDescendant` finds them by
/// name. If the model has clips, the root's `Animator` gets them, and is added when it is missing.
void BuildModel(const Model& model, SceneObject& root);
/// A new child of `parent`, or a new root of the scene, that is named after the model and built
/// by `BuildModel`.
SceneObject& InstantiateModel(std::string_view path, Ref<SceneObject> parent = {});

}  // namespace engine
