#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "battle/effects/effect.h"

namespace game {

/// Each unit's effects in the order of their registration, with their kinds kept beside them so
/// that the search for a running effect of a kind reads no effect. A unit's entry is found through
/// the slot of its entity's index, in two reads; an entry for an older tenant of that
/// slot, which a unit leaves only if it never goes, is kept aside.
class EffectRegistry {
public:
    struct Entry {
        std::vector<SharedEffect> effects;

        void Add(SharedEffect effect);
        void Remove(std::size_t index);
        /// The first registered of that kind, or null.
        SharedEffect First(EffectType kind) const;
        /// The kind of each, as it was when it was registered or last renamed.
        EffectType KindAt(std::size_t index) const {
            return index < nearKinds.size() ? nearKinds[index] : farKinds[index - nearKinds.size()];
        }
        void SetKindAt(std::size_t index, EffectType kind);

    private:
        /// The kinds of the first few lie in the entry itself, so that a search reads no more.
        std::array<EffectType, 6> nearKinds{};
        std::vector<EffectType> farKinds;
    };

    /// Null when the unit has no entry.
    Entry* Find(engine::Handle unit);
    /// Makes an empty entry when it has none.
    Entry& Enter(engine::Handle unit);
    void Erase(engine::Handle unit);
    bool Empty() const { return listed == 0 && aside.empty(); }
    void Clear();
    /// After that effect's kind has changed, wherever it is registered.
    void Rename(const Effect& effect);

private:
    struct Record {
        std::uint32_t generation = 0;
        bool used = false;
        Entry entry;
    };
    /// For each entity index, one more than the place of its unit's record, or 0: four bytes an
    /// entity, while the records themselves are only as many as the units that hold effects.
    std::vector<std::uint32_t> places;
    std::vector<Record> records;
    /// Places of records whose unit has gone, to be given to the next.
    std::vector<std::uint32_t> freePlaces;
    std::size_t listed = 0;
    std::unordered_map<engine::Handle, Entry> aside;
};

}  // namespace game
