#include <string>

#include "entries.h"
#include "showcase/showcase_timeline.h"

namespace fuzz {
namespace {

/// What a saved timeline reads back as, which must be what was saved.
void RequireRoundTrip(const std::vector<game::TimelineEvent>& events) {
    const std::string saved = game::FormatTimeline(events);
    std::optional<game::TimelineData> again;
    try {
        again = game::ParseTimeline(saved);
    } catch (const game::TimelineFormatError& error) {
        Require(false, std::string("a saved timeline cannot be read back: ") + error.what());
    }
    Require(again && again->events, "a saved timeline reads back without its events");
    Require(game::FormatTimeline(*again->events) == saved, "a saved timeline reads back otherwise");
}

/// A few frames of a run, as the director steps it.
void Play(const std::vector<game::TimelineEvent>& events) {
    game::ShowcaseTimeline timeline;
    timeline.timelineEvents = events;
    if (!timeline.PlayTimeline()) return;
    for (int frame = 0; frame < 4; ++frame) {
        timeline.Step(1.0f, [](const game::TimelineEvent& event) {
            std::ignore = game::TimelineEventTypeName(event.eventType);
        });
    }
}

}  // namespace

void Timeline(std::string_view input) {
    // The director logs this error alone, and keeps the list that it had.
    try {
        if (const auto data = game::ParseTimeline(input); data && data->events) {
            RequireRoundTrip(*data->events);
            Play(*data->events);
        }
        if (const auto data = game::ParseDetailedTimeline(input)) RequireRoundTrip(data->events);
    } catch (const game::TimelineFormatError&) {
    }
}

}  // namespace fuzz
