#pragma once

#include <nlohmann/json_fwd.hpp>

namespace playtest {

/// The `board` member of the state: null in a scene without a board.
nlohmann::json DescribeBoard();

}  // namespace playtest
