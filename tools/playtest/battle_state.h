#pragma once

#include <nlohmann/json_fwd.hpp>

namespace playtest {

/// The `battle` member of the state: null outside a battle. It lists only the units that are alive.
nlohmann::json DescribeBattle();

}  // namespace playtest
