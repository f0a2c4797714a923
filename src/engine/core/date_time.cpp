/*
 * Turns calendar fields, ISO text and Unix seconds into one count of ticks since year 1, and back.
 * Sums go through `operator+`, which holds that count inside the calendar, so the getters never
 * meet a negative one. Local time is reached by adding the system's offset at a UTC moment; the
 * way back has to search for the offset, since a local time alone does not tell it.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <ctime>

#include <fmt/core.h>

#include "engine/core/text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;
using namespace std::chrono_literals;

constexpr chrono::sys_days FirstDay = 1y / 1 / 1;
// 3,652,059 days. It is the first length that no longer fits, so the last valid time is one tick
// less.
constexpr chrono::days CalendarLength = chrono::sys_days(10000y / 1 / 1) - FirstDay;
constexpr TimeSpan UnixEpoch = chrono::sys_days() - FirstDay;
constexpr std::size_t FractionDigits = 7;

/// How far the local clocks are ahead of UTC at that moment.
chrono::seconds OffsetAt(DateTime utc) {
    const std::time_t moment = utc.UnixSeconds();
    std::tm local{};
    return localtime_r(&moment, &local) ? chrono::seconds(local.tm_gmtoff) : 0s;
}

/// In `shape`, '0' stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
    // Unequal lengths do not match either, so text that passes has a digit wherever `DigitsAt`
    // will look.
    return std::ranges::equal(text, shape, [](char c, char wanted) {
        return wanted == '0' ? c >= '0' && c <= '9' : c == wanted;
    });
}

int DigitsAt(std::string_view text, std::size_t start, std::size_t count = 2) {
    return ParseInt(text.substr(start, count)).value();
}

/// Takes ".123" off the front of `text`, if it is there.
TimeSpan TakeFraction(std::string_view& text) {
    if (!HasShape(text.substr(0, 2), ".0")) return 0s;
    const std::size_t end = std::min(text.find_first_not_of("0123456789", 1), text.size());
    std::string digits(text.substr(1, end - 1));
    // Pads or cuts to whole ticks: ".5" becomes 5000000, half a second, and the digits after the
    // seventh are dropped, not rounded.
    digits.resize(FractionDigits, '0');
    text.remove_prefix(end);
    return TimeSpan(DigitsAt(digits, 0, FractionDigits));
}

std::optional<chrono::minutes> ParseOffset(std::string_view text) {
    if (text == "Z") return 0min;
    if (!HasShape(text, "+00:00") && !HasShape(text, "-00:00")) return std::nullopt;
    const chrono::hours hours(DigitsAt(text, 1));
    const chrono::minutes minutes(DigitsAt(text, 4));
    if (hours > 14h || minutes > 59min) return std::nullopt;
    // The sign covers the minutes too: "-05:30" is -330 minutes.
    return (hours + minutes) * (text[0] == '-' ? -1 : 1);
}

}  // namespace

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute,
                                       int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // Checked before the chrono types see the numbers, because their month and day are too narrow
    // to hold any int faithfully.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Catches days that the month lacks, such as 29 February 2023.
    if (!date.ok()) return std::nullopt;
    return DateTime() + (chrono::sys_days(date) - FirstDay) + hour * 1h + minute * 1min +
           second * 1s;
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || TimeSpan(ticks) >= CalendarLength) return std::nullopt;
    return DateTime() + TimeSpan(ticks);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    constexpr chrono::seconds Limit = CalendarLength;
    // Clamped while still in seconds, since a huge count would overflow when turned into ticks.
    // The sum then stops at the calendar's ends.
    return DateTime() + UnixEpoch + std::clamp(chrono::seconds(seconds), -Limit, Limit);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    constexpr std::string_view Shape = "0000-00-00T00:00:00";
    if (!HasShape(text.substr(0, Shape.size()), Shape)) return std::nullopt;
    const auto whole = From(DigitsAt(text, 0, 4), DigitsAt(text, 5), DigitsAt(text, 8),
                            DigitsAt(text, 11), DigitsAt(text, 14), DigitsAt(text, 17));
    if (!whole) return std::nullopt;
    text.remove_prefix(Shape.size());
    const DateTime written = *whole + TakeFraction(text);
    if (text.empty()) return written;
    const auto offset = ParseOffset(text);
    if (!offset) return std::nullopt;
    // The offset is taken off to reach UTC first: 10:00 at "+01:00" is 09:00 UTC, which then
    // becomes local.
    return (written + -*offset).ToLocal();
}

std::string DateTime::ToIso() const {
    const chrono::hh_mm_ss time(TimeOfDay());
    // Splits into a magnitude and a sign, so the sign is written once, before the hours.
    const chrono::hh_mm_ss offset(*this - ToUtc());
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", Year(), Month(),
                       Day(), time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count(), offset.is_negative() ? '-' : '+',
                       offset.hours().count(), offset.minutes().count());
}

std::int64_t DateTime::UnixSeconds() const {
    // Rounds down before 1970 as well: half a second before the epoch is -1, not 0.
    return chrono::floor<chrono::seconds>(sinceYearOne - UnixEpoch).count();
}

chrono::year_month_day DateTime::Calendar() const {
    return FirstDay + chrono::floor<chrono::days>(sinceYearOne);
}

int DateTime::Year() const {
    return static_cast<int>(Calendar().year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar().month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar().day()));
}

int DateTime::DayOfYear() const {
    // The division drops the part of a day: noon on 1 February is 31.5 days in, which gives 31 + 1
    // = 32.
    return static_cast<int>((*this - From(Year(), 1, 1).value()) / chrono::days(1)) + 1;
}

Weekday DateTime::DayOfWeek() const {
    return static_cast<Weekday>(chrono::weekday(Calendar()).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const {
    return sinceYearOne % chrono::days(1);
}

DateTime DateTime::Date() const {
    return *this + -TimeOfDay();
}

DateTime DateTime::AddDays(int days) const {
    return *this + std::clamp(chrono::days(days), -CalendarLength, CalendarLength);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The room up to the last tick. Limiting the span before adding keeps the sum from
    // overflowing.
    const TimeSpan left = CalendarLength - TimeSpan(1) - sinceYearOne;
    DateTime sum;
    sum.sinceYearOne = sinceYearOne + std::clamp(span, -sinceYearOne, left);
    return sum;
}

DateTime DateTime::ToLocal() const {
    return *this + OffsetAt(*this);
}

DateTime DateTime::ToUtc() const {
    // Unlike mktime, this settles a doubled hour the same way whatever was asked before.
    const DateTime byOldOffset = *this + -OffsetAt(AddDays(-1));
    const DateTime byNewOffset = *this + -OffsetAt(AddDays(1));
    // Say clocks go from +1 to +2 at 02:00. For 10:00 that day, the old offset gives 09:00 UTC,
    // which reads back as 11:00, while the new one gives 08:00 and reads back right, so it wins.
    // In a doubled hour both read back right and in a skipped one neither does; the old offset
    // stands in both cases.
    const bool changed = byOldOffset.ToLocal() != *this && byNewOffset.ToLocal() == *this;
    return changed ? byNewOffset : byOldOffset;
}

}  // namespace engine
