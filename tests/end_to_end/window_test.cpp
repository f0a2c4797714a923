#include <chrono>
#include <csignal>
#include <thread>

#include <nlohmann/json.hpp>

#include "autoplay/screen.h"
#include "end_to_end/game_test.h"
#include "end_to_end/virtual_display.h"

namespace test {
namespace {

using engine::Picture;
using engine::Rect;
using engine::Vec2;
using engine::Vec2i;
using nlohmann::json;
using testing::HasSubstr;
using testing::Not;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// The real program in a real window. The driver runs beside it only to tell where the widgets are.
class RealWindow : public GameTest {
protected:
    /// Without a scene, it starts as a player's game does.
    void Open(const std::vector<std::string>& arguments,
              const std::string& scene = "scene_edit_ui") {
        std::vector<std::string> command{gameProgram, "--data-dir", playerFolder.Path()};
        if (!scene.empty()) command.insert(command.end(), {"--scene", scene});
        command.insert(command.end(), arguments.begin(), arguments.end());
        program.emplace(command, display.ProgramEnvironment());
        ASSERT_TRUE(Logs("Started in"));
        display.Attach("Brassline");
    }

    testing::AssertionResult Logs(const std::string& text) {
        if (Eventually([&] { return Log().find(text) != std::string::npos; })) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << Log() << program->Errors();
    }

    void ExpectCleanExit() {
        EXPECT_EQ(program->Wait(), 0);
        EXPECT_EQ(program->Output() + program->Errors(), "");
        EXPECT_THAT(Log(), HasSubstr("Shutting down"));
    }

    /// The point, in screen units, in a window of 540x960.
    static Vec2i PixelAt(Vec2 point) { return Vec2{point.x, 1920 - point.y} / 2.0f; }
    /// The widget's centre in a window of 540x960.
    Vec2i PixelOf(std::string_view widget) {
        return PixelAt(game->Find(widget).value().rect.Center());
    }

    std::string Log() const { return playerFolder.Read("game.log"); }

    std::string gameProgram = GAME_PROGRAM;
    TempFolder playerFolder;
    VirtualDisplay display;
    std::optional<Process> program;
};

TEST_F(RealWindow, TheMouseAndTheKeyboardWorkTheWidgets) {
    Start("scene_edit_ui");
    ASSERT_NO_FATAL_FAILURE(Open({"--size", "540x960"}));
    EXPECT_EQ(display.WindowSize(), Vec2i(540, 960));

    display.Click(PixelOf("BtnStart"));
    ASSERT_TRUE(Logs("BtnStart clicked"));

    display.Drag(PixelOf("Slider"), PixelOf("Slider") + Vec2i{200, 0});
    ASSERT_TRUE(Logs("Slider 1.00"));

    ASSERT_THAT(Log(), Not(HasSubstr("] List ")));
    display.Scroll(PixelOf("List"), -3);
    ASSERT_TRUE(Logs("] List "));

    display.Click(PixelOf("InputField"));
    display.Type("Ada 7x");
    display.Press("BackSpace");
    display.Type("!");
    ASSERT_TRUE(Logs("InputField Ada 7!"));

    // A wider window has bars at its sides, and the widgets move with the screen between them.
    display.Resize({1140, 960});
    display.Click(PixelOf("BtnSettings") + Vec2i{300, 0});
    ASSERT_TRUE(Logs("BtnSettings clicked"));

    display.Close();
    ExpectCleanExit();
    EXPECT_THAT(Log(), Not(HasSubstr("[error]")));
}

TEST_F(RealWindow, OpensAsLargeAsFitsAndEndsInOrderOnSigterm) {
    ASSERT_NO_FATAL_FAILURE(Open({}));
    const Vec2i size = display.WindowSize();
    EXPECT_EQ(size.x * 16, size.y * 9);
    EXPECT_LE(size.y, VirtualDisplay::Size.y);
    EXPECT_GT(size.y, VirtualDisplay::Size.y * 0.9);

    program->Signal(SIGTERM);
    ExpectCleanExit();
    EXPECT_THAT(Log(), Not(HasSubstr("[error]")));
}

/// A tap, or with a `to` a drag, in screen units.
struct Gesture {
    Vec2 from{0};
    std::optional<Vec2> to;
};

/// What the tutorial asks of the player, and the bubble that asks it: the bubble's rectangle in
/// pixels and the driver's picture of the screen.
struct Prompt {
    Gesture gesture;
    Rect bubble;
    Picture screen;
};

/// The game in its window follows the driver's game. Before each of the tutorial's gestures the
/// window must show the same bubble as the driver; a gesture that came before the window could
/// take it is made again while the bubble that asked for it stays.
class NewPlayerInTheWindow : public RealWindow {
protected:
    /// Frames of the real game are slow on a loaded machine; a gesture is repeated only when the
    /// window has shown the same bubble for this long since.
    static constexpr auto RepeatAfter = 8s;
    /// What the tutorial waits for before it takes a gesture: its hand shows after half a second.
    static constexpr auto Settled = 750ms;
    /// Game time, far more than any step before the first wave takes.
    static constexpr double PromptSeconds = 30;

    std::optional<Gesture> Asked() const {
        if (const auto bubble = game->FindPressable("BtnBubble")) {
            return Gesture{bubble->rect.Center()};
        }
        const json tutorial = game->State()["tutorial"];
        if (!tutorial.is_object() || !tutorial["hand"].is_object()) return std::nullopt;
        const json& hand = tutorial["hand"];
        const auto point = [](const json& pair) {
            return Vec2{pair[0].get<float>(), pair[1].get<float>()};
        };
        Gesture gesture{point(hand["from"])};
        if (hand.contains("to") && hand["to"].is_array()) gesture.to = point(hand["to"]);
        return gesture;
    }

    /// Runs the driver's game until the tutorial asks for something, and its screen is at rest.
    std::optional<Prompt> NextPrompt() {
        if (!game->StepUntil([&] { return Asked().has_value(); }, PromptSeconds)) {
            return std::nullopt;
        }
        game->Step(0.5);
        const auto bubble = game->Find("BtnBubble");
        if (!bubble) return std::nullopt;
        const Vec2i low = PixelAt(bubble->rect.min);
        const Vec2i high = PixelAt(bubble->rect.Max());
        const Rect pixels{Vec2{low.x, high.y}, Vec2{high.x - low.x, low.y - high.y}};
        game->Shot(folder / "driver.png");
        return Prompt{Asked().value(), pixels, engine::ReadPng(folder / "driver.png")};
    }

    void Follow(const Gesture& gesture) {
        if (gesture.to) {
            screen->Drag(gesture.from, *gesture.to);
        } else {
            screen->Tap(gesture.from);
        }
        game->Step(0.5);
    }

    void Repeat(const Gesture& gesture) {
        if (gesture.to) {
            display.Drag(PixelAt(gesture.from), PixelAt(*gesture.to));
        } else {
            display.Click(PixelAt(gesture.from));
        }
    }

    /// The share of the bubble's pixels that differ plainly between the two pictures.
    static double Difference(const Picture& one, const Picture& other, const Rect& bubble) {
        int differ = 0;
        int all = 0;
        for (int y = bubble.min.y; y < bubble.Max().y; ++y) {
            for (int x = bubble.min.x; x < bubble.Max().x; ++x, ++all) {
                const auto& a = one.At(x, y);
                const auto& b = other.At(x, y);
                for (int channel = 0; channel < 3; ++channel) {
                    if (std::abs(a[channel] - b[channel]) > 48) {
                        ++differ;
                        break;
                    }
                }
            }
        }
        return static_cast<double>(differ) / all;
    }

    static bool Alike(const Picture& one, const Picture& other, const Rect& bubble) {
        return Difference(one, other, bubble) < 0.01;
    }

    /// Waits until `done` holds for what the window shows, and repeats the last gesture while the
    /// window shows the bubble that asked for it.
    testing::AssertionResult Await(const std::function<bool(const Picture&)>& done,
                                   const std::optional<Prompt>& last) {
        const auto deadline = Clock::now() + 120s;
        auto lastGesture = Clock::now();
        for (;;) {
            const Picture window = display.Capture();
            const auto now = Clock::now();
            if (done(window)) return testing::AssertionSuccess();
            if (last && Alike(window, last->screen, last->bubble) &&
                now - lastGesture > RepeatAfter) {
                Repeat(last->gesture);
                lastGesture = now;
            }
            if (now > deadline) {
                engine::WritePng(window, folder / "window.png");
                return testing::AssertionFailure()
                       << "The window is stuck; its picture is in " << folder.Path() << "\n"
                       << Log();
            }
            std::this_thread::sleep_for(50ms);
        }
    }

    /// The window has shown the prompt's bubble for a while.
    testing::AssertionResult Reaches(const Prompt& prompt, const std::optional<Prompt>& last) {
        std::optional<Clock::time_point> alikeSince;
        return Await(
            [&](const Picture& window) {
                if (!Alike(window, prompt.screen, prompt.bubble)) {
                    alikeSince.reset();
                    return false;
                }
                if (!alikeSince) alikeSince = Clock::now();
                return Clock::now() - *alikeSince >= Settled;
            },
            last);
    }

    std::string BattleState() const {
        const json battle = game->State()["battle"];
        return battle.is_object() ? battle["state"].get<std::string>() : "";
    }

    std::optional<autoplay::Screen> screen;
};

TEST_F(NewPlayerInTheWindow, BootsIntoTheGuidedBattleAndStartsTheFirstWave) {
    constexpr int MostPrompts = 12;
    options.size = Vec2i{540, 960};
    Start();
    screen.emplace(*game, std::nullopt);
    ASSERT_NO_FATAL_FAILURE(Open({"--size", "540x960", "--seed", "1"}, ""));

    std::optional<Prompt> last;
    for (int prompts = 0; BattleState() != "Battle"; ++prompts) {
        ASSERT_LT(prompts, MostPrompts) << "The tutorial never let the first wave start";
        std::optional<Prompt> prompt = NextPrompt();
        ASSERT_TRUE(prompt) << "The tutorial asked for nothing by a bubble before the first wave";
        ASSERT_TRUE(Reaches(*prompt, last)) << "The window did not show prompt " << prompts;
        Follow(prompt->gesture);
        Repeat(prompt->gesture);
        last = std::move(prompt);
    }
    // The log names each zombie that comes on: the first wave has begun in the window too.
    ASSERT_TRUE(
        Await([&](const Picture&) { return Log().find("Spawn 1: ") != std::string::npos; }, last));
    EXPECT_THAT(Log(), HasSubstr("Started in scene_login"));

    program->Signal(SIGTERM);
    ExpectCleanExit();
}

// Installed, the game finds its resources: the first bubble shows as the driver draws it, with the
// guide's portrait from the atlas and its text in the game's font.
TEST_F(NewPlayerInTheWindow, AnInstalledGameRunsFromItsPrefix) {
    TempFolder prefix;
    const Outcome install =
        RunToEnd({CMAKE_PROGRAM, "--install", BUILD_FOLDER, "--prefix", prefix.Path()});
    ASSERT_EQ(install.status, 0) << install.output << install.errors;
    gameProgram = (prefix / "bin/brassline").string();

    options.size = Vec2i{540, 960};
    Start("scene_battle");
    ASSERT_NO_FATAL_FAILURE(Open({"--size", "540x960", "--seed", "1"}, "scene_battle"));
    const std::optional<Prompt> prompt = NextPrompt();
    ASSERT_TRUE(prompt);
    ASSERT_TRUE(Reaches(*prompt, std::nullopt));

    program->Signal(SIGTERM);
    ExpectCleanExit();
    EXPECT_THAT(Log(), Not(HasSubstr("[error]")));
}

}  // namespace
}  // namespace test
