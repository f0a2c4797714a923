/*
 * Checks that timelines survive being written and read back, that ill-fitting texts are refused,
 * and that a playing timeline fires its events when due. The file tests call the format and parse
 * functions directly, while the run tests use the engine fixture for its log and frames. In the
 * run tests a callback collects each fired event's `stringParam`, so that string is what tells
 * events apart in the expectations.
 */
#include <string>

#include "engine/core/time.h"
#include "showcase/showcase_timeline.h"
#include "showcase/timeline_event.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

// Fields not passed here keep the defaults of `TimelineEvent`. The type is stored as an int, so a
// test can also pass a number that names no kind.
TimelineEvent Event(float offset, TimelineEventType type, std::string name = {}) {
    TimelineEvent event;
    event.timeOffset = offset;
    event.eventType = static_cast<int>(type);
    event.stringParam = std::move(name);
    return event;
}

TEST(TimelineFileTest, SavedEventsComeBackWithEveryField) {
    // Values that are easy to lose: quotes and a newline that need escaping, a negative number,
    // 0.1f, which has no exact binary form, and a very large float. The comparisons below are
    // exact, so the text must carry enough digits.
    TimelineEvent full = Event(1.5f, TimelineEventType::ShowFloatingText, "Wave \"2\"\n");
    full.intParam = -3;
    full.floatParam1 = 0.1f;
    full.floatParam2 = 1e30f;
    full.vector3Param = {1.25f, -2, 3};
    full.description = "zoom";
    full.hasBeenTriggered = true;
    const std::vector<TimelineEvent> events = {full, Event(0, TimelineEventType::BossDeath)};

    const std::string text = FormatTimeline(events);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_THAT(text, testing::StartsWith(
                          "{\"events\":[{\"timeOffset\":1.5,\"eventType\":7,\"stringParam\":"));

    const auto data = ParseTimeline(text);
    ASSERT_TRUE(data && data->events);
    ASSERT_EQ(data->events->size(), 2u);
    const TimelineEvent& back = data->events->front();
    EXPECT_EQ(back.timeOffset, full.timeOffset);
    EXPECT_EQ(back.eventType, full.eventType);
    EXPECT_EQ(back.stringParam, full.stringParam);
    EXPECT_EQ(back.intParam, full.intParam);
    EXPECT_EQ(back.floatParam1, full.floatParam1);
    EXPECT_EQ(back.floatParam2, full.floatParam2);
    EXPECT_EQ(back.vector3Param, full.vector3Param);
    EXPECT_EQ(back.description, full.description);
    // Saved as true above, yet read back as false: whether an event has fired belongs to a run,
    // not to the file.
    EXPECT_FALSE(back.hasBeenTriggered);
}

TEST(TimelineFileTest, MissingKeysKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    const auto data = ParseTimeline(R"({"events": [{"eventType": 11, "colour": "red"}], "x": 1})");
    ASSERT_TRUE(data && data->events);
    const TimelineEvent& event = data->events->front();
    EXPECT_EQ(event.eventType, 11);
    EXPECT_EQ(event.timeOffset, 0);
    EXPECT_EQ(event.vector3Param, engine::Vec3(0));

    // An object without "events" still parses but holds no list, while a top-level array gives no
    // result at all. The detailed form differs: its list is then present and empty.
    EXPECT_FALSE(ParseTimeline("{}")->events);
    EXPECT_FALSE(ParseTimeline("[1, 2]"));
    EXPECT_TRUE(ParseDetailedTimeline("{}")->events.empty());
    const auto detailed = ParseDetailedTimeline(R"({"name": "Trailer", "duration": 30})");
    EXPECT_EQ(detailed->name, "Trailer");
    EXPECT_EQ(detailed->duration, 30);
}

TEST(TimelineFileTest, RefusesTextsThatDoNotFitTheirFields) {
    // The brackets balance, so this text is well-formed JSON and must be refused for its nesting
    // or its type.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // The numbers are valid JSON but do not fit: 2.5 is no integer, 99999999999 exceeds a 32-bit
    // int, and 1e300 exceeds the largest float, about 3.4e38.
    for (const std::string& text : std::vector<std::string>{
             "not json",
             R"({"events": [{"eventType": 2.5}]})",
             R"({"events": [{"intParam": 99999999999}]})",
             R"({"events": [{"timeOffset": 1e300}]})",
             R"({"events": [{"stringParam": 7}]})",
             R"({"events": [{"vector3Param": [1, 2, 3]}]})",
             R"({"events": [5]})",
             R"({"events": {"eventType": 1}})",
             R"({"events": )" + deep + "}",
         }) {
        EXPECT_THROW(ParseTimeline(text), TimelineFormatError) << text;
    }
}

TEST(TimelineFileTest, NamesEveryKindAndNumbersTheRest) {
    // 0 and 21 are the ends of the named range; the values just outside, -1 and 22, come back as
    // digits.
    EXPECT_EQ(TimelineEventTypeName(0), "SpawnTurret");
    EXPECT_EQ(TimelineEventTypeName(21), "ShowInstallButton");
    EXPECT_EQ(TimelineEventTypeName(22), "22");
    EXPECT_EQ(TimelineEventTypeName(-1), "-1");
}

/// Runs a timeline frame by frame and notes what fired.
class TimelineRunTest : public EngineTest {
protected:
    // Passes on the timeline's own result, which is still true for the step that completes the run
    // and false afterwards.
    bool Step(float delta) {
        return timeline.Step(
            delta, [this](const TimelineEvent& event) { fired.push_back(event.stringParam); });
    }

    ShowcaseTimeline timeline;
    std::vector<std::string> fired;
};

TEST_F(TimelineRunTest, FiresDueEventsInListOrderOnceARun) {
    // Deliberately not sorted by time, so that list order and time order can be told apart.
    timeline.timelineEvents = {Event(2, TimelineEventType::KillEnemy, "late"),
                               Event(1, TimelineEventType::KillEnemy, "early"),
                               Event(0, TimelineEventType::KillEnemy, "first"),
                               Event(0, static_cast<TimelineEventType>(40), "unknown")};
    ASSERT_TRUE(timeline.PlayTimeline());
    EXPECT_TRUE(Step(0));
    EXPECT_THAT(fired, ElementsAre("first", "unknown"));
    EXPECT_TRUE(Step(0.9f));
    // The time goes from 0.9 to 2.1 and passes both 1 and 2 in one step. Both events are due, so
    // "late" fires before "early" because it stands first in the list.
    EXPECT_TRUE(Step(1.2f));
    EXPECT_THAT(fired, ElementsAre("first", "unknown", "late", "early"));
    EXPECT_FALSE(timeline.timelineIsPlaying);
    EXPECT_TRUE(Logged("Timeline completed"));
    EXPECT_FALSE(Step(1));
    // The flag must be clear again after a run, or the second run below would fire nothing.
    EXPECT_FALSE(timeline.timelineEvents[0].hasBeenTriggered);

    fired.clear();
    ASSERT_TRUE(timeline.PlayTimeline());
    Step(5);
    EXPECT_EQ(fired.size(), 4u);
}

TEST_F(TimelineRunTest, StopsAndPauses) {
    timeline.timelineEvents = {Event(0, TimelineEventType::KillEnemy, "now"),
                               Event(3, TimelineEventType::KillEnemy, "later")};
    EXPECT_FALSE(ShowcaseTimeline().PlayTimeline());
    timeline.PlayTimeline();
    Step(0.1f);
    timeline.StopTimeline();
    EXPECT_FALSE(Step(5));
    EXPECT_THAT(fired, ElementsAre("now"));

    timeline.ToggleTimelinePause();
    Frames();
    EXPECT_EQ(engine::Time::Scale(), 0);
    // The scale changes during the pause. The next toggle must still count as a resume, although
    // the scale is no longer 0, and must set 1 instead of keeping 0.5.
    engine::Time::SetScale(0.5f);
    timeline.ToggleTimelinePause();
    Frames();
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_TRUE(Logged("Timeline paused") && Logged("Timeline resumed"));
}

}  // namespace
}  // namespace test
