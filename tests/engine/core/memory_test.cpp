#include "engine/core/memory.h"

#include <cstring>
#include <utility>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(BlockTest, AGivenBackBlockServesOnlyWhatFitsInIt) {
    void* small = TakeBlock(100);
    std::memset(small, 1, 100);
    GiveBackBlock(small, 100);

    // Too big for the block that was given back, and far too big for any kept block.
    void* bigger = TakeBlock(200);
    void* huge = TakeBlock(100'000);
    EXPECT_NE(bigger, small);
    std::memset(bigger, 2, 200);
    std::memset(huge, 3, 100'000);

    // The whole of the block's size is there to use.
    void* fitting = TakeBlock(128);
    std::memset(fitting, 4, 128);
    if (KeepsBlocks) {
        EXPECT_EQ(fitting, small);
    }
    for (const auto& [block, size] : {std::pair{bigger, 200}, {huge, 100'000}, {fitting, 128}}) {
        GiveBackBlock(block, size);
    }
}

}  // namespace
}  // namespace engine
