/*
 * Rethrows the exception in flight to sort it by type, so call it only inside a catch block;
 * elsewhere, `throw` ends the program.
 */
#include "engine/core/guard.h"

#include <exception>

#include "engine/core/log.h"

namespace engine {

void ReportException(const Entity* who, const char* step) {
    const std::string name = who ? who->Describe() : "The game";
    try {
        throw;
    } catch (const std::exception& error) {
        ReportFailure("{} failed in {}: {}", name, step, error.what());
    } catch (...) {
        ReportFailure("{} failed in {}", name, step);
    }
}

}  // namespace engine
