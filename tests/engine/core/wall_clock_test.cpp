/*
 * Checks dates, ISO text and the stepped clock in a fixed time zone with daylight saving, so local
 * results do not depend on the machine. The fixture sets TZ for each test, then puts the old value
 * back and returns the clock to system time.
 */
#include "engine/core/wall_clock.h"

#include <climits>
#include <cstdlib>
#include <ctime>

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

/// In a zone whose clocks go forward on 2026-03-08 and back on 2026-11-01, both at 02:00.
class WallClockTest : public testing::Test {
protected:
    WallClockTest() {
        // The value is copied, as setenv may invalidate the pointer. No value means that TZ was
        // unset and has to be unset again.
        if (const char* zone = std::getenv("TZ")) oldZone = zone;
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        tzset();
    }
    ~WallClockTest() override {
        oldZone ? setenv("TZ", oldZone->c_str(), 1) : unsetenv("TZ");
        WallClock::loop::Reset(std::nullopt);
    }

    static DateTime At(std::string_view text) { return DateTime::ParseIso(text).value(); }

private:
    std::optional<std::string> oldZone;
};

TEST_F(WallClockTest, KnowsTheCalendar) {
    const DateTime time = At("2024-03-01T23:59:59.5");
    EXPECT_EQ(time.DayOfWeek(), Weekday::Friday);
    // 31 days of January, 29 of February in a leap year, and one of March.
    EXPECT_EQ(time.DayOfYear(), 61);
    EXPECT_EQ(time.Date().AddDays(-1), DateTime::From(2024, 2, 29));
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(At("2020-01-01T00:00:00").UnixSeconds(), 1577836800);
    // Rounds down and not towards zero: a tenth of a second before 1970 is -1.
    EXPECT_EQ(At("1969-12-31T23:59:59.9").UnixSeconds(), -1);
    EXPECT_EQ(DateTime::FromTicks(time.Ticks()), time);
    EXPECT_FALSE(DateTime::FromTicks(-1));
    // So large a number of days is held at the last valid time, and one tick more is out of range.
    EXPECT_FALSE(DateTime::FromTicks(time.AddDays(INT_MAX).Ticks() + 1));
}

TEST_F(WallClockTest, IsoTextRoundTripsAndJunkIsRefused) {
    for (const char* text :
         {"2026-01-05T10:00:00.0012345-05:00", "2026-07-05T00:00:00.0000000-04:00"}) {
        EXPECT_EQ(At(text).ToIso(), text);
    }
    EXPECT_EQ(At("2026-01-05T03:00:00Z"), At("2026-01-04T22:00:00"));
    // 08:30 at +05:30 is 03:00 UTC, which is 22:00 of the day before at -05:00.
    EXPECT_EQ(At("2026-01-05T08:30:00+05:30"), At("2026-01-04T22:00:00"));
    for (const char* junk : {"", "2026-01-05", "2026-02-29T10:00:00", "2026-01-05T24:00:00",
                             "0000-01-05T10:00:00", "2026-01-05T10:00:00.", "2026-01-05T10:00:00x",
                             "2026-01-05T10:00:00+99:00", "2026-+1-05T10:00:00"}) {
        EXPECT_FALSE(DateTime::ParseIso(junk)) << junk;
    }
}

TEST_F(WallClockTest, DaysRunFromMidnightToMidnightAcrossDaylightSaving) {
    const DateTime spring = At("2026-03-08T00:00:00"), autumn = At("2026-11-01T00:00:00");
    EXPECT_EQ(spring.AddDays(1), At("2026-03-09T00:00:00"));
    // AddDays keeps the time of day, so the day that loses an hour lasts 23 hours.
    EXPECT_EQ(spring.AddDays(1).ToUtc() - spring.ToUtc(), 23h);
    EXPECT_EQ(autumn.AddDays(1).ToUtc() - autumn.ToUtc(), 25h);
    // 01:30 comes twice that night; the sum must mean the first, 90 minutes after midnight and not
    // 150.
    EXPECT_EQ((autumn + 90min).ToUtc() - autumn.ToUtc(), 90min);
}

TEST_F(WallClockTest, ASteppedClockAdvancesByWholeFrames) {
    WallClock::loop::Reset(At("2026-03-08T01:58:59"));
    for (int frame = 0; frame < 60; ++frame) WallClock::loop::BeginFrame(1.0f / 60);
    WallClock::loop::BeginFrame(60);
    // One second of small frames and one frame of 60 reach 02:00, where the clocks jump to 03:00.
    // The long frame is not capped.
    const DateTime expected = At("2026-03-08T03:00:00");
    EXPECT_GE(WallClock::Now(), expected);
    // Leaves room for the rounding of sixty frames, which may make the clock late but not early.
    EXPECT_LT(WallClock::Now(), expected + 1ms);

    WallClock::loop::Reset(std::nullopt);
    EXPECT_NEAR(WallClock::UtcNow().UnixSeconds(), std::time(nullptr), 60);
}

}  // namespace
}  // namespace engine
