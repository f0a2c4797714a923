#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time in ticks of 100 ns. `std::chrono::hh_mm_ss` splits it for a countdown.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// What a calendar and a clock on the wall show, in the years 1 to 9999. It carries no time zone:
/// whoever holds one knows whether it is local or UTC. Arithmetic is the calendar's, so a day after
/// midnight is midnight also when daylight saving begins in between; convert both ends with `ToUtc`
/// to learn how much time really passes.
class DateTime {
public:
    /// 0001-01-01 00:00.
    constexpr DateTime() = default;

    /// Empty when there is no such date or time.
    static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0);
    /// Empty outside the calendar's range.
    static std::optional<DateTime> FromTicks(std::int64_t ticks);
    /// In UTC.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    /// Reads "2026-01-05T10:00:00", with an optional fraction of the second and an optional "Z" or
    /// "+01:00", as a local time: one with an offset is converted. Empty for anything else.
    static std::optional<DateTime> ParseIso(std::string_view text);

    /// Writes a local time as "2026-01-05T10:00:00.0000000+01:00".
    std::string ToIso() const;
    /// Since 0001-01-01 00:00.
    std::int64_t Ticks() const { return sinceYearOne.count(); }
    /// Of a time in UTC, rounded down.
    std::int64_t UnixSeconds() const;

    int Year() const;
    /// From 1, as are the day and the day of the year.
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Weekday DayOfWeek() const;
    TimeSpan TimeOfDay() const;
    /// The midnight that began this day.
    DateTime Date() const;

    /// Sums stop at the ends of the calendar.
    DateTime AddDays(int days) const;
    DateTime operator+(TimeSpan span) const;
    TimeSpan operator-(DateTime earlier) const { return sinceYearOne - earlier.sinceYearOne; }
    auto operator<=>(const DateTime&) const = default;

    /// From UTC to the system's time zone.
    DateTime ToLocal() const;
    /// From the system's time zone to UTC. A time that the clocks show twice is taken as the first;
    /// one that they skip, as if they had not been put forward yet.
    DateTime ToUtc() const;

private:
    std::chrono::year_month_day Calendar() const;

    TimeSpan sinceYearOne{0};
};

}  // namespace engine
