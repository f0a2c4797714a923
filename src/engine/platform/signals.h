#pragma once

namespace engine {

/// Makes SIGTERM and SIGINT ask to quit instead of ending the process, so that the main loop ends
/// in order and the stores are flushed. They also interrupt a read that the main thread waits in.
void CatchQuitSignals();

/// Whether one of them has arrived. A main loop asks once per frame.
bool QuitRequested();

}  // namespace engine
