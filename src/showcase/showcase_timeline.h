#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "showcase/timeline_event.h"

namespace game {

/// The director's timeline: the loaded events, the playback clock and its flags. It loads, saves
/// and records the list, and steps a run; what an event does is up to whoever runs it. The plain
/// file is the resource "timeline" or timeline.json in the data folder, the detailed one the
/// resource "detailed_cpi_timeline" or detailed_cpi_timeline.json; saving always writes the plain
/// one to the data folder.
class ShowcaseTimeline {
public:
    using Execute = std::function<void(const TimelineEvent&)>;

    std::vector<TimelineEvent> timelineEvents;
    /// Game time since the run began.
    float timelineCurrentTime = 0;
    bool timelineIsPlaying = false;
    /// Only drives the time scale.
    bool timelinePaused = false;

    /// Each logs what it did or why not; a failure leaves the list as it was.
    void LoadTimelineFromJSON();
    void LoadDetailedTimelineFromJSON();
    /// Writes the plain form whole, or leaves the old file whole and logs an error. Nothing with an
    /// empty list.
    void SaveTimelineToJSON() const;
    /// A turret event due now.
    void AddCurrentSetupToTimeline(std::string_view turretName, int turretCount);

    /// False, and nothing changes, with an empty list. Otherwise the caller runs `Step` every frame
    /// until it returns false.
    bool PlayTimeline();
    /// The same, with a warning on an empty list.
    bool PlayDetailedTimeline();
    void StopTimeline() { timelineIsPlaying = false; }
    /// Pauses or resumes the whole game: resuming sets the time scale to 1.
    void ToggleTimelinePause();

    /// One frame of a run, `delta` seconds of game time long: runs the events that fell due, in
    /// list order. After the run has stopped or completed it clears the flags and returns false.
    bool Step(float delta, const Execute& execute);

    /// "/timeline.json" in the data folder; empty without one.
    static std::filesystem::path SavePath();

private:
    void Replace(std::vector<TimelineEvent> events);
    void ClearFlags();
};

}  // namespace game
