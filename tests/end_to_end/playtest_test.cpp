/*
 * Drives the game through its text commands and compares the JSON answers with the engine's own
 * state. The fixture's tests answer lines inside the test process, so they can read frame count,
 * clock and input directly after a command. The last test instead starts the built program, feeds
 * it a whole script and judges its output lines and picture. Both ways rest on frames advancing
 * only when a command asks for them, which makes the exact counts below possible.
 */
#include <nlohmann/json.hpp>

#include "end_to_end/game_test.h"
#include "engine/core/input.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/render/picture.h"
#include "engine/storage/storage.h"
#include "playtest/commands.h"
#include "support/process.h"

namespace test {
namespace {

using nlohmann::json;
using testing::HasSubstr;

class Playtest : public GameTest {
protected:
    json Ask(std::string_view line) { return json::parse(playtest::Answer(*game, line)); }

    // Asks for the list anew on each call, so the result fits the current screen. A name that is
    // not listed gives a null value, which tests use to show absence.
    json Widget(std::string_view name) {
        const json answer = Ask("ui");
        for (const json& widget : answer.at("widgets")) {
            if (widget.at("name") == name) return widget;
        }
        return nullptr;
    }
};

TEST_F(Playtest, CommandsRunTheFramesThatTheyPromise) {
    Start("scene_edit_ui");
    // Takes the frame counter before and after the command. An empty object is the answer of a
    // command that worked.
    const auto framesOf = [&](std::string_view line) {
        const auto before = engine::Time::Frame();
        EXPECT_EQ(Ask(line), json::object()) << line;
        return engine::Time::Frame() - before;
    };

    // At 60 frames a second, 2.5 seconds are 150 frames.
    EXPECT_EQ(framesOf("step 2.5"), 150);
    EXPECT_EQ(engine::WallClock::Now().ToIso().substr(0, 19), "2026-01-05T10:00:02");
    EXPECT_EQ(framesOf("down 500 1400"), 1);
    EXPECT_TRUE(engine::Input::PointerHeld());
    // Extra blanks around the words and a carriage return at the end must not spoil the command.
    EXPECT_EQ(framesOf("  move  510.5 1300\r"), 1);
    EXPECT_EQ(framesOf("up"), 1);
    EXPECT_TRUE(engine::Input::PointerUp());
    EXPECT_EQ(engine::Input::PointerPosition(), engine::Vec2(510.5f, 1300));
    for (int press = 0; press < 2; ++press) {
        EXPECT_EQ(framesOf("key Keypad 3"), 1);
        EXPECT_TRUE(engine::Input::KeyDown(engine::Key::Keypad3));
    }
    // One blank ends the command word, and everything after it is text, including the second blank
    // and the last one.
    EXPECT_EQ(framesOf("type  a b "), 1);
    EXPECT_EQ(engine::Input::widgets::TypedText(), " a b ");
    EXPECT_FALSE(engine::Input::KeyHeld(engine::Key::Keypad3));
}

TEST_F(Playtest, ABadCommandGetsAnErrorAndRunsNoFrame) {
    Start("scene_edit_ui");
    // The byte 0xff is not valid UTF-8. Ask parses every answer, so the error for it must still be
    // valid JSON.
    for (const char* line :
         {"", "jump", "\xff", "step", "step -1", "step nan", "step 1e30", "down 1", "down 1 2 3",
          "move 1e30 0", "up 1", "key Banana", "type", "shot", "shot /dev/null/a.png"}) {
        EXPECT_TRUE(Ask(line)["error"].is_string()) << line;
    }
    EXPECT_EQ(engine::Time::Frame(), 0);
}

TEST_F(Playtest, WidgetsAreListedWhileVisibleAndPressableOnlyWithinReach) {
    Start("scene_edit_ui");
    EXPECT_EQ(Widget("BtnStart")["pressable"], true);
    EXPECT_EQ(Widget("BtnDisabled")["pressable"], false);
    EXPECT_EQ(Widget("BtnDisabled")["rect"], json({128, 36, 88, 88}));
    EXPECT_EQ(Widget("MusicIcon")["sprite"], "icon_music");
    EXPECT_EQ(Widget("MusicText")["text"], "Music");
    EXPECT_TRUE(Widget("Story").is_null());

    game->Tap("BtnPopup");
    game->Step(1);
    EXPECT_THAT(Widget("Story").value("text", ""), HasSubstr("<b>bold</b>"));
    // The button is still listed under the popup, but a press would no longer reach it.
    EXPECT_EQ(Widget("BtnStart")["pressable"], false);
    EXPECT_THROW(game->Tap("BtnStart"), std::runtime_error);
    EXPECT_THAT(Ask("log")["messages"],
                testing::Contains(json{{"level", "info"}, {"text", "BtnPopup clicked"}}));
    // Reading the log empties it, so the second answer holds nothing.
    EXPECT_EQ(Ask("log"), json::parse(R"({"messages": [], "sounds": []})"));
}

TEST_F(Playtest, ARestartFindsWhatTheEarlierRunStored) {
    PlayEarlier([&] {
        Start();
        engine::Preferences().SetInt("Visits", 7);
    });
    Start();
    EXPECT_EQ(engine::Preferences().GetInt("Visits"), 7);
}

TEST(PlaytestProgram, OneScriptGivesTheSameAnswersAndTheSamePicture) {
    // The script has eleven lines, and the rejected one is answered too, hence eleven answers. The
    // picture's name contains a blank to show that the path runs to the end of its line.
    const auto play = [](const TempFolder& folder) {
        return RunToEnd(
            {PLAYTEST_PROGRAM, "--data-dir", folder.Path(), "--scene", "scene_edit_ui", "--size",
             "270x600", "--seed", "5", "--clock", "2026-01-05T10:00:00"},
            fmt::format("step 1\ndown 800 700\nmove 700 700\nmove 600 700\nup\nstep 0.2\nnonsense\n"
                        "ui\nlog\nshot {}\nstate",
                        (folder / "a shot.png").string()),
            {{"DISPLAY", ""}});
    };
    const TempFolder one, other;
    const Outcome outcome = play(one);
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const auto answers = engine::Split(engine::Trim(outcome.output), '\n');
    ASSERT_EQ(answers.size(), 11);
    const json state = json::parse(answers.back());
    EXPECT_EQ(state.at("scene"), "scene_edit_ui");
    EXPECT_EQ(state.at("failures"), 0);
    EXPECT_TRUE(state.at("battle").is_null());

    const engine::Picture shot = engine::ReadPng(one / "a shot.png");
    EXPECT_EQ(shot.size, engine::Vec2i(270, 600));
    // A blank or nearly blank picture would have few distinct colours.
    EXPECT_GT(std::set(shot.pixels.begin(), shot.pixels.end()).size(), 100);
    // The runs use different folders, so equal output also means that no answer carries the
    // picture's path.
    EXPECT_EQ(play(other).output, outcome.output);
    EXPECT_TRUE(one.Read("a shot.png") == other.Read("a shot.png"));
}

}  // namespace
}  // namespace test
