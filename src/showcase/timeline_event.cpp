/*
 * Converts between timeline JSON and event records. `ParseRoot` limits and parses the text, then
 * the `Read` overloads copy members into fields by key, leaving a field untouched when its key is
 * absent. Refusals and the JSON library's own parse errors both surface as `TimelineFormatError`.
 * `FormatTimeline` writes the same keys that `ReadEvent` looks up, so a change to one needs the
 * same change in the other.
 */
#include "showcase/timeline_event.h"

#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/storage/store_file.h"

namespace game {

using nlohmann::json;

namespace {

// Indexed by the event's number, so the order must be that of `TimelineEventType`: 2 gives
// "CameraShake". Too few names would still compile and leave empty ones at the end.
constexpr std::array<std::string_view, TimelineEventTypeCount> TypeNames = {
    "SpawnTurret",       "SpawnCreep",        "CameraShake",      "SlowMotion",  "ParticleEffect",
    "FadeScreen",        "MoveCamera",        "ShowFloatingText", "ZoomCamera",  "PlaySound",
    "ShowMuzzleFlash",   "KillEnemy",         "UpgradeTurret",    "OrbitCamera", "QuickCutMontage",
    "ShowBossHealthBar", "ActivatePowerUp",   "BossTakeDamage",   "BossDeath",   "ShowVictoryUI",
    "ShowRewards",       "ShowInstallButton",
};

/// Deeper than any timeline, shallow enough that no file can exhaust the stack.
constexpr int MaxDepth = 16;
// 8 MiB, or 8,388,608 bytes; a text of exactly this size still passes.
constexpr std::size_t MaxBytes = 8 << 20;

[[noreturn]] void Refuse(std::string_view key, std::string_view problem) {
    throw TimelineFormatError(fmt::format("\"{}\" {}", key, problem));
}

void Read(const json& object, std::string_view key, float& field) {
    const auto found = object.find(key);
    // Only an absent key keeps the default. An explicit null is found, and is then refused as not
    // a number.
    if (found == object.end()) return;
    if (!found->is_number()) Refuse(key, "is not a number");
    // Checked as a double, since converting a value beyond the float range is undefined: 1e38
    // fits, 1e39 is refused.
    const double value = found->get<double>();
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) Refuse(key, "is out of range");
    field = static_cast<float>(value);
}

void Read(const json& object, std::string_view key, int& field) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    // The library stores whole numbers without a minus sign as unsigned, and `is_number_integer`
    // holds for those too, so this test must come first. Otherwise a value above the signed 64-bit
    // range would wrap before its check.
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            Refuse(key, "is out of range");
        }
        field = static_cast<int>(value);
    } else if (found->is_number_integer()) {
        const auto value = found->get<std::int64_t>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            Refuse(key, "is out of range");
        }
        field = static_cast<int>(value);
    } else {
        // Also reached by 3.0, which the parser stores as a floating-point number.
        Refuse(key, "is not a whole number");
    }
}

void Read(const json& object, std::string_view key, std::string& field) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    if (!found->is_string()) Refuse(key, "is not a text");
    field = found->get<std::string>();
}

void Read(const json& object, std::string_view key, engine::Vec3& field) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    if (!found->is_object()) Refuse(key, "is not a point");
    // Coordinates are optional one by one: {"y": 2} on a default event gives (0, 2, 0).
    Read(*found, "x", field.x);
    Read(*found, "y", field.y);
    Read(*found, "z", field.z);
}

TimelineEvent ReadEvent(const json& object) {
    if (!object.is_object()) throw TimelineFormatError("an event is not an object");
    TimelineEvent event;
    Read(object, "timeOffset", event.timeOffset);
    Read(object, "eventType", event.eventType);
    Read(object, "stringParam", event.stringParam);
    Read(object, "intParam", event.intParam);
    Read(object, "floatParam1", event.floatParam1);
    Read(object, "floatParam2", event.floatParam2);
    Read(object, "vector3Param", event.vector3Param);
    Read(object, "description", event.description);
    return event;
}

std::optional<std::vector<TimelineEvent>> ReadEvents(const json& root) {
    const auto found = root.find("events");
    // A missing or null list is no list, an empty array is an empty list, and other kinds throw.
    // One bad event refuses the whole text.
    if (found == root.end() || found->is_null()) return std::nullopt;
    if (!found->is_array()) Refuse("events", "is not a list");
    std::vector<TimelineEvent> events;
    events.reserve(found->size());
    for (const json& event : *found) events.push_back(ReadEvent(event));
    return events;
}

/// Null when the text holds no object.
json ParseRoot(std::string_view text) {
    if (text.size() > MaxBytes) throw TimelineFormatError("the text is too large");
    try {
        // The depth is checked while parsing, so a deep text is dropped before its tree is built.
        // The error thrown here is no `json::exception` and passes the handler below unchanged.
        json root = json::parse(text, [](int depth, json::parse_event_t, json&) {
            if (depth > MaxDepth) throw TimelineFormatError("the text is nested too deeply");
            return true;
        });
        return root.is_object() ? root : json();
    } catch (const json::exception& error) {
        throw TimelineFormatError(error.what());
    }
}

std::string Number(float value) {
    // Gives the shortest digits that identify the float, so 0.15f becomes 0.15. A whole value such
    // as 1 is written without a point, which the float reader accepts.
    return fmt::format("{}", value);
}

}  // namespace

std::string TimelineEventTypeName(int eventType) {
    // The range must be checked before the cast, which would turn -1 into a huge index. 21 gives
    // "ShowInstallButton", 22 gives "22".
    if (eventType < 0 || eventType >= TimelineEventTypeCount) return std::to_string(eventType);
    return std::string(TypeNames[static_cast<std::size_t>(eventType)]);
}

std::optional<TimelineData> ParseTimeline(std::string_view text) {
    const json root = ParseRoot(text);
    if (root.is_null()) return std::nullopt;
    return TimelineData{ReadEvents(root)};
}

std::optional<DetailedTimelineData> ParseDetailedTimeline(std::string_view text) {
    const json root = ParseRoot(text);
    if (root.is_null()) return std::nullopt;
    DetailedTimelineData data;
    Read(root, "name", data.name);
    Read(root, "duration", data.duration);
    if (auto events = ReadEvents(root)) data.events = std::move(*events);
    return data;
}

std::string FormatTimeline(const std::vector<TimelineEvent>& events) {
    std::string text = "{\"events\":[";
    for (std::size_t i = 0; i < events.size(); ++i) {
        const TimelineEvent& event = events[i];
        if (i > 0) text += ',';
        // Doubled braces stand for literal ones. The text placeholders have no quotes around them
        // because `QuoteJson` supplies them.
        text += fmt::format(
            "{{\"timeOffset\":{},\"eventType\":{},\"stringParam\":{},\"intParam\":{},"
            "\"floatParam1\":{},\"floatParam2\":{},\"vector3Param\":{{\"x\":{},\"y\":{},\"z\":{}}},"
            "\"description\":{}}}",
            Number(event.timeOffset), event.eventType, engine::QuoteJson(event.stringParam),
            event.intParam, Number(event.floatParam1), Number(event.floatParam2),
            Number(event.vector3Param.x), Number(event.vector3Param.y),
            Number(event.vector3Param.z), engine::QuoteJson(event.description));
    }
    return text + "]}";
}

}  // namespace game
