/*
 * Stores each unit's effects and finds them by entity handle. A handle's index leads through
 * `places` to a record, whose generation must match; a unit whose slot is taken by another
 * generation is kept in `aside`. Erased records are reused, and the kinds kept in an entry must
 * stay in step with its effects through every change.
 */
#include "battle/effects/effect_registry.h"

#include <algorithm>

namespace game {

void EffectRegistry::Entry::Add(SharedEffect effect) {
    const EffectType kind = effect->EffectType;
    effects.push_back(std::move(effect));
    // Room for the kind must exist before `SetKindAt` writes it: the seventh effect is the first
    // to need `farKinds`.
    if (effects.size() > nearKinds.size()) farKinds.push_back(kind);
    SetKindAt(effects.size() - 1, kind);
}

void EffectRegistry::Entry::SetKindAt(std::size_t index, EffectType kind) {
    if (index < nearKinds.size()) {
        nearKinds[index] = kind;
    } else {
        farKinds[index - nearKinds.size()] = kind;
    }
}

void EffectRegistry::Entry::Remove(std::size_t index) {
    // Shifts the kinds down before the effect goes, as both steps rely on the old size. Removing
    // index 2 of 7 moves kinds 3 to 6 into 2 to 5, so the one in `farKinds` passes into the last
    // near slot and `farKinds` is left empty.
    for (std::size_t later = index + 1; later < effects.size(); ++later) {
        SetKindAt(later - 1, KindAt(later));
    }
    if (effects.size() > nearKinds.size()) farKinds.pop_back();
    effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(index));
}

SharedEffect EffectRegistry::Entry::First(EffectType kind) const {
    for (std::size_t index = 0; index < effects.size(); ++index) {
        if (KindAt(index) == kind) return effects[index];
    }
    return nullptr;
}

EffectRegistry::Entry* EffectRegistry::Find(engine::Handle unit) {
    if (unit.index < places.size() && places[unit.index] != 0) {
        // The pointer holds only until the next `Enter`, which may grow `records` and move the
        // entries.
        Record& record = records[places[unit.index] - 1];
        if (record.used && record.generation == unit.generation) return &record.entry;
    }
    if (aside.empty()) return nullptr;
    const auto found = aside.find(unit);
    return found == aside.end() ? nullptr : &found->second;
}

EffectRegistry::Entry& EffectRegistry::Enter(engine::Handle unit) {
    if (Entry* entry = Find(unit)) return *entry;
    // At least doubles, so that rising indices do not resize each time: index 8 with 8 places
    // gives 16. New places are 0, meaning no record.
    if (unit.index >= places.size())
        places.resize(std::max<std::size_t>(unit.index + 1, places.size() * 2));
    // An older tenant of the slot still holds it.
    if (places[unit.index] != 0) return aside[unit];
    std::uint32_t place = 0;
    if (freePlaces.empty()) {
        records.emplace_back();
        // Taken after the insertion, so the first record gets place 1 and 0 stays free to mean
        // none.
        place = static_cast<std::uint32_t>(records.size());
    } else {
        place = freePlaces.back();
        freePlaces.pop_back();
    }
    places[unit.index] = place;
    Record& record = records[place - 1];
    record.used = true;
    record.generation = unit.generation;
    ++listed;
    return record.entry;
}

void EffectRegistry::Erase(engine::Handle unit) {
    if (unit.index < places.size() && places[unit.index] != 0) {
        const std::uint32_t place = places[unit.index];
        Record& record = records[place - 1];
        if (record.generation == unit.generation) {
            record.used = false;
            // Releases the effects now, and leaves the record empty for the next unit, since
            // `Enter` does not clear a reused one.
            record.entry = {};
            freePlaces.push_back(place);
            places[unit.index] = 0;
            --listed;
            return;
        }
    }
    aside.erase(unit);
}

void EffectRegistry::Clear() {
    places.clear();
    records.clear();
    freePlaces.clear();
    listed = 0;
    aside.clear();
}

void EffectRegistry::Rename(const Effect& effect) {
    const auto rename = [&](Entry& entry) {
        for (std::size_t index = 0; index < entry.effects.size(); ++index) {
            if (entry.effects[index].get() == &effect) entry.SetKindAt(index, effect.EffectType);
        }
    };
    // An effect does not know its entries, so all are searched, and the cost grows with the number
    // of records.
    for (Record& record : records) {
        if (record.used) rename(record.entry);
    }
    for (auto& [unit, entry] : aside) rename(entry);
}

}  // namespace game
