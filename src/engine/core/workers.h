#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Runs a frame's independent pieces of work side by side: the calling thread and a small pool of
/// worker threads take chunks of an index range until it is done. A piece must touch nothing that
/// another piece touches — no shared list, random stream, event, or lazily worked-out matrix — so
/// that the result is the same whichever thread runs it and in whatever order.

/// Calls `work(begin, end)` over [0, count) in chunks of `grain` indices (the last may be shorter),
/// and returns once every chunk is done. The first exception a chunk throws is thrown here, after
/// the other chunks have finished. A call made from inside a chunk runs on its own thread alone.
void ForEachInParallel(std::size_t count, std::size_t grain,
                       const std::function<void(std::size_t begin, std::size_t end)>& work);

/// How many threads, the caller included, share the work. At least 1.
int ParallelThreads();

/// Caps the threads that share the work, the caller included; 1 runs everything on the caller.
/// Values above what the machine has are lowered to it.
void SetParallelThreads(int threads);

}  // namespace engine
