// The pool behind ForEachInParallel: threads started on first use and stopped at exit.

#include "engine/core/workers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

/// Beyond this many threads a frame's pieces are too small to gain from more.
constexpr int MostThreads = 8;

/// Starts true, so that it is kept with the thread's initial data rather than zeroed apart: a
/// lone zeroed byte of per-thread data has left a program that its loader could not protect.
thread_local bool outsideChunk = true;

int MachineThreads() {
    const int machine = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(machine, 1, MostThreads);
}

/// One range of work, shared by the threads that take its chunks.
struct Job {
    const std::function<void(std::size_t, std::size_t)>* work = nullptr;
    std::size_t count = 0;
    std::size_t grain = 1;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> chunksLeft{0};
    /// How many more workers may join.
    std::atomic<int> seats{0};
    std::mutex failureLock;
    std::exception_ptr failure;

    void Drain() {
        const bool outside = outsideChunk;
        outsideChunk = false;
        for (;;) {
            const std::size_t begin = next.fetch_add(grain, std::memory_order_relaxed);
            if (begin >= count) break;
            try {
                (*work)(begin, std::min(count, begin + grain));
            } catch (...) {
                const std::scoped_lock hold(failureLock);
                if (!failure) failure = std::current_exception();
            }
            chunksLeft.fetch_sub(1, std::memory_order_acq_rel);
        }
        outsideChunk = outside;
    }
};

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

/// A frame hands out its pieces a few times in quick succession. Workers wait this long for the
/// next job before they go to sleep, since waking a sleeping thread costs more than most pieces.
constexpr auto SpinBeforeSleep = std::chrono::microseconds(500);

class Pool {
public:
    explicit Pool(int threads) : wanted(threads) {}

    ~Pool() {
        {
            const std::scoped_lock hold(sleepLock);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    int Threads() const { return wanted; }

    void SetThreads(int count) {
        const std::scoped_lock hold(runLock);
        wanted = std::clamp(count, 1, MachineThreads());
    }

    void Run(Job& job) {
        const std::scoped_lock running(runLock);
        while (static_cast<int>(threads.size()) < wanted - 1) {
            threads.emplace_back([this] { Serve(); });
        }
        job.seats = wanted - 1;
        current = &job;
        generation.fetch_add(1);
        if (sleeping.load() > 0) {
            { const std::scoped_lock hold(sleepLock); }
            wake.notify_all();
        }
        job.Drain();
        while (job.chunksLeft.load(std::memory_order_acquire) != 0) Pause();
        // A worker that comes late finds no job, or one with no chunk left; wait until none
        // still holds this one.
        current = nullptr;
        while (inside.load() != 0) Pause();
    }

private:
    void Serve() {
        std::uint64_t seen = 0;
        for (;;) {
            std::uint64_t now = generation.load();
            const auto spinUntil = std::chrono::steady_clock::now() + SpinBeforeSleep;
            while (now == seen && !stopping.load(std::memory_order_relaxed)) {
                if (std::chrono::steady_clock::now() < spinUntil) {
                    Pause();
                } else {
                    std::unique_lock hold(sleepLock);
                    ++sleeping;
                    wake.wait(hold, [&] { return generation.load() != seen || stopping.load(); });
                    --sleeping;
                }
                now = generation.load();
            }
            if (stopping.load()) return;
            seen = now;
            ++inside;
            Job* job = current.load();
            if (job && job->seats.fetch_sub(1) > 0) job->Drain();
            --inside;
        }
    }

    std::mutex runLock;
    std::mutex sleepLock;
    std::condition_variable wake;
    std::vector<std::thread> threads;
    std::atomic<Job*> current{nullptr};
    std::atomic<std::uint64_t> generation{0};
    std::atomic<int> sleeping{0};
    std::atomic<int> inside{0};
    std::atomic<bool> stopping{false};
    int wanted;
};

Pool& ThePool() {
    static Pool pool(MachineThreads());
    return pool;
}

}  // namespace

void ForEachInParallel(std::size_t count, std::size_t grain,
                       const std::function<void(std::size_t, std::size_t)>& work) {
    if (count == 0) return;
    grain = std::max<std::size_t>(grain, 1);
    Pool& pool = ThePool();
    Job job;
    job.work = &work;
    job.count = count;
    job.grain = grain;
    job.chunksLeft = (count + grain - 1) / grain;
    if (!outsideChunk || count <= grain || pool.Threads() == 1) {
        job.Drain();
    } else {
        pool.Run(job);
    }
    if (job.failure) std::rethrow_exception(job.failure);
}

int ParallelThreads() {
    return ThePool().Threads();
}

void SetParallelThreads(int threads) {
    ThePool().SetThreads(threads);
}

}  // namespace engine
