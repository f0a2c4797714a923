#pragma once

#include <optional>

#include "engine/core/date_time.h"

/// The date and the time of day: the system's, or a stepped clock that advances with the frames, so
/// that a run can be repeated. Neither the time scale nor the cap on a frame's length touches it.
namespace engine::WallClock {

/// Local time.
DateTime Now();
DateTime UtcNow();

/// For the frame loop.
namespace loop {
/// Steps from the local time `start`; without one, follows the system's clock.
void Reset(std::optional<DateTime> start);
void BeginFrame(float realSeconds);
}  // namespace loop

}  // namespace engine::WallClock
