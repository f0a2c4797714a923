/*
 * Recycles scene objects. `Take` moves a copy from the front of `inactiveList` to the end of
 * `activeList`, and `Unspawn` moves it back, inactive and under `parking`. Its record in `copies`
 * holds a hand-out number, 0 while it is free, and its place in the active list. `MakeCopy` steps
 * in when no free copy is left, and `ForgetDestroyed` drops what was destroyed elsewhere. The
 * directory, if set, mirrors each copy's pool and hand-out by entity slot.
 */
#include "foundation/pool/pool.h"

#include <utility>

#include "engine/scene/world.h"

namespace game {

using engine::SceneObject;

void PoolDirectory::Note(const SceneObject& copy, int pool) {
    const engine::Handle handle = copy.Id();
    if (handle.index >= makers.size()) makers.resize(handle.index + 1);
    // Writes the whole entry, so a slot taken over by a new copy loses its old pool and starts
    // with hand-out 0.
    makers[handle.index] = {handle.generation, pool};
}

int PoolDirectory::PoolOf(const SceneObject& object) const {
    const engine::Handle handle = object.Id();
    if (handle.index >= makers.size()) return -1;
    const Maker& maker = makers[handle.index];
    // The slot alone is not enough: the generation tells this object from an earlier one that had
    // the same slot.
    return maker.generation == handle.generation ? maker.pool : -1;
}

void PoolDirectory::NoteHandOut(const SceneObject& copy, std::uint64_t handOut) {
    const engine::Handle handle = copy.Id();
    if (handle.index < makers.size()) makers[handle.index].handOut = handOut;
}

std::uint64_t PoolDirectory::HandOutOf(const SceneObject& object) const {
    const engine::Handle handle = object.Id();
    if (handle.index >= makers.size()) return 0;
    const Maker& maker = makers[handle.index];
    return maker.generation == handle.generation ? maker.handOut : 0;
}

SceneObject& Pool::Spawn(engine::Vec3 position, engine::Quat rotation,
                         engine::Ref<SceneObject> parent) {
    SceneObject& copy = Take();
    copy.SetParent(parent, engine::Keep::Local);
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    copy.SetActive(true);
    return copy;
}

SceneObject& Pool::Spawn(SceneObject& parent, bool resetScale) {
    // Asked before `Take`, which fills an empty list itself and so hides whether the copy is new.
    const bool reused = HasFreeCopy();
    SceneObject& copy = Take();
    // A reused copy keeps its size in the world unless it is reset; a new one has the template's.
    copy.SetParent(parent, reused ? engine::Keep::World : engine::Keep::Local);
    copy.SetLocalPosition({});
    copy.SetRotation(engine::NoRotation);
    if (reused && resetScale) copy.SetLocalScale(1);
    copy.SetActive(true);
    return copy;
}

bool Pool::Unspawn(SceneObject& object) {
    if (!MayHold(object)) return false;
    const auto found = copies.find(object.Id());
    if (found == copies.end()) return false;
    Copy& copy = found->second;
    // Marks the copy free and spots a repeated release in one step: if the number was 0 already,
    // the copy must not enter `inactiveList` twice.
    if (std::exchange(copy.handOut, 0) == 0) return true;
    if (directory) directory->NoteHandOut(object, 0);
    activeList.erase(copy.active);
    object.SetActive(false);
    object.SetParent(parking, engine::Keep::Local);
    inactiveList.push_back(object);
    return true;
}

void Pool::MatchObjectCount(int count) {
    // Above the cap nothing is made at all: a count of 1001 adds no copies, not 1000.
    if (count > cap) return;
    for (int held = GetTotalObjectCount(); held < count; ++held) inactiveList.push_back(MakeCopy());
}

int Pool::GetTotalObjectCount() {
    ForgetDestroyed();
    return static_cast<int>(copies.size());
}

void Pool::DestroyFreeCopies() {
    for (const auto& copy : std::exchange(inactiveList, {})) engine::Destroy(copy);
}

std::uint64_t Pool::HandOutOf(const SceneObject& object) const {
    if (!MayHold(object)) return 0;
    const auto found = copies.find(object.Id());
    return found == copies.end() ? 0 : found->second.handOut;
}

bool Pool::MayHold(const SceneObject& object) const {
    const std::size_t slot = object.Id().index;
    return slot < usedSlots.size() && usedSlots[slot];
}

bool Pool::HasFreeCopy() {
    while (!inactiveList.empty() && !inactiveList.front()) inactiveList.pop_front();
    return !inactiveList.empty();
}

SceneObject& Pool::Take() {
    if (!HasFreeCopy()) inactiveList.push_back(MakeCopy());
    SceneObject& object = *inactiveList.front();
    inactiveList.pop_front();
    Copy& copy = copies[object.Id()];
    // Counting starts at 1, which leaves 0 to mean free.
    copy.handOut = ++handOuts;
    if (directory) directory->NoteHandOut(object, copy.handOut);
    copy.active = activeList.insert(activeList.end(), object);
    return object;
}

SceneObject& Pool::MakeCopy() {
    // A sweep goes through all records, so it waits until their number has more than doubled: with
    // 10 left after one, the next comes at 28.
    if (copies.size() >= nextCleaning) ForgetDestroyed();
    // It sleeps until it is handed out, so its first steps run where it will stand.
    engine::Ref<SceneObject> copy;
    engine::BuildThenWake([&] {
        copy = engine::Instantiate(*original, *parking);
        copy->SetActive(false);
    });
    copies[copy.Id()].object = copy;
    const std::size_t slot = copy.Id().index;
    if (slot >= usedSlots.size()) usedSlots.resize(slot + 1);
    usedSlots[slot] = true;
    if (directory) directory->Note(*copy, id);
    return *copy;
}

void Pool::ForgetDestroyed() {
    std::erase_if(copies, [](const auto& entry) { return !entry.second.object; });
    // Erasing from a list leaves its other iterators valid, so the places kept in `copies` still
    // hold for the live copies.
    std::erase_if(activeList, [](const auto& copy) { return !copy; });
    std::erase_if(inactiveList, [](const auto& copy) { return !copy; });
    nextCleaning = 2 * copies.size() + 8;
}

}  // namespace game
