#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/units/unit.h"

namespace game {

/// Sorts by rising `key(unit)`, which is asked once for each unit. Equals keep their order.
template <class Key>
void SortUnitsBy(UnitList& units, Key key) {
    using Keyed = std::pair<float, engine::Ref<Unit>>;
    std::vector<Keyed> keyed;
    keyed.reserve(units.size());
    for (const auto& unit : units) keyed.emplace_back(key(*unit), unit);
    std::ranges::stable_sort(keyed, {}, &Keyed::first);
    std::ranges::transform(keyed, units.begin(), &Keyed::second);
}

}  // namespace game
