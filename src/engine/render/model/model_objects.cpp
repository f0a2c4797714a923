/*
 * Turns a loaded model into scene objects: InstantiateModel makes the root, and BuildModel adds
 * the parts, meshes and clips under it.
 */
#include "engine/animation/animator.h"
#include "engine/render/model/model.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

SceneObject& AddPartObject(const Model::Part& part, SceneObject& parent) {
    SceneObject& object = parent.AddChild(part.name, part.pose.position);
    object.SetLocalRotation(part.pose.rotation);
    object.layer = parent.layer;
    return object;
}

}  // namespace

void BuildModel(const Model& model, SceneObject& root) {
    std::vector<SceneObject*> objects;
    for (const Model::Part& part : model.parts) {
        // The list of objects runs parallel to the parts, so a parent must come before its
        // children. A negative parent means the root itself, which then takes the part's mesh but
        // not its pose.
        SceneObject& object = part.parent < 0 ? root : AddPartObject(part, *objects[part.parent]);
        if (part.mesh) object.Add<MeshRenderer>(part.mesh).castsShadow = part.castsShadow;
        objects.push_back(&object);
    }
    for (const Clip& clip : model.clips) root.GetOrAdd<Animator>().AddClip(clip);
}

SceneObject& InstantiateModel(std::string_view path, Ref<SceneObject> parent) {
    const Model& model = LoadModel(path);
    SceneObject& root = parent ? parent->AddChild(model.name) : CreateObject(model.name);
    // Must come before BuildModel, as each part copies its parent's layer.
    if (parent) root.layer = parent->layer;
    BuildModel(model, root);
    return root;
}

}  // namespace engine
