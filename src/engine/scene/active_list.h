#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// An item's place in one `ActiveList`. A copy of the item is not listed.
class ListPlace {
public:
    ListPlace() = default;
    ListPlace(const ListPlace&) {}
    ListPlace& operator=(const ListPlace&) = delete;

    bool Listed() const { return index != Nowhere; }

private:
    template <class T>
    friend class ActiveList;

    static constexpr std::size_t Nowhere = ~std::size_t{0};
    std::size_t index = Nowhere;
};

/// The items that a system works on, in the order in which they joined. Components join when they
/// are enabled and leave when they are disabled, so the inactive ones cost next to nothing. Both
/// take constant time, and both are safe during `ForEach`.
template <class T>
class ActiveList {
public:
    void Add(T& item, ListPlace& place) {
        if (place.Listed()) return;
        if (gaps > entries.size() / 2) CloseGaps();
        place.index = entries.size();
        entries.push_back({&item, &place});
    }

    void Remove(ListPlace& place) {
        if (!place.Listed()) return;
        entries[place.index] = {};
        place.index = ListPlace::Nowhere;
        ++gaps;
    }

    std::size_t Size() const { return entries.size() - gaps; }

    /// Visits the items that were listed when it began and have not left since. The visit of a
    /// component nearly always reads its object, whose first two cache lines (the transform, the
    /// watchers and the activity) are asked for along with it.
    template <class Visit>
    void ForEach(Visit&& visit) {
        ForEach(
            visit, [](const T& item) { __builtin_prefetch(&item); },
            [](const T& item) {
                if constexpr (requires { item.Object(); }) {
                    const auto* object = reinterpret_cast<const char*>(&item.Object());
                    __builtin_prefetch(object);
                    __builtin_prefetch(object + 64);
                }
            });
    }

    /// The same, for items whose visit reads far into memory. Items lie all over it, so asking
    /// for their memory a few steps ahead overlaps the waits: `fetchFar` is shown each item some
    /// steps before its visit, to ask for what the item's address tells, and `fetchNear` fewer
    /// steps before, to ask for what the item points to, which has arrived by then.
    template <class Visit, class FetchFar, class FetchNear>
    void ForEach(Visit&& visit, FetchFar&& fetchFar, FetchNear&& fetchNear) {
        // Closing a few gaps would renumber all that follow them, every item of a list that
        // changes in every frame: a gap costs a walk far less.
        if (gaps > entries.size() / 4) CloseGaps();
        const Walk walk(walks);
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            if (i + FarAhead < count && entries[i + FarAhead].item) {
                fetchFar(*entries[i + FarAhead].item);
            }
            if (i + NearAhead < count && entries[i + NearAhead].item) {
                fetchNear(*entries[i + NearAhead].item);
            }
            if (T* item = entries[i].item) visit(*item);
        }
    }

private:
    static constexpr std::size_t FarAhead = 4;
    static constexpr std::size_t NearAhead = 2;

    struct Entry {
        T* item = nullptr;
        ListPlace* place = nullptr;
    };

    struct Walk {
        explicit Walk(int& count) : count(++count) {}
        ~Walk() { --count; }
        int& count;
    };

    void CloseGaps() {
        if (walks > 0) return;
        std::erase_if(entries, [](const Entry& entry) { return !entry.item; });
        for (std::size_t i = 0; i < entries.size(); ++i) entries[i].place->index = i;
        gaps = 0;
    }

    std::vector<Entry> entries;
    std::size_t gaps = 0;
    int walks = 0;
};

}  // namespace engine
