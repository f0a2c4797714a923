#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"

/// General helpers that the game does not use at present. Date-times are local unless said
/// otherwise, and a text that cannot be read throws `std::invalid_argument`.
namespace game::Utils {

// Chance

/// The letters and digits of `RandomString`.
inline constexpr std::string_view chars =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";

/// Of `Shuffle`.
inline engine::RandomGenerator& rng() {
    static engine::RunRandom generator;
    return generator.Get();
}
/// Of `RandomLong`.
inline engine::RandomGenerator& random() {
    static engine::RunRandom generator;
    return generator.Get();
}

std::string GenerateRandomHex(int length);
/// Of letters and digits.
std::string RandomString(int length);
/// Of thirteen digits, the first of them 1 to 8.
std::int64_t RandomLong();
/// `defaultOutIndex` takes the chance that the entries leave over.
int GetRandomValueIndex(std::span<const double> probabilities, int defaultOutIndex);
/// Draws between the ends of a text such as "2-5": a float to one decimal, an int without the upper
/// end. Any other text gives 0.
template <class T>
T RandomMinMaxFromString(std::string_view text, char delimiter) = delete;
template <>
int RandomMinMaxFromString<int>(std::string_view text, char delimiter);
template <>
float RandomMinMaxFromString<float>(std::string_view text, char delimiter);

// Time

/// 2019-01-01 00:00 UTC.
inline constexpr int SHIFT_TIME = 1546300800;

/// A date-time, given as such or as ISO text.
struct Moment : engine::DateTime {
    Moment(engine::DateTime time) : DateTime(time) {}
    Moment(const std::string& text);
};

int GetTimeSpanByTotalSeconds(Moment from, Moment to);
std::string GetStringTimeByTimeSpan(Moment from, Moment to, bool showDay);
/// "1d 2h 3m " or "26:03:04".
std::string GetStringTimeByTotalSeconds(int seconds, bool showDay);
/// "3m 4s", "2h 3m 4s" or "1d 2h".
std::string GetStringTimeByTotalSeconds(int seconds);
/// "02:03:04", or days and hours from one day on.
std::string GetStringTimeByTotalSeconds_1(int seconds);
std::string FormatTimeHHMMSS(int seconds);
int FindDiffDays(engine::DateTime older, engine::DateTime newer);
double ConvertToUnixTimestamp(engine::DateTime time);
/// In UTC.
engine::DateTime ConvertFromUnixTimestamp(double seconds);
int HoursFromBegin2019();

// The machine and the network

struct DeviceInfo {
    std::string deviceModel, deviceName, deviceUniqueIdentifier, deviceType, deviceGraphicName;
};

struct GeolocationData {
    std::string city, continent, country, countryCode;
};

struct IPEndPoint {
    std::string address;
    std::uint16_t port = 0;
};

/// What the system does not tell stays empty. Empty as a whole when it tells nothing.
std::optional<DeviceInfo> GetDeviceInfo();
/// From "127.0.0.1:80".
IPEndPoint CreateIPEndPoint(std::string_view text);
std::string GetContentLastSlash(std::string_view text);

// Geometry

bool CheckPointCollidedWithALine(engine::Vec3 point, engine::Vec3 lineStartPos,
                                 engine::Vec3 lineDirPos, float lineRadius);
/// Seen from above, within a cone `angle` degrees wide.
bool PointIsInfront(engine::Vec3 root, engine::Vec3 forwardDir, engine::Vec3 point, float angle);

// Collections

/// The place, from 1, at which a search for `key` among the ascending values stops.
int BinarySearchIndex(std::span<const std::pair<std::string, int>> entries, int key);
/// Climbs from `beginLevel` while `exp` reaches the next threshold.
int FindLevel(int curLevel, int exp, std::span<const int> thresholds, int beginLevel);

template <class T>
std::vector<engine::Ref<T>>& CleanupList(std::vector<engine::Ref<T>>& list) {
    std::erase_if(list, [](const engine::Ref<T>& entry) { return !entry; });
    return list;
}

template <class T>
void CopyTo(const std::vector<T>& source, std::vector<T>& destination) {
    destination = source;
}

template <class Items>
Items& Shuffle(Items& items) {
    rng().Shuffle(items);
    return items;
}

template <class T>
void Swap(std::vector<T>& list, int indexA, int indexB) {
    std::swap(list.at(indexA), list.at(indexB));
}

template <class T>
T TryGetOrDefault(const std::map<std::string, T>& values, const std::string& key) {
    if (const auto found = values.find(key); found != values.end()) return found->second;
    if (!std::is_same_v<T, int> && !std::is_same_v<T, float>) engine::LogError("Type Undefined");
    return T{};
}

/// `names` are those of the members, in the order of their values from 0.
template <class Enum>
Enum EnumParse(std::string_view text, std::span<const std::string_view> names) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) return static_cast<Enum>(i);
    }
    throw std::invalid_argument(fmt::format("No member is named '{}'", text));
}

}  // namespace game::Utils
