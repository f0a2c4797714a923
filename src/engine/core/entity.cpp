#include "engine/core/entity.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/core/ref.h"

namespace engine {
namespace {

constinit detail::EntitySlot noSlot;

/// The slots of the entity table. A freed slot is used again with the next generation.
class SlotTable {
public:
    Handle Take() {
        if (free.empty()) {
            free.push_back(static_cast<std::uint32_t>(slots.size()));
            slots.push_back({.generation = 1});
            detail::entitySlots = slots.data();
        }
        const std::uint32_t index = free.back();
        free.pop_back();
        return {index, slots[index].generation};
    }

    void Release(std::uint32_t index) {
        slots[index] = {.generation = slots[index].generation + 1};
        free.push_back(index);
    }

private:
    std::vector<detail::EntitySlot> slots{1};
    std::vector<std::uint32_t> free;
};

/// Never destroyed: static entities and references may outlive any other static.
SlotTable& Table() {
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

namespace detail {

constinit EntitySlot* entitySlots = &noSlot;
constinit bool copyingEntities = false;

Handle CopyOf(Handle handle) {
    const EntitySlot& slot = entitySlots[handle.index];
    if (slot.generation != handle.generation || slot.copyIndex == 0) return handle;
    return {slot.copyIndex, entitySlots[slot.copyIndex].generation};
}

namespace {

/// The slots of the originals in the copy under way. Only one copy is ever under way, so the list
/// is kept from copy to copy with its room.
std::vector<std::uint32_t>& Originals() {
    static auto* originals = new std::vector<std::uint32_t>;
    return *originals;
}

}  // namespace

CopyScope::CopyScope() {
    if (copyingEntities) throw std::logic_error("A copy constructor cannot copy scene objects");
    copyingEntities = true;
}

CopyScope::~CopyScope() {
    copyingEntities = false;
    for (const std::uint32_t index : Originals()) entitySlots[index].copyIndex = 0;
    Originals().clear();
}

void CopyScope::Include(const Entity& original) {
    const Handle copy = Table().Take();
    entitySlots[original.Id().index].copyIndex = copy.index;
    Originals().push_back(original.Id().index);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw EmptyRefError("Used an empty reference to " + name);
}

}  // namespace detail

Entity::Entity() : handle(Table().Take()) {
    detail::entitySlots[handle.index].entity = this;
}

Entity::Entity(const Entity& original) : handle(detail::Redirected(original.handle)) {
    if (handle == original.handle) handle = Table().Take();
    detail::entitySlots[handle.index].entity = this;
}

Entity::~Entity() {
    Retire();
}

void Entity::Retire() {
    if (Exists()) Table().Release(handle.index);
}

std::string Entity::Describe() const {
    return TypeName(typeid(*this));
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : type.name();
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
