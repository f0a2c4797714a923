#include "foundation/helpers/utils_extras.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <arpa/inet.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/text.h"
#include "engine/core/wall_clock.h"
#include "foundation/helpers/saturating.h"

namespace game::Utils {
namespace {

using engine::DateTime;
using engine::Vec3;

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;

std::string DrawText(std::string_view alphabet, int length) {
    std::string text(std::max(length, 0), ' ');
    for (char& c : text) c = alphabet[engine::Random().Range(0, static_cast<int>(alphabet.size()))];
    return text;
}

template <class T>
T DrawBetween(std::string_view text, char delimiter, std::optional<T> (*parse)(std::string_view)) {
    if (text == "0") return 0;
    if (const auto ends = engine::Split(text, delimiter); ends.size() == 2) {
        const auto min = parse(ends[0]), max = parse(ends[1]);
        if (min && max) return engine::Random().Range(*min, *max);
    }
    engine::LogError("Invalid String");
    return 0;
}

DateTime ReadTime(const std::string& text) {
    if (const auto time = DateTime::ParseIso(text)) return *time;
    throw std::invalid_argument(fmt::format("'{}' is not a date and time", text));
}

}  // namespace

std::string GenerateRandomHex(int length) {
    engine::RandomGenerator generator = engine::Random().Fork();
    std::string text(std::max(length, 0), ' ');
    for (char& c : text) c = "0123456789ABCDEF"[generator.Range(0, 16)];
    return text;
}

std::string RandomString(int length) {
    return DrawText(chars, length);
}

std::int64_t RandomLong() {
    const auto bits = static_cast<std::int64_t>(random().Bits());
    return std::abs(bits % 8'000'000'000'000) + 1'000'000'000'000;
}

int GetRandomValueIndex(std::span<const double> probabilities, int defaultOutIndex) {
    const double draw = engine::Random().Value();
    double before = 0;
    for (int i = 0; i < std::ssize(probabilities); ++i) {
        if (before <= draw && draw <= before + probabilities[i]) return i;
        before += probabilities[i];
    }
    return defaultOutIndex;
}

template <>
int RandomMinMaxFromString<int>(std::string_view text, char delimiter) {
    return DrawBetween(text, delimiter, engine::ParseInt);
}

template <>
float RandomMinMaxFromString<float>(std::string_view text, char delimiter) {
    return std::nearbyint(DrawBetween(text, delimiter, engine::ParseFloat) * 10) / 10;
}

Moment::Moment(const std::string& text) : DateTime(ReadTime(text)) {}

int GetTimeSpanByTotalSeconds(Moment from, Moment to) {
    return SaturateToInt((to - from) / std::chrono::seconds(1));
}

std::string GetStringTimeByTimeSpan(Moment from, Moment to, bool showDay) {
    return GetStringTimeByTotalSeconds(GetTimeSpanByTotalSeconds(from, to), showDay);
}

std::string GetStringTimeByTotalSeconds(int seconds, bool showDay) {
    if (seconds <= 0) return {};
    if (!showDay) return FormatTimeHHMMSS(seconds);
    if (seconds < Minute) return "1m ";
    const auto part = [](int count, char unit) {
        return count == 0 ? std::string() : fmt::format("{}{} ", count, unit);
    };
    return part(seconds / Day, 'd') + part(seconds % Day / Hour, 'h') +
           part(seconds % Hour / Minute, 'm');
}

std::string GetStringTimeByTotalSeconds(int seconds) {
    if (seconds < 0) return {};
    if (seconds >= Day) return fmt::format("{0}d {1}h", seconds / Day, seconds % Day / Hour);
    const std::string rest = fmt::format("{0}m {1}s", seconds % Hour / Minute, seconds % Minute);
    return seconds < Hour ? rest : fmt::format("{0}h {1}", seconds / Hour, rest);
}

std::string GetStringTimeByTotalSeconds_1(int seconds) {
    if (seconds < 0) return {};
    if (seconds < Day) return FormatTimeHHMMSS(seconds);
    return fmt::format("{0:02}:{1:02}", seconds / Day, seconds % Day / Hour);
}

std::string FormatTimeHHMMSS(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / Hour, seconds % Hour / Minute,
                       seconds % Minute);
}

int FindDiffDays(DateTime older, DateTime newer) {
    return static_cast<int>((newer.Date() - older.Date()) / std::chrono::days(1));
}

double ConvertToUnixTimestamp(DateTime time) {
    return static_cast<double>(time.ToUtc().UnixSeconds());
}

DateTime ConvertFromUnixTimestamp(double seconds) {
    constexpr double BeyondTheCalendar = 4e11;
    const std::chrono::duration<double> span(
        std::fmin(std::fmax(seconds, -BeyondTheCalendar), BeyondTheCalendar));
    return DateTime::FromUnixSeconds(0) + std::chrono::duration_cast<engine::TimeSpan>(span);
}

int HoursFromBegin2019() {
    return static_cast<int>((engine::WallClock::UtcNow().UnixSeconds() - SHIFT_TIME) / Hour);
}

std::optional<DeviceInfo> GetDeviceInfo() {
    utsname system{};
    if (uname(&system) != 0) return {};
    return DeviceInfo{system.machine, system.nodename, fmt::format("{:x}", gethostid()), "Desktop",
                      ""};
}

IPEndPoint CreateIPEndPoint(std::string_view text) {
    const auto parts = engine::Split(text, ':');
    if (parts.size() != 2) throw std::invalid_argument("Invalid endpoint format");
    IPEndPoint point{std::string(parts[0])};
    in_addr address{};
    if (inet_pton(AF_INET, point.address.c_str(), &address) != 1) {
        throw std::invalid_argument("Invalid ip-adress");
    }
    const char* end = parts[1].data() + parts[1].size();
    const auto read = std::from_chars(parts[1].data(), end, point.port);
    if (read.ec != std::errc{} || read.ptr != end) throw std::invalid_argument("Invalid port");
    return point;
}

std::string GetContentLastSlash(std::string_view text) {
    return std::string(engine::Split(text, '/').back());
}

bool CheckPointCollidedWithALine(Vec3 point, Vec3 lineStartPos, Vec3 lineDirPos, float lineRadius) {
    const Vec3 along = engine::Normalized(lineDirPos - lineStartPos);
    return glm::length(glm::cross(point - lineStartPos, along)) <= lineRadius;
}

bool PointIsInfront(Vec3 root, Vec3 forwardDir, Vec3 point, float angle) {
    const Vec3 flat{1, 0, 1};
    const Vec3 ahead = forwardDir * flat;
    const Vec3 toPoint = (point - root) * flat;
    const float apart =
        std::atan2(glm::length(glm::cross(ahead, toPoint)), glm::dot(ahead, toPoint));
    return glm::degrees(apart) <= angle / 2;
}

int BinarySearchIndex(std::span<const std::pair<std::string, int>> entries, int key) {
    int middle = 0;
    for (int low = 0, high = static_cast<int>(entries.size()) - 1; low <= high;) {
        middle = (low + high) / 2;
        if (entries[middle].second == key) break;
        if (entries[middle].second < key) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return middle + 1;
}

int FindLevel(int curLevel, int exp, std::span<const int> thresholds, int beginLevel) {
    const int last = static_cast<int>(thresholds.size()) - 1;
    if (curLevel > last) return curLevel;
    int level = std::max(beginLevel, -1);
    while (level < last && thresholds[level + 1] <= exp) ++level;
    return std::min(level, last);
}

}  // namespace game::Utils
