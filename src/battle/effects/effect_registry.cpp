#include "battle/effects/effect_registry.h"

#include <algorithm>

namespace game {

void EffectRegistry::Entry::Add(SharedEffect effect) {
    const EffectType kind = effect->EffectType;
    effects.push_back(std::move(effect));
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
    if (unit.index < slots.size()) {
        Slot& slot = slots[unit.index];
        if (slot.used && slot.generation == unit.generation) return &slot.entry;
    }
    if (aside.empty()) return nullptr;
    const auto found = aside.find(unit);
    return found == aside.end() ? nullptr : &found->second;
}

EffectRegistry::Entry& EffectRegistry::Enter(engine::Handle unit) {
    if (Entry* entry = Find(unit)) return *entry;
    if (unit.index >= slots.size())
        slots.resize(std::max<std::size_t>(unit.index + 1, slots.size() * 2));
    Slot& slot = slots[unit.index];
    if (slot.used) return aside[unit];
    slot.used = true;
    slot.generation = unit.generation;
    ++listed;
    return slot.entry;
}

void EffectRegistry::Erase(engine::Handle unit) {
    if (unit.index < slots.size()) {
        Slot& slot = slots[unit.index];
        if (slot.used && slot.generation == unit.generation) {
            slot.used = false;
            slot.entry = {};
            --listed;
            return;
        }
    }
    aside.erase(unit);
}

void EffectRegistry::Clear() {
    slots.clear();
    listed = 0;
    aside.clear();
}

void EffectRegistry::Rename(const Effect& effect) {
    const auto rename = [&](Entry& entry) {
        for (std::size_t index = 0; index < entry.effects.size(); ++index) {
            if (entry.effects[index].get() == &effect) entry.SetKindAt(index, effect.EffectType);
        }
    };
    for (Slot& slot : slots) {
        if (slot.used) rename(slot.entry);
    }
    for (auto& [unit, entry] : aside) rename(entry);
}

}  // namespace game
