/*
 * Turns SIGTERM and SIGINT into a lock-free flag that `QuitRequested` reads; the handler does
 * nothing else.
 */
#include "engine/platform/signals.h"

#include <atomic>
#include <csignal>

namespace engine {
namespace {

std::atomic<bool> quitRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler must not take a lock");

}  // namespace

void CatchQuitSignals() {
    // The zeroed flags leave out SA_RESTART, so a waiting read returns with EINTR.
    struct sigaction action = {};
    action.sa_handler = [](int) { quitRequested = true; };
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool QuitRequested() {
    return quitRequested;
}

}  // namespace engine
