/*
 * Turns timeline text into a list of events and steps a playback clock over it. Text is sought
 * among the resources, then in the data folder, and replaces the list only once it has been parsed
 * in full. `PlayTimeline` starts a run, after which `Step` advances the clock and hands due events
 * to a callback; a flag in each event keeps it from firing twice. Loading, recording, saving and
 * playback share the one list, so a load in mid-run changes what that run plays.
 */
#include "showcase/showcase_timeline.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/resources.h"
#include "engine/storage/storage.h"

namespace game {

using namespace engine;

namespace {

// Without a data folder the result must stay empty: joining would give the bare file name, which
// resolves against the working directory.
std::filesystem::path InDataFolder(std::string_view fileName) {
    const std::filesystem::path& folder = DataFolder();
    return folder.empty() ? std::filesystem::path() : folder / fileName;
}

/// The resource, else the file in the data folder. Logs `missing`, followed by the path when
/// `missingNamesPath`, when neither exists.
std::optional<std::string> FindTimelineText(std::string_view resource, std::string_view fileName,
                                            std::string_view missing, bool missingNamesPath) {
    try {
        if (auto text = FindResourceText(resource)) return text;
    } catch (const ResourceError& error) {
        // A resource error ends the search, so the data folder is not tried after it.
        LogError("Error parsing timeline JSON: {}", error.what());
        return std::nullopt;
    }
    const std::filesystem::path path = InDataFolder(fileName);
    // With an error code the check does not throw; a path that cannot be examined counts as no
    // file.
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        if (!missingNamesPath) {
            LogError("{}", missing);
        } else {
            LogError("{}{}", missing, path.empty() ? fmt::format("/{}", fileName) : path.string());
        }
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // An empty file inserts nothing, which fails `text` but not `file`. It therefore passes the
    // check below as an empty string, and the parser refuses it.
    text << file.rdbuf();
    if (!file) {
        LogError("Error parsing timeline JSON: {} cannot be read", path.string());
        return std::nullopt;
    }
    return std::move(text).str();
}

/// Empty when the text is refused; then the outcome is logged.
template <class Parse>
auto ParseOrLog(const std::string& text, Parse parse) -> decltype(parse(text)) {
    // A parser refuses in two ways, by an empty result or by throwing. Both end here as a log line
    // and an empty optional, so callers test just one thing.
    try {
        auto data = parse(text);
        if (!data) LogError("Failed to parse timeline data!");
        return data;
    } catch (const TimelineFormatError& error) {
        LogError("Error parsing timeline JSON: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

std::filesystem::path ShowcaseTimeline::SavePath() {
    return InDataFolder("timeline.json");
}

void ShowcaseTimeline::LoadTimelineFromJSON() {
    const auto text = FindTimelineText(
        "timeline", "timeline.json",
        "Timeline file not found! Please place timeline.json in Resources folder or ", true);
    if (!text) return;
    const auto data = ParseOrLog(*text, ParseTimeline);
    if (!data) return;
    // A missing or null list is refused, while `"events": []` is accepted and empties the
    // timeline.
    if (!data->events) {
        LogError("Failed to parse timeline data!");
        return;
    }
    Replace(*data->events);
    LogInfo("Loaded {0} timeline events successfully!", timelineEvents.size());
}

void ShowcaseTimeline::LoadDetailedTimelineFromJSON() {
    const auto text = FindTimelineText("detailed_cpi_timeline", "detailed_cpi_timeline.json",
                                       "Detailed timeline file not found!", false);
    if (!text) return;
    const auto data = ParseOrLog(*text, ParseDetailedTimeline);
    if (!data) return;
    // No check for a missing list here: the parser then leaves `events` empty, and the current
    // list is replaced with nothing.
    Replace(data->events);
    LogInfo("Loaded detailed timeline: {0} with {1} events", data->name, timelineEvents.size());
    LogInfo("Timeline duration: {0} seconds", data->duration);
    for (std::size_t i = 0; i < timelineEvents.size(); ++i) {
        const TimelineEvent& event = timelineEvents[i];
        LogInfo("Event {0}: {1} at {2}s - {3}", i, TimelineEventTypeName(event.eventType),
                event.timeOffset, event.description);
    }
}

void ShowcaseTimeline::SaveTimelineToJSON() const {
    if (timelineEvents.empty()) return;
    const std::filesystem::path path = SavePath();
    if (path.empty()) {
        LogError("Timeline not saved: there is no data folder");
        return;
    }
    // Only the events are written, so a detailed timeline loses its name and duration when saved.
    if (const std::error_code error = WriteFileAtomically(path, FormatTimeline(timelineEvents))) {
        LogError("Timeline not saved to {}: {}", path.string(), error.message());
        return;
    }
    LogInfo("Timeline saved to {}", path.string());
}

void ShowcaseTimeline::AddCurrentSetupToTimeline(std::string_view turretName, int turretCount) {
    TimelineEvent& event = timelineEvents.emplace_back();
    // Stamped with the clock as it stands; between runs that is where the last one ended, since
    // only `PlayTimeline` resets it.
    event.timeOffset = timelineCurrentTime;
    event.eventType = static_cast<int>(TimelineEventType::SpawnTurret);
    event.stringParam = turretName;
    event.intParam = turretCount;
    LogInfo("Added event at {0}s", timelineCurrentTime);
}

bool ShowcaseTimeline::PlayTimeline() {
    if (timelineEvents.empty()) return false;
    // Relies on the flags being clear already, which `Replace` and the `Step` after a run's end
    // see to.
    timelineCurrentTime = 0;
    timelineIsPlaying = true;
    return true;
}

bool ShowcaseTimeline::PlayDetailedTimeline() {
    if (timelineEvents.empty()) {
        LogWarning("No timeline events to play! Load a timeline first.");
        return false;
    }
    // Clearing first lets a restart in mid-run fire the early events again.
    ClearFlags();
    LogInfo("Starting detailed timeline playback...");
    return PlayTimeline();
}

void ShowcaseTimeline::ToggleTimelinePause() {
    timelinePaused = !timelinePaused;
    // `Step` never reads the pause flag; playback stands still because a scale of 0 leaves no game
    // time to pass in as `delta`.
    Time::SetScale(timelinePaused ? 0.0f : 1.0f);
    if (timelinePaused) {
        LogInfo("Timeline paused");
    } else {
        LogInfo("Timeline resumed");
    }
}

bool ShowcaseTimeline::Step(float delta, const Execute& execute) {
    if (!timelineIsPlaying) {
        ClearFlags();
        return false;
    }
    // The clock moves before the test. With offsets 0, 0.3 and 1 and a `delta` of 0.5, the first
    // call fires two events and the second, at exactly 1, fires the third.
    timelineCurrentTime += delta;
    // By index: an event may record another one, which then fires in the next frame.
    for (std::size_t i = 0; i < timelineEvents.size(); ++i) {
        if (timelineEvents[i].hasBeenTriggered) continue;
        // Skips instead of stopping, so the list need not be sorted by time.
        if (timelineEvents[i].timeOffset > timelineCurrentTime) continue;
        // A copy, because `execute` may grow the list and move its storage. The flag is set before
        // the call for the same reason: afterwards the index may no longer mean this event.
        const TimelineEvent event = timelineEvents[i];
        timelineEvents[i].hasBeenTriggered = true;
        execute(event);
    }
    // An event that stops the run has already cleared `timelineIsPlaying`, so no completion is
    // logged then.
    const bool done = std::ranges::all_of(timelineEvents, &TimelineEvent::hasBeenTriggered);
    if (timelineIsPlaying && done) {
        timelineIsPlaying = false;
        LogInfo("Timeline completed");
    }
    return true;
}

void ShowcaseTimeline::Replace(std::vector<TimelineEvent> events) {
    timelineEvents = std::move(events);
    ClearFlags();
}

void ShowcaseTimeline::ClearFlags() {
    for (TimelineEvent& event : timelineEvents) event.hasBeenTriggered = false;
}

}  // namespace game
