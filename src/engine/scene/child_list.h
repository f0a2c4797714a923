#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

class SceneObject;

/// An object's children in order. Taking one away from either end takes constant time, however
/// many there are: a pool parks thousands and hands out the oldest.
class ChildList {
public:
    auto begin() const { return items.begin() + first; }
    auto end() const { return items.end(); }
    std::size_t size() const { return items.size() - first; }
    SceneObject* operator[](std::size_t index) const { return items[first + index]; }

    int IndexOf(const SceneObject* child) const {
        if (items.back() == child) return static_cast<int>(size()) - 1;
        return static_cast<int>(std::find(begin(), end(), child) - begin());
    }

    void Insert(std::size_t index, SceneObject* child) { items.insert(begin() + index, child); }

    void Erase(const SceneObject* child) {
        if (const int index = IndexOf(child); index > 0) {
            items.erase(begin() + index);
        } else if (++first > items.size() / 2) {
            items.erase(items.begin(), begin());
            first = 0;
        }
    }

private:
    std::vector<SceneObject*> items;
    std::size_t first = 0;
};

}  // namespace engine
