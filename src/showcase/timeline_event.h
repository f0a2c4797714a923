#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

/// The showcase's timeline files: events due at offsets from the start of playback, in the JSON
/// that an operator writes by hand or saves from the director.
namespace game {

enum class TimelineEventType {
    SpawnTurret,
    SpawnCreep,
    CameraShake,
    SlowMotion,
    ParticleEffect,
    FadeScreen,
    MoveCamera,
    ShowFloatingText,
    ZoomCamera,
    PlaySound,
    ShowMuzzleFlash,
    KillEnemy,
    UpgradeTurret,
    OrbitCamera,
    QuickCutMontage,
    ShowBossHealthBar,
    ActivatePowerUp,
    BossTakeDamage,
    BossDeath,
    ShowVictoryUI,
    ShowRewards,
    ShowInstallButton,
};

inline constexpr int TimelineEventTypeCount = 22;
static_assert(static_cast<int>(TimelineEventType::ShowInstallButton) + 1 == TimelineEventTypeCount);

/// The kind's name, or the bare number for a value that names no kind.
std::string TimelineEventTypeName(int eventType);

/// One event. The stored fields come in the order of the file; a kind reads only some of them.
struct TimelineEvent {
    float timeOffset = 0;
    /// A `TimelineEventType`, kept as a plain number: a file may hold kinds that do nothing.
    int eventType = 0;
    std::string stringParam;
    int intParam = 0;
    float floatParam1 = 0;
    float floatParam2 = 0;
    engine::Vec3 vector3Param{0};
    std::string description;

    /// Fired in the current run. Never stored.
    bool hasBeenTriggered = false;
};

/// The plain file: {"events": [...]}. A text without the key has no list.
struct TimelineData {
    std::optional<std::vector<TimelineEvent>> events;
};

/// The detailed file, whose name and duration only go to the log.
struct DetailedTimelineData {
    std::string name;
    float duration = 0;
    std::vector<TimelineEvent> events;
};

/// A text that is not JSON, or whose values do not fit their fields. The message says why.
struct TimelineFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keys that are missing keep their defaults, and unknown keys are ignored. Empty when the text
/// holds no object. Throws `TimelineFormatError`, also for a number that does not fit its field:
/// an int that is not whole or out of range, or a float beyond the float range.
std::optional<TimelineData> ParseTimeline(std::string_view text);
std::optional<DetailedTimelineData> ParseDetailedTimeline(std::string_view text);

/// The plain file as compact JSON, with every stored field of every event.
std::string FormatTimeline(const std::vector<TimelineEvent>& events);

}  // namespace game
