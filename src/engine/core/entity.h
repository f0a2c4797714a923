#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Entity;

/// Names one entity for good: a slot of the entity table, and which of its tenants is meant.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

namespace detail {

struct EntitySlot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
    /// While a subtree is being copied: the index of this entity's copy, else 0.
    std::uint32_t copyIndex = 0;
};

/// Slot 0 is never used, so the default handle reads as empty.
extern constinit EntitySlot* entitySlots;
extern constinit bool copyingEntities;

inline Entity* Resolve(Handle handle) {
    const EntitySlot& slot = entitySlots[handle.index];
    return slot.generation == handle.generation ? slot.entity : nullptr;
}

Handle CopyOf(Handle handle);

/// What a copied reference points to.
inline Handle Redirected(Handle handle) {
    return copyingEntities ? CopyOf(handle) : handle;
}

/// While this lives, copy constructors redirect: a copy of an entity that was passed to `Include`
/// takes the handle reserved for it, and so does every copied reference to that entity.
class CopyScope {
public:
    CopyScope();
    ~CopyScope();
    CopyScope(const CopyScope&) = delete;
    CopyScope& operator=(const CopyScope&) = delete;

    void Include(const Entity& original);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

}  // namespace detail

/// Anything that a `Ref` can point to and that can own event handlers and tweens: scene objects,
/// components, and any other class that derives from it. Main thread only.
class Entity {
public:
    Entity();
    /// A copy is another entity.
    Entity(const Entity& original);
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Handle Id() const { return handle; }
    /// False once destroyed, though the memory may last to the end of the frame.
    bool Exists() const { return detail::Resolve(handle) != nullptr; }
    /// Names it in the log.
    virtual std::string Describe() const;

protected:
    /// From now on every reference to it reads as empty.
    void Retire();

private:
    Handle handle;
};

/// The class name without its namespace, such as "UnitTurret".
std::string TypeName(const std::type_info& type);

}  // namespace engine
