/*
 * Checks that colour text is read with three, six or eight hex digits after a #, each of three
 * digits being doubled, so #1aF is 11AAFF.
 */
#include "engine/core/color.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Color, ReadsItsThreeFormsAndNothingElse) {
    EXPECT_EQ(Color::Parse("#1aF"), Color::Hex(0x11AAFF));
    EXPECT_EQ(Color::Parse("#12345600"), Color::Hex(0x123456, 0));
    EXPECT_EQ(Color::Parse("#0a80ff")->ToHex(), "#0A80FF");
    for (const char* junk : {"", "#", "123456", "#12345", "#12345g", "#-12", "#123456789"}) {
        EXPECT_FALSE(Color::Parse(junk)) << junk;
    }
}

}  // namespace
}  // namespace engine
