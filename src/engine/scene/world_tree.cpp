/*
 * Builds, copies and links the tree of scene objects. A linked object hangs either in its parent's
 * `children` or, without a parent, in the `roots` list here. `Create` links a new object and wakes
 * it at once, while `Copy` links a finished subtree and leaves the waking to its caller.
 */
#include "engine/scene/rect_transform.h"
#include "engine/scene/world_internal.h"

namespace engine::detail {
namespace {

ActiveList<SceneObject> roots;

}  // namespace

SceneObject& World::Create(std::string name, Ref<SceneObject> parent, Home home) {
    SceneObject& object = *new SceneObject(std::move(name));
    object.home = home;
    if (parent) object.layer = parent->layer;
    Link(object, parent.Get());
    RefreshActivity(object);
    return object;
}

SceneObject& World::Copy(const SceneObject& original, Ref<SceneObject> parent) {
    SceneObject* const newParent = parent.Get();
    SceneObject* copy = nullptr;
    {
        CopyScope scope;
        // The whole subtree is checked before the first object is copied, so a destroyed one in it
        // throws with no half-made copy left behind.
        Include(scope, original);
        copy = CopySubtree(original);
    }
    // The copy joins the tree only when whole, so an object copied under itself does not meet the
    // copy among its own children.
    Link(*copy, newParent);
    return *copy;
}

void World::Include(CopyScope& scope, const SceneObject& original) {
    if (!original.Exists()) throw EmptyRefError("Copied the destroyed object " + original.name);
    scope.Include(original);
    for (const auto& component : original.components) scope.Include(*component);
    for (const SceneObject* child : original.children) Include(scope, *child);
}

SceneObject* World::CopySubtree(const SceneObject& original) {
    auto* copy = new SceneObject(original);
    copy->components.reserve(original.components.size());
    for (const auto& component : original.components) {
        Component& twin = *copy->components.emplace_back(component->kind->copy(*component));
        twin.object = copy;
        twin.kind = component->kind;
        // `rect` has to point to the copy's own component, not to the original's.
        if (component.get() == original.rect) copy->rect = static_cast<RectTransform*>(&twin);
    }
    copy->children.Reserve(original.children.size());
    for (const SceneObject* child : original.children) {
        SceneObject* twin = CopySubtree(*child);
        twin->parent = copy;
        copy->children.Insert(copy->children.size(), twin);
    }
    return copy;
}

Ref<SceneObject> World::AsParent(SceneObject& object) {
    if (!object.Exists())
        throw EmptyRefError("Gave a child to the destroyed object " + object.name);
    return object;
}

void World::Link(SceneObject& object, SceneObject* parent) {
    object.parent = parent;
    if (parent) {
        parent->children.Insert(parent->children.size(), &object);
    } else {
        roots.Add(object, object.rootPlace);
    }
    object.InvalidateWorldMatrix(true);
    if (object.rect) object.rect->OnPlaceChanged();
}

void World::Unlink(SceneObject& object) {
    if (object.rect) object.rect->OnPlaceChanged();
    if (object.parent) object.parent->children.Erase(&object);
    // Every ancestor counts the loss: taking C out of A > B > C adds one to B and one to A. The
    // climb needs `parent`, which is cleared last.
    for (SceneObject* above = object.parent; above; above = above->parent) ++above->subtreeLosses;
    roots.Remove(object.rootPlace);
    object.parent = nullptr;
}

void World::Keep(SceneObject& object) {
    // `Roots` judges by the root's `home` alone, so the mark goes there. A template stays a
    // template.
    if (object.parent) return Keep(*object.parent);
    if (object.home == Home::Scene) object.home = Home::Kept;
}

std::vector<Ref<SceneObject>> World::Roots(const std::function<bool(Home)>& wanted) {
    std::vector<Ref<SceneObject>> found;
    roots.ForEach([&](SceneObject& root) {
        if (wanted(root.home)) found.push_back(root);
    });
    return found;
}

}  // namespace engine::detail
