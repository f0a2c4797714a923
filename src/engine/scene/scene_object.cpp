/*
 * Keeps an object's place in the tree, its active state and its components in step. A new parent,
 * a switch of activity or an added component is written to the object first and then passed to
 * `World`, where component callbacks may run. Searches recurse through the children and give an
 * empty reference when nothing matches, while `Child` and `Rect` throw.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/rect_transform.h"
#include "engine/scene/world_internal.h"

namespace engine {

using detail::World;

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

// What is not listed starts at its default: no parent, rectangle or watchers, both world caches
// stale, and not active in the scene.
SceneObject::SceneObject(const SceneObject& original)
    : Entity(original),
      localRotation(original.localRotation),
      localPosition(original.localPosition),
      localScale(original.localScale),
      activeSelf(original.activeSelf),
      name(original.name),
      tag(original.tag),
      layer(original.layer) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active) {
    if (active == activeSelf || dying) return;
    activeSelf = active;
    if (rect) rect->OnPlaceChanged();
    World::RefreshActivity(*this);
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (dying) return;
    if (newParent == parent) return SetAsLastSibling();
    if (newParent && newParent->IsUnder(*this)) {
        throw std::logic_error(fmt::format("{} cannot be put under itself", Path()));
    }
    // Read before the link is cut, as these values depend on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // Also taken before the cut: afterwards `Root()` would no longer lead to the old root.
    home = Root().home;
    World::Unlink(*this);
    World::Link(*this, newParent.Get());
    if (keep == Keep::World) {
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3{1};
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scaled by 2 gives 3. Where the parent's scale is
            // 0, the local one stays.
            if (parentScale[axis] != 0) localScale[axis] = scale[axis] / parentScale[axis];
        }
        SetRotation(rotation);
        SetPosition(position);
    }
    World::RefreshActivity(*this);
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 at) {
    SceneObject& child = World::Create(std::move(childName), World::AsParent(*this));
    child.SetLocalPosition(at);
    return child;
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    }
    return *children[index];
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // For "Head/Barrel", the child named "Head" is asked for "Barrel". The first child of a
        // matching name decides; later siblings of that name are not tried.
        return slash == path.npos ? child : child->Find(path.substr(slash + 1));
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const {
    for (SceneObject* child : children) {
        if (child->name == descendantName) return child;
        if (const Ref<SceneObject> found = child->FindDescendant(descendantName)) return found;
    }
    return {};
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

int SceneObject::SiblingIndex() const {
    return parent && Exists() ? parent->children.IndexOf(this) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent || dying) return;
    parent->children.Erase(this);
    // The object is already out of the list, so the count is one less: of three siblings,
    // INT32_MAX clamps to 2, the last place.
    parent->children.Insert(std::clamp(index, 0, parent->ChildCount()), this);
    if (rect) rect->OnPlaceChanged();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component,
                               const detail::ComponentKind& kind) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.kind = &kind;
    if (&kind == &detail::KindOf<RectTransform>()) {
        rect = static_cast<RectTransform*>(&added);
        rect->OnPlaceChanged();
    }
    // Comes last, since callbacks may run in here and need the owner, the kind and the rectangle
    // in place.
    World::Synchronise(added);
    return added;
}

RectTransform& SceneObject::Rect() const {
    if (!rect) throw std::logic_error(fmt::format("{} has no rectangle", Path()));
    return *rect;
}

}  // namespace engine
