/*
 * Checks the stateless helpers: random ids and points, number and time formatting, end point
 * parsing and conversion that clamps. Most cases sit on either side of a threshold or at the end
 * of a range, where a small change to a helper would first show.
 */
#include "foundation/helpers/utils.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gmock/gmock.h>

#include "foundation/helpers/game_utils.h"
#include "foundation/helpers/game_utils_extras.h"
#include "foundation/helpers/saturating.h"
#include "foundation/helpers/utils_extras.h"

namespace game {
namespace {

TEST(UtilsTest, ARandomIdHasWholeBytesOfUpperCaseDigits) {
    for (int i = 0; i < 50; ++i) {
        // Lengths 6 and 7 both give six digits: each byte makes two, and the odd one is dropped.
        // By the same rule a length of 1 gives no bytes and an empty string.
        EXPECT_THAT(Utils::GenerateRandomHexString(6 + i % 2),
                    testing::MatchesRegex("[0-9A-F]{6}"));
    }
    EXPECT_NE(Utils::GenerateRandomHexString(16), Utils::GenerateRandomHexString(16));
    EXPECT_EQ(Utils::GenerateRandomHexString(1), "");
}

TEST(UtilsTest, APointOnACircleKeepsItsDepth) {
    const engine::Vec3 center{1, 2, 3};
    const engine::Vec3 point = GameUtils::GetRandomPointOnCircle(center, 5);
    EXPECT_NEAR(glm::distance(point, center), 5, 1e-4);
    // Compared exactly, because the depth is to be carried over unchanged.
    EXPECT_EQ(point.z, 3);
}

TEST(UtilsTest, NumbersAndTimesChangeTheirFormAtTheThresholds) {
    // Shortened numbers are cut, not rounded: 9,999,999 gives 9,999K, not 10,000K. The 86,460
    // seconds are one day and one minute, so the day form leaves out the empty hours and the other
    // form counts 24 hours. The last case, 90,000 seconds, is 25 hours and reads as one day and
    // one hour.
    const std::pair<std::string, const char*> cases[] = {
        {GameUtils::MinimizeValue(99'999, true), "99,999"},
        {GameUtils::MinimizeValue(9'999'999, true), "9,999K"},
        {GameUtils::MinimizeValue(10'000'000, true), "10M"},
        {GameUtils::MinimizePrice(1500), "1,500"},
        {GameUtils::StringThousandSeperator(-123'456), "-123,456"},
        {Utils::GetStringTimeByTotalSeconds(86'460, true), "1d 1m "},
        {Utils::GetStringTimeByTotalSeconds(86'460, false), "24:01:00"},
        {Utils::GetStringTimeByTotalSeconds(3600), "1h 0m 0s"},
        {Utils::GetStringTimeByTotalSeconds_1(90'000), "01:01"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(UtilsTest, AnEndPointNeedsAnAddressAndAPort) {
    EXPECT_EQ(Utils::CreateIPEndPoint("10.0.0.1:8080").port, 8080);
    // In turn: no port, a host name instead of an address, an empty port, a negative one and one
    // above 65535.
    for (const char* bad : {"10.0.0.1", "host:80", "10.0.0.1:", "10.0.0.1:-1", "10.0.0.1:70000"}) {
        EXPECT_THROW(Utils::CreateIPEndPoint(bad), std::invalid_argument) << bad;
    }
}

TEST(UtilsTest, TruncationStopsAtTheEndsOfTheTypeAndTakesNaNAsZero) {
    using Int = std::numeric_limits<int>;
    // Casting NaN or a value outside the target's range to an integer is undefined in C++, so
    // these cases must be settled before any cast.
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int truncated;
    } cases[] = {{2.9, 2},
                 {-2.9, -2},
                 {1e12, Int::max()},
                 {-1e12, Int::min()},
                 {infinity, Int::max()},
                 {-infinity, Int::min()},
                 {std::nan(""), 0}};
    for (const auto& c : cases) EXPECT_EQ(SaturatingTruncate<int>(c.value), c.truncated) << c.value;
    // The largest 64-bit integer has no exact double and rounds up to 2^63, which is itself out of
    // range.
    EXPECT_EQ(SaturatingTruncate<std::int64_t>(1e30), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace game
