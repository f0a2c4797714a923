/*
 * Tells the time from the system's clock or, once Reset is given a start, from that start plus the
 * summed lengths of the frames.
 */
#include "engine/core/wall_clock.h"

#include <cmath>
#include <ctime>

namespace engine::WallClock {
namespace {

std::optional<DateTime> steppedStartUtc;
/// Finer than ticks, which cannot hold a sixtieth of a second.
std::chrono::duration<double> stepped{0};

}  // namespace

DateTime Now() {
    return UtcNow().ToLocal();
}

DateTime UtcNow() {
    // Rounds the sum rather than each frame, so rounding errors do not build up.
    if (steppedStartUtc) return *steppedStartUtc + std::chrono::round<TimeSpan>(stepped);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(0) + std::chrono::floor<TimeSpan>(sinceEpoch);
}

void loop::Reset(std::optional<DateTime> start) {
    // Loads the time zone before `start` is converted to UTC.
    tzset();
    steppedStartUtc = start ? std::optional(start->ToUtc()) : std::nullopt;
    stepped = {};
}

void loop::BeginFrame(float realSeconds) {
    if (realSeconds > 0 && std::isfinite(realSeconds)) {
        stepped += std::chrono::duration<double>(realSeconds);
    }
}

}  // namespace engine::WallClock
