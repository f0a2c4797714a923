#pragma once

#include <algorithm>
#include <atomic>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "foundation/helpers/extension_methods.h"

/// General helpers for lists and maps that the game does not use at present. An index that is out
/// of range throws.
namespace game {
namespace GenericExtension {

/// Of the members of `GenericExtension` only.
inline engine::RandomGenerator& rng() {
    static engine::RunRandom generator;
    return generator.Get();
}

/// Of a list of pointers.
template <class Pointer>
auto Clone(const std::vector<Pointer>& items) {
    std::vector<decltype(ExtensionMethods::Clone(*items.front()))> clones;
    for (const Pointer& item : items) clones.push_back(ExtensionMethods::Clone(*item));
    return clones;
}

template <class T>
void ShuffleList(std::vector<T>& items) {
    rng().Shuffle(items);
}

template <class T>
T GetRandomElement(const std::vector<T>& items) {
    if (items.empty()) throw std::invalid_argument("List is empty");
    return items[rng().Range(0, static_cast<int>(items.size()))];
}

}  // namespace GenericExtension

namespace ExtensionMethods {

template <class Items>
bool Had(Items&& items) {
    return Available(items);
}

template <class Items>
void Swap(Items& items, int source, int target) {
    std::swap(items.at(source), items.at(target));
}

/// The elements of `listCheck` that are not among `items`.
template <class T>
std::vector<T> DontExsist(const std::vector<T>& items, std::vector<T> listCheck) {
    std::erase_if(listCheck, [&](const T& item) { return std::ranges::count(items, item) > 0; });
    return listCheck;
}

/// Calls `action(element, row, column)`, row by row.
template <class Grid, class Action>
void Loop(Grid& grid, Action action) {
    for (int row = 0; row < std::ssize(grid); ++row) {
        for (int column = 0; column < std::ssize(grid[row]); ++column) {
            action(grid[row][column], row, column);
        }
    }
}

template <class T>
[[nodiscard]] std::vector<T> RemoveAt(std::vector<T> items, int index) {
    if (index < 0 || index >= std::ssize(items)) throw std::out_of_range("No such element");
    items.erase(items.begin() + index);
    return items;
}

/// The elements that do not satisfy the predicate.
template <class T, class Predicate>
[[nodiscard]] std::vector<T> Remove(std::vector<T> items, Predicate predicate) {
    std::erase_if(items, predicate);
    return items;
}

/// Appends.
template <class T>
[[nodiscard]] std::vector<T> Insert(std::vector<T> items, T item) {
    items.push_back(std::move(item));
    return items;
}

/// `newIndex` is where the element ends up.
template <class T>
void Move(std::vector<T>& items, int oldIndex, int newIndex) {
    T* const from = &items.at(oldIndex);
    T* const to = &items.at(newIndex);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

template <class Items, class Predicate>
bool Exist(const Items& items, Predicate predicate) {
    return std::ranges::any_of(items, predicate);
}

/// As deep as the copy constructor goes: all the way, for a record that holds its parts by value.
template <class T>
auto DeepCopy(const T& source) {
    return Clone(source);
}

template <class T>
auto CopyObject(const T& source) {
    return DeepCopy(source);
}

/// Replaces what the key held.
template <class Map>
void TryAdd(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    map.insert_or_assign(key, std::move(value));
}

/// Appends to the key's list.
template <class Key, class T>
void TryAdd(std::map<Key, std::vector<T>>& map, const std::type_identity_t<Key>& key,
            std::type_identity_t<T> value) {
    map[key].push_back(std::move(value));
}

/// The default key when no entry has the value.
template <class Map>
typename Map::key_type GetKeyBasedOnValue(const Map& map, const typename Map::mapped_type& value) {
    for (const auto& [key, stored] : map) {
        if (stored == value) return key;
    }
    return {};
}

/// At most that many, in random order and without repetition.
template <class Items>
auto GetRandomElements(const Items& items, int elementsCount) {
    std::vector<std::ranges::range_value_t<Items>> drawn(std::begin(items), std::end(items));
    engine::Random().Shuffle(drawn);
    const int kept = std::clamp(elementsCount, 0, static_cast<int>(drawn.size()));
    drawn.erase(drawn.begin() + kept, drawn.end());
    return drawn;
}

}  // namespace ExtensionMethods

namespace DictionaryExtensions {

/// The entries in random order: as a list, because a map keeps an order of its own.
template <class Map>
auto Shuffle(const Map& map) {
    using Entry = std::pair<typename Map::key_type, typename Map::mapped_type>;
    std::vector<Entry> entries(map.begin(), map.end());
    engine::Random().Shuffle(entries);
    return entries;
}

/// For a map whose keys are `Ref::Id`s: whether one of them belongs to nothing that lives.
template <class Map>
bool HasNullKeys(const Map& map) {
    return std::ranges::any_of(
        map, [](const auto& entry) { return !engine::detail::Resolve(entry.first); });
}

template <class Map>
void RemoveNullKeys(Map& map) {
    std::erase_if(map, [](const auto& entry) { return !engine::detail::Resolve(entry.first); });
}

}  // namespace DictionaryExtensions

namespace ClassExtensions {

/// Hands out its elements in turn, beginning with the second. It refuses an empty list.
template <class T>
class RoundRobinList {
public:
    explicit RoundRobinList(std::vector<T> items) : list(std::move(items)) {
        if (list.empty()) throw std::invalid_argument("list");
    }

    const T& Next() { return list[++position % list.size()]; }
    void Reset() { position = 0; }

private:
    std::vector<T> list;
    std::atomic<std::size_t> position = 0;
};

}  // namespace ClassExtensions
}  // namespace game
