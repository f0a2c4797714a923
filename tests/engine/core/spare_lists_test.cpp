#include "engine/core/spare_lists.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SpareListsTest, NestedBorrowersGetEmptyListsOfTheirOwnAndTheRoomIsKept) {
    SpareLists<int> spares;
    const int* room = nullptr;
    {
        auto outer = spares.Borrow();
        outer->assign(100, 1);
        room = outer->data();
        {
            auto inner = spares.Borrow();
            EXPECT_TRUE(inner->empty());
            inner->push_back(2);
            EXPECT_NE(inner->data(), room);
        }
        EXPECT_EQ(outer->size(), 100u);
    }
    // The larger list was handed back last, so it is lent first.
    auto again = spares.Borrow();
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 100u);
    EXPECT_EQ(again->data(), room);
}

}  // namespace
}  // namespace engine
