/*
 * Checks the text helpers at their edges, where input is empty, only partly a number or out of
 * range.
 */
#include "engine/core/text.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Text, CaseTrimmingAndSplitting) {
    // Only ASCII letters change; [ and { come right after Z and z and would expose a range one too
    // wide.
    EXPECT_EQ(ToLower("AZ[É"), "az[É");
    EXPECT_EQ(ToUpper("az{é"), "AZ{é");
    EXPECT_TRUE(EqualsIgnoreCase("Hero", "hERO"));
    EXPECT_FALSE(EqualsIgnoreCase("Hero", "Heroes"));
    EXPECT_EQ(Trim("\t a b\r\n"), "a b");
    EXPECT_EQ(Trim("  "), "");
    EXPECT_THAT(Split("a,,b,", ','), testing::ElementsAre("a", "", "b", ""));
}

TEST(Text, ANumberIsTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInt(" +12\r"), 12);
    EXPECT_EQ(ParseFloat("-.5e1"), -5.0f);
    EXPECT_EQ(ParseInt64("3000000000"), 3'000'000'000);
    EXPECT_FALSE(ParseInt("3000000000"));
    // 1e99 is well formed but too large for a float, so it is refused and not turned into
    // infinity.
    for (const char* junk : {"", "+", "+-1", "1,5", "1 2", "0x1", "nan", "inf", "1e99"}) {
        EXPECT_FALSE(ParseInt(junk)) << junk;
        EXPECT_FALSE(ParseFloat(junk)) << junk;
    }
}

}  // namespace
}  // namespace engine
