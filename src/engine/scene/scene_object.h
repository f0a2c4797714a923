#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/active_list.h"
#include "engine/scene/child_list.h"

namespace engine {

class Component;
class MoveWatcher;
class RectTransform;
class SceneObject;

namespace detail {
class World;
struct ComponentKind;
template <class T>
const ComponentKind& KindOf();
}  // namespace detail

/// An object that is there to be copied: usually one of `LoadTemplate`, but any object will do.
using Template = Ref<SceneObject>;

/// What stays as it is when an object gets a new parent.
enum class Keep { World, Local };

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// A thing in the world or on the screen: a named node of the scene's tree, with a transform and
/// the components that give it behaviour. Made by `CreateObject`, `AddChild` and `Instantiate`,
/// ended by `Destroy` (see world.h).
class alignas(64) SceneObject final : public Entity {
    // What the transform reads comes first, in whole cache lines, so that a frame that moves and
    // reads a crowd's trees touches as few of them as it can: a walk up the tree reads the first
    // line of each object on the way, a turn only that line of the one that turns, and the
    // position of a root is in it too.

    SceneObject* parent = nullptr;
    RectTransform* rect = nullptr;
    Quat localRotation = NoRotation;
    Vec3 localPosition{0};
    /// Worked out again only after a move.
    mutable bool worldMatrixStale = true;
    mutable bool worldRotationStale = true;
    /// Whether a child may hold a matrix or a rotation that is not stale. A move goes down only
    /// where one does, as a crowd's bones are seldom read.
    mutable bool freshMatrixBelow = false;
    mutable bool freshRotationBelow = false;

    alignas(64) MoveWatcher* firstWatcher = nullptr;
    /// Grows whenever an object leaves its subtree, destroyed or moved elsewhere: pointers into
    /// the subtree that were taken at one count are good for as long as it stays.
    std::uint32_t subtreeLosses = 0;
    Vec3 localScale{1};
    mutable Quat worldRotation = NoRotation;
    // Asked for by nearly everything that looks at an object, a move or a turn among them.
    bool activeSelf = true;
    bool activeInScene = false;
    bool dying = false;

    alignas(64) mutable Mat4 worldMatrix{1};

public:
    ~SceneObject() override;

    std::string name;
    std::string tag;
    /// 0..31. The game gives the numbers their meaning.
    int layer = 0;

    /// The names from the root down, such as "Canvas/Tray/BtnStart".
    std::string Path() const;
    std::string Describe() const override { return Path(); }

    // Activity

    bool ActiveSelf() const { return activeSelf; }
    /// True when it and all its parents are active and it stands in a scene.
    bool IsActive() const { return activeInScene; }
    /// The components' `OnCreate`, `OnEnable` or `OnDisable` run inside this call.
    void SetActive(bool active);

    // The tree

    Ref<SceneObject> Parent() const { return parent; }
    /// An empty `newParent` makes it a root. It becomes the last of its siblings.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::World);
    SceneObject& AddChild(std::string childName, Vec3 at = {});
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const;
    /// A copy of the list, so the loop over it may change the tree.
    std::vector<Ref<SceneObject>> Children() const { return {children.begin(), children.end()}; }
    /// A child by name, or a deeper one by a path such as "Head/Barrel". Inactive ones count.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first descendant of that name at any depth. Inactive ones count.
    Ref<SceneObject> FindDescendant(std::string_view descendantName) const;
    /// True for `ancestor` itself too.
    bool IsUnder(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// Kept within the list of siblings. On the screen, later siblings lie on top.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    // Components

    /// On an active object, `OnCreate` and `OnEnable` run inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        return static_cast<T&>(Attach(std::move(component), detail::KindOf<T>()));
    }

    /// The first component that is a `T`; empty when there is none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// Looks at the object itself, then depth first at its descendants.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        Ref<T> found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) {
            if (children[i]->Admits(search)) found = children[i]->GetInChildren<T>(search);
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        CollectInto(found, search);
        return found;
    }

    /// Looks at the object itself, then at its parents.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// In the order in which they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Its rectangle on the screen. Throws when it has none.
    RectTransform& Rect() const;
    bool HasRect() const { return rect != nullptr; }

    // The transform, relative to the parent

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

    /// Asks for the memory that setting its local transform writes, some sets ahead of a run of
    /// them over objects that lie apart.
    void FetchLocalTransform() const {
        __builtin_prefetch(this, 1);
        __builtin_prefetch(&localPosition, 1);
    }

    /// Asks for the memory of the transform of the parent, some reads ahead of a walk up the tree
    /// from objects that lie apart, and gives the parent for the step after; null for a root.
    const SceneObject* FetchParent() const {
        if (parent) __builtin_prefetch(parent);
        return parent;
    }

    // The transform in the world. For a widget, the world is the screen.

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    /// The product of its own scale and its parents', axis by axis.
    Vec3 WorldScale() const;
    const Mat4& WorldMatrix() const;

    /// What `Rotation()` and `WorldMatrix()` give, worked out without keeping anything on the way,
    /// so that threads may read objects side by side while nothing moves. The matrix is not
    /// worked out, and false is given, where a rectangle on the way or above may first be laid out.
    Quat PeekRotation() const;
    bool PeekWorldMatrix(Mat4& matrix) const;

    Vec3 Forward() const { return Rotation() * engine::Forward; }
    Vec3 Right() const { return Rotation() * engine::Right; }
    Vec3 Up() const { return Rotation() * engine::Up; }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4{localPoint, 1}; }
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// The same as `SetPosition`, then `SetRotation` with what `turn` makes of `Rotation()`, unless
    /// it gives nothing. Watchers hear of it as they would of the two; a root whose children hold
    /// nothing that was read is stale once for both.
    template <class Turn>
    void MoveAndTurn(Vec3 position, Turn&& turn);

    void MoveBy(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns it about its own axes.
    void RotateBy(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
    /// Does nothing when it stands on `point`.
    void LookAt(Vec3 point, Vec3 up = engine::Up);

    /// A watcher watches one object, and must be removed before either ends.
    void AddWatcher(MoveWatcher& watcher);
    void RemoveWatcher(MoveWatcher& watcher);

    /// Changes whenever an object leaves its subtree, however deep: until it does, every object in
    /// the subtree stays in memory, so a plain pointer to one that was taken at the same count
    /// holds.
    std::uint32_t SubtreeLosses() const { return subtreeLosses; }

private:
    friend class detail::World;
    friend class RectTransform;

    explicit SceneObject(std::string name);
    /// Copies its own values, but neither components nor children.
    SceneObject(const SceneObject& original);

    Component& Attach(std::unique_ptr<Component> component, const detail::ComponentKind& kind);
    bool Admits(Search search) const { return activeSelf || search == Search::All; }
    const SceneObject& Root() const { return parent ? parent->Root() : *this; }
    /// Notes a change of its local transform or of its parent, which `turns` it when its rotation
    /// or its parent changed.
    void InvalidateWorldMatrix(bool turns);
    void TellWatchers() const;

    template <class T>
    void CollectInto(std::vector<Ref<T>>& found, Search search) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const SceneObject* child : children) {
            if (child->Admits(search)) child->CollectInto(found, search);
        }
    }

    enum class Home : std::uint8_t { Scene, Kept, Templates };

    /// Counts only for a root.
    Home home = Home::Scene;
    ChildList children;

    std::vector<std::unique_ptr<Component>> components;
    ListPlace rootPlace;
};

template <class Turn>
void SceneObject::MoveAndTurn(Vec3 position, Turn&& turn) {
    if (parent || rect || freshMatrixBelow || freshRotationBelow) {
        SetPosition(position);
        if (const auto rotation = turn(Rotation())) SetRotation(*rotation);
        return;
    }
    // What the two calls do for a root that has nothing below to tell.
    if (std::exchange(localPosition, position) != position && !worldMatrixStale) {
        worldMatrixStale = true;
        TellWatchers();
    }
    if (worldRotationStale) {
        worldRotation = localRotation;
        worldRotationStale = false;
    }
    const auto rotation = turn(worldRotation);
    if (!rotation || std::exchange(localRotation, *rotation) == *rotation) return;
    worldMatrixStale = true;
    worldRotationStale = true;
    TellWatchers();
}

}  // namespace engine
