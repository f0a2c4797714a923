// The pool behind ForEachInParallel: threads started on first use and stopped at exit.

#include "engine/core/workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

/// Beyond this many threads a frame's pieces are too small to gain from more.
constexpr int MostThreads = 8;

thread_local bool insideChunk = false;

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
    std::mutex failureLock;
    std::exception_ptr failure;

    /// Takes chunks until none are left. True when this thread finished the last one.
    bool Drain() {
        bool finishedLast = false;
        insideChunk = true;
        for (;;) {
            const std::size_t begin = next.fetch_add(grain, std::memory_order_relaxed);
            if (begin >= count) break;
            try {
                (*work)(begin, std::min(count, begin + grain));
            } catch (...) {
                const std::scoped_lock hold(failureLock);
                if (!failure) failure = std::current_exception();
            }
            if (chunksLeft.fetch_sub(1, std::memory_order_acq_rel) == 1) finishedLast = true;
        }
        insideChunk = false;
        return finishedLast;
    }
};

class Pool {
public:
    explicit Pool(int threads) : wanted(threads) {}

    ~Pool() {
        {
            const std::scoped_lock hold(lock);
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
        StartWorkers();
        {
            const std::scoped_lock hold(lock);
            current = &job;
            helpersWanted = wanted - 1;
            ++generation;
        }
        wake.notify_all();
        bool finishedLast = job.Drain();
        std::unique_lock hold(lock);
        if (finishedLast) allDone = true;
        // Workers that joined late find no chunk left, but still hold the job until they let go.
        done.wait(hold, [&] { return allDone && helpersInside == 0; });
        current = nullptr;
        helpersWanted = 0;
        allDone = false;
    }

private:
    void StartWorkers() {
        while (static_cast<int>(threads.size()) < wanted - 1) {
            threads.emplace_back([this] { Serve(); });
        }
    }

    void Serve() {
        std::uint64_t seen = 0;
        std::unique_lock hold(lock);
        for (;;) {
            wake.wait(hold, [&] { return stopping || (generation != seen && helpersWanted > 0); });
            if (stopping) return;
            seen = generation;
            --helpersWanted;
            ++helpersInside;
            Job* job = current;
            hold.unlock();
            const bool finishedLast = job->Drain();
            hold.lock();
            if (finishedLast) allDone = true;
            --helpersInside;
            if (allDone && helpersInside == 0) done.notify_all();
        }
    }

    std::mutex runLock;
    std::mutex lock;
    std::condition_variable wake;
    std::condition_variable done;
    std::vector<std::thread> threads;
    Job* current = nullptr;
    std::uint64_t generation = 0;
    int wanted;
    int helpersWanted = 0;
    int helpersInside = 0;
    bool allDone = false;
    bool stopping = false;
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
    if (insideChunk || count <= grain || pool.Threads() == 1) {
        const bool nested = insideChunk;
        job.Drain();
        insideChunk = nested;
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
