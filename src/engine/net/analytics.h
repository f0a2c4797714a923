#pragma once

#include "engine/core/log.h"

namespace engine {

/// Starts analytics, once at boot. The game has no analytics service, so nothing is ever sent.
inline void InitializeAnalytics() {
    LogInfo("Analytics initialised; nothing is collected or sent");
}

}  // namespace engine
