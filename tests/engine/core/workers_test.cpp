/*
 * Checks that ForEachInParallel covers an index range exactly once, survives a throwing chunk and
 * can be called from within a chunk. The thread count set by SetParallelThreads is shared by the
 * whole process, so the tests that change it set it to 8 at the end.
 */
#include "engine/core/workers.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Workers, EveryIndexIsVisitedOnceInChunksOfTheGrainWhateverTheThreads) {
    for (const int threads : {1, 4}) {
        SetParallelThreads(threads);
        for (const std::size_t count : {0UL, 1UL, 7UL, 1000UL, 1001UL}) {
            // Plain ints suffice because each index belongs to one chunk; the chunk counter is
            // shared between threads and has to be atomic.
            std::vector<int> visits(count, 0);
            std::atomic<int> longChunks = 0;
            ForEachInParallel(count, 10, [&](std::size_t begin, std::size_t end) {
                if (end - begin > 10) ++longChunks;
                for (std::size_t index = begin; index < end; ++index) ++visits[index];
            });
            EXPECT_EQ(std::ranges::count(visits, 1), static_cast<long>(count))
                << threads << " threads, " << count;
            EXPECT_EQ(longChunks, 0);
        }
    }
    SetParallelThreads(8);
}

TEST(Workers, AThrowingChunkLetsTheOthersFinishAndIsRethrown) {
    for (const int threads : {1, 4}) {
        SetParallelThreads(threads);
        std::atomic<int> done = 0;
        EXPECT_THROW(ForEachInParallel(100, 1,
                                       [&](std::size_t begin, std::size_t) {
                                           // A grain of 1 makes 100 chunks, so one of them begins
                                           // at 3 and the other 99 are counted.
                                           if (begin == 3) throw std::runtime_error("broken");
                                           ++done;
                                       }),
                     std::runtime_error);
        EXPECT_EQ(done, 99) << threads << " threads";
        // The pool is still usable afterwards.
        std::atomic<int> after = 0;
        ForEachInParallel(50, 5, [&](std::size_t begin, std::size_t end) {
            after += static_cast<int>(end - begin);
        });
        EXPECT_EQ(after, 50);
    }
    SetParallelThreads(8);
}

TEST(Workers, ACallInsideAChunkRunsOnThatThreadAndStillCoversItsRange) {
    std::vector<std::atomic<int>> sums(16);
    // The body ignores its end, so the check relies on chunks of one index; a longer one would
    // leave some sums at 0.
    ForEachInParallel(16, 1, [&](std::size_t outer, std::size_t) {
        ForEachInParallel(100, 7, [&](std::size_t begin, std::size_t end) {
            for (std::size_t index = begin; index < end; ++index) sums[outer] += 1;
        });
    });
    for (const auto& sum : sums) EXPECT_EQ(sum, 100);
    EXPECT_GE(ParallelThreads(), 1);
}

}  // namespace
}  // namespace engine
