#include <csignal>

#include "end_to_end/game_test.h"
#include "end_to_end/virtual_display.h"

namespace test {
namespace {

using engine::Vec2;
using engine::Vec2i;
using testing::HasSubstr;
using testing::Not;

/// The real program in a real window. The driver runs beside it only to tell where the widgets are.
class RealWindow : public GameTest {
protected:
    void Open(const std::vector<std::string>& arguments) {
        std::vector<std::string> command{GAME_PROGRAM, "--data-dir", playerFolder.Path(), "--scene",
                                         "scene_edit_ui"};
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
        EXPECT_THAT(Log(), Not(HasSubstr("[error]")));
    }

    /// The widget's centre in a window of 540x960.
    Vec2i PixelOf(std::string_view widget) {
        const Vec2 centre = game->Find(widget).value().rect.Center();
        return Vec2{centre.x, 1920 - centre.y} / 2.0f;
    }

    std::string Log() const { return playerFolder.Read("game.log"); }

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
}

TEST_F(RealWindow, OpensAsLargeAsFitsAndEndsInOrderOnSigterm) {
    ASSERT_NO_FATAL_FAILURE(Open({}));
    const Vec2i size = display.WindowSize();
    EXPECT_EQ(size.x * 16, size.y * 9);
    EXPECT_LE(size.y, VirtualDisplay::Size.y);
    EXPECT_GT(size.y, VirtualDisplay::Size.y * 0.9);

    program->Signal(SIGTERM);
    ExpectCleanExit();
}

}  // namespace
}  // namespace test
