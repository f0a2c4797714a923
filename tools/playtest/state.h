#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"

namespace playtest {

/// The running game, as the `state` command answers it.
nlohmann::json DescribeState();

/// Rounded to a thousandth, which keeps a float's noise out of the answers.
nlohmann::json ToJson(float number);
nlohmann::json ToJson(engine::Vec2 point);
nlohmann::json ToJson(engine::Vec3 point);

}  // namespace playtest
