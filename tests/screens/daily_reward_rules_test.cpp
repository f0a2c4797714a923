/*
 * Pins the daily reward rules with fixed January 2026 dates, so nothing here depends on the real
 * clock. Day numbers, claim times, reward names and countdown text are each checked by calling
 * free functions with plain values. Stored input that cannot be used must fall back to a playable
 * state and not to an error.
 */
#include "screens/menu/daily_reward_rules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::DateTime;

// Dereferences the result of From unchecked, so pass only dates and times that exist.
DateTime At(int day, int hour, int minute = 0, int second = 0) {
    return *DateTime::From(2026, 1, day, hour, minute, second);
}

TEST(DailyRewardDays, SevenWrapToOneAndAnythingElseReadsAsOne) {
    for (int day = 1; day <= 6; ++day) EXPECT_EQ(NextRewardDay(day), day + 1);
    EXPECT_EQ(NextRewardDay(7), 1);
    for (const int stored : {1, 4, 7}) EXPECT_EQ(ReadRewardDay(stored), stored);
    for (const int stored : {0, 8, -3, 1'000'000}) EXPECT_EQ(ReadRewardDay(stored), 1);
}

TEST(DailyRewardClaims, OnePerCalendarDayFromMidnight) {
    struct Case {
        DateTime last, now;
        bool claimable;
    };
    const Case cases[] = {
        {At(5, 23, 59, 59), At(5, 23, 59, 59), false},
        {At(5, 23, 59, 59), At(6, 0, 0, 0), true},
        {At(5, 0, 0, 0), At(5, 23, 59, 59), false},
        {At(5, 10), At(9, 8), true},
        // A claim that the clock has not reached yet.
        {At(9, 10), At(5, 10), false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(CanClaimDailyReward(each.last, each.now), each.claimable) << each.now.ToIso();
    }
    EXPECT_EQ(GetNextClaimDate(At(5, 23, 59, 59)), At(6, 0));
}

TEST(DailyRewardClaims, StoredTimesRoundTripAndUnusableOnesCountAsMissing) {
    const DateTime now = At(5, 10);
    // The extra 1234 ticks are less than a second, so a stored form that kept only whole seconds
    // would fail the round trip.
    const DateTime claim = At(4, 21, 30, 15) + engine::TimeSpan{1234};
    EXPECT_EQ(ReadClaimTime(WriteClaimTime(claim), now), claim);
    EXPECT_EQ(WriteClaimTime(At(5, 10)), "639032040000000000");
    // Each unusable text reads as exactly one day before now, here the 4th at 10:00. That is an
    // earlier calendar day, so the player can claim at once.
    for (const std::string_view stored :
         {"", "yesterday", "-1", "12.5", "99999999999999999999", "3155378976000000000"}) {
        EXPECT_EQ(ReadClaimTime(stored, now), At(4, 10)) << stored;
    }
}

TEST(DailyRewardNames, NameTheRewardsOfThePopup) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"GO", "Gold"},
        {"GE", "Gem"},
        {"SP", "Skill Point"},
        {"EXP", "EXP"},
        {"shard_canon_turret", "canon_turret"},
        {"star", "star"}};
    for (const auto& [id, name] : cases) EXPECT_EQ(DailyRewardName(id), name);
}

TEST(DailyRewardCountdown, ShowsTwoDigitsForEachPart) {
    using namespace std::chrono;
    // Parts of a second are cut, not rounded: 9.9 seconds shows as 09. Negative time shows as
    // zero.
    EXPECT_EQ(FormatTimeLeft(hours{5} + minutes{7} + seconds{9} + milliseconds{900}), "05:07:09");
    EXPECT_EQ(FormatTimeLeft(seconds{1}), "00:00:01");
    EXPECT_EQ(FormatTimeLeft(engine::TimeSpan::zero()), "00:00:00");
    EXPECT_EQ(FormatTimeLeft(-seconds{3}), "00:00:00");
}

}  // namespace
}  // namespace game
