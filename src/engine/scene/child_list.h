#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

class SceneObject;

/// An object's children in order. Taking one away takes time in proportion to its distance from the
/// nearer end, however many there are: a pool parks thousands and hands out the oldest, and a
/// crowd of short-lived children leaves the oldest first.
class ChildList {
public:
    auto begin() const { return items.begin() + first; }
    auto end() const { return items.end(); }
    std::size_t size() const { return items.size() - first; }
    SceneObject* operator[](std::size_t index) const { return items[first + index]; }

    /// `size()` when it is not there. Looks from both ends at once.
    int IndexOf(const SceneObject* child) const {
        for (std::size_t low = first, high = items.size(); low < high; ++low) {
            if (items[--high] == child) return static_cast<int>(high - first);
            if (items[low] == child) return static_cast<int>(low - first);
        }
        return static_cast<int>(size());
    }

    void Insert(std::size_t index, SceneObject* child) { items.insert(begin() + index, child); }
    void Reserve(std::size_t count) { items.reserve(first + count); }

    void Erase(const SceneObject* child) {
        const std::size_t index = IndexOf(child);
        if (index == size()) return;
        const auto start = items.begin() + static_cast<std::ptrdiff_t>(first);
        const auto place = start + static_cast<std::ptrdiff_t>(index);
        if (index >= size() - index) {
            items.erase(place);
            return;
        }
        // Those before it move up by one, so the list starts a place later.
        std::move_backward(start, place, place + 1);
        if (++first > items.size() / 2) {
            items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(first));
            first = 0;
        }
    }

private:
    std::vector<SceneObject*> items;
    std::size_t first = 0;
};

}  // namespace engine
