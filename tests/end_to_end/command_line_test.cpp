#include <csignal>

#include <gmock/gmock.h>

#include "support/process.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

/// Runs the programs with no display, no sound card, and a home folder of their own.
class CommandLine : public testing::Test {
protected:
    Outcome Run(const std::vector<std::string>& command) { return RunToEnd(command, {}, machine); }

    void ExpectRefusal(const Outcome& outcome, int status, const std::string& cause) {
        EXPECT_EQ(outcome.status, status);
        EXPECT_THAT(outcome.errors, MatchesRegex("[^\n]+\n"));
        EXPECT_THAT(outcome.errors, HasSubstr(cause));
        EXPECT_EQ(outcome.output, "");
    }

    TempFolder home;
    Environment machine{{"XDG_DATA_HOME", home.Path()}, {"DISPLAY", ""},
                        {"WAYLAND_DISPLAY", ""},        {"SDL_VIDEODRIVER", "offscreen"},
                        {"SDL_AUDIODRIVER", "alsa"},    {"ALSA_CONFIG_PATH", "/dev/null"}};
};

TEST_F(CommandLine, HelpAndVersionStartNothing) {
    const Outcome help = Run({GAME_PROGRAM, "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("--data-dir DIR"));
    const Outcome version = Run({GAME_PROGRAM, "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.output, MatchesRegex("brassline [0-9.]+\n"));
    EXPECT_THAT(home.Names(), testing::IsEmpty());
}

TEST_F(CommandLine, ABadOptionGetsOneLineAndStatusTwo) {
    const struct {
        std::string option, value, cause;
    } cases[] = {
        {"--fast", "1", "--fast"},
        {"--size", "540", "--size"},
        {"--size", "0x960", "--size"},
        {"--size", "540x99999", "--size"},
        {"--seed", "-1", "--seed"},
        {"--seed", "12abc", "--seed"},
        {"--clock", "noon", "--clock"},
        {"--data-dir", "", "--data-dir"},
        {"--scene", "scene_moon", "scene_moon"},
    };
    for (const char* program : {GAME_PROGRAM, PLAYTEST_PROGRAM}) {
        for (const auto& [option, value, cause] : cases) {
            SCOPED_TRACE(testing::Message() << program << ' ' << option << ' ' << value);
            ExpectRefusal(Run({program, option, value}), 2, cause);
        }
    }
}

TEST_F(CommandLine, WithNoDisplayTheGameSaysSo) {
    for (const char* driver : {"offscreen", "x11"}) {
        machine["SDL_VIDEODRIVER"] = driver;
        ExpectRefusal(Run({GAME_PROGRAM}), 3, "no display");
    }
}

TEST_F(CommandLine, TheLogGoesToThePlayersFolderAndOnRequestToTheTerminal) {
    const Outcome quiet = Run({PLAYTEST_PROGRAM});
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.output + quiet.errors, "");
    EXPECT_THAT(home.Read("brassline/game.log"), HasSubstr("Started in"));

    const Outcome verbose = Run({PLAYTEST_PROGRAM, "--verbose", "--data-dir", home / "other"});
    EXPECT_EQ(verbose.output, "");
    EXPECT_THAT(verbose.errors, HasSubstr("Started in"));
    EXPECT_EQ(verbose.errors, home.Read("other/game.log"));
}

TEST_F(CommandLine, ASecondGameIsRefusedUntilASignalEndsTheFirst) {
    Process first({PLAYTEST_PROGRAM}, machine);
    first.Write("step 0\nstep 600000\n");
    ASSERT_TRUE(Eventually([&] { return !first.Output().empty(); }));
    ExpectRefusal(Run({GAME_PROGRAM}), 1, home / "brassline");

    first.Signal(SIGINT);
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_THAT(home.Read("brassline/game.log"), HasSubstr("Shutting down"));
    EXPECT_EQ(Run({PLAYTEST_PROGRAM}).status, 0);
}

TEST_F(CommandLine, AnInstalledGameFindsItsResourcesAndAStrayOneSaysThatItCannot) {
    ASSERT_EQ(Run({CMAKE_PROGRAM, "--install", BUILD_FOLDER, "--prefix", home / "opt"}).status, 0);
    ExpectRefusal(Run({home / "opt/bin/brassline"}), 3, "no display");
    std::filesystem::remove_all(home / "opt/share");
    ExpectRefusal(Run({home / "opt/bin/brassline"}), 1, "resources are missing");
}

}  // namespace
}  // namespace test
