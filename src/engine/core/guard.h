#pragma once

#include <utility>

#include "engine/core/entity.h"

namespace engine {

/// Logs the exception being handled as a failure of `who` in `step`. `who` may be null.
void ReportException(const Entity* who, const char* step);

/// The boundary between the engine and a callback: what the callback throws is logged and counted,
/// and the engine goes on. Returns false when it threw.
template <class Callback>
bool Guarded(const Entity* who, const char* step, Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
        return true;
    } catch (...) {
        ReportException(who, step);
        return false;
    }
}

}  // namespace engine
