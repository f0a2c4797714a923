/*
 * Runs the built programs as separate processes and judges them by exit status, output, errors and
 * the files they leave. Each test has a temporary home folder and an environment without display
 * or sound, which it may change before a run. Refusals share one form: a single line of error
 * naming the cause, no output, and a status that tells the kinds apart. The later tests cover what
 * surrounds a run: a second copy, an installation, a full disk and a read-only folder.
 */
#include <csignal>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "end_to_end/game_test.h"
#include "game_data/player/client_data_player.h"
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
        // The pattern has to match the whole text, so a second line or a missing line end fails.
        EXPECT_THAT(outcome.errors, MatchesRegex("[^\n]+\n"));
        EXPECT_THAT(outcome.errors, HasSubstr(cause));
        EXPECT_EQ(outcome.output, "");
    }

    TempFolder home;
    // Built from `home`, which must stay declared above it, because members are initialised in the
    // order of their declaration.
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
    // Neither option may create even the data folder.
    EXPECT_THAT(home.Names(), testing::IsEmpty());
}

TEST_F(CommandLine, ABadOptionGetsOneLineAndStatusTwo) {
    // The last column is what the error must mention: the option for most rows, but the unknown
    // scene's own name for the last. A number with letters after it, such as 12abc, is refused
    // rather than read as 12.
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
    // Both programs must refuse alike, which makes 2 * 9 = 18 runs.
    for (const char* program : {GAME_PROGRAM, PLAYTEST_PROGRAM}) {
        for (const auto& [option, value, cause] : cases) {
            SCOPED_TRACE(testing::Message() << program << ' ' << option << ' ' << value);
            ExpectRefusal(Run({program, option, value}), 2, cause);
        }
    }
}

TEST_F(CommandLine, WithNoDisplayTheGameSaysSo) {
    for (const char* driver : {"offscreen", "x11"}) {
        // Replaces the driver in the shared environment, so that the next Run starts with it.
        machine["SDL_VIDEODRIVER"] = driver;
        ExpectRefusal(Run({GAME_PROGRAM}), 3, "no display");
    }
}

TEST_F(CommandLine, TheLogGoesToThePlayersFolderAndOnRequestToTheTerminal) {
    const Outcome quiet = Run({PLAYTEST_PROGRAM});
    EXPECT_EQ(quiet.status, 0);
    // Joined, so that one check shows both streams to be empty.
    EXPECT_EQ(quiet.output + quiet.errors, "");
    EXPECT_THAT(home.Read("brassline/game.log"), HasSubstr("Started in"));

    const Outcome verbose = Run({PLAYTEST_PROGRAM, "--verbose", "--data-dir", home / "other"});
    EXPECT_EQ(verbose.output, "");
    EXPECT_THAT(verbose.errors, HasSubstr("Started in"));
    // The terminal gets exactly the text that goes to the log file.
    EXPECT_EQ(verbose.errors, home.Read("other/game.log"));
}

TEST_F(CommandLine, ASecondGameIsRefusedUntilASignalEndsTheFirst) {
    Process first({PLAYTEST_PROGRAM}, machine);
    // The answer to the first step shows that the game is up and holds its folder; starting the
    // second copy earlier would be a race. The long second step keeps the first one busy until the
    // signal.
    first.Write("step 0\nstep 600000\n");
    ASSERT_TRUE(Eventually([&] { return !first.Output().empty(); }));
    ExpectRefusal(Run({GAME_PROGRAM}), 1, home / "brassline");

    first.Signal(SIGINT);
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_THAT(home.Read("brassline/game.log"), HasSubstr("Shutting down"));
    // The folder must be free again once the first game has ended.
    EXPECT_EQ(Run({PLAYTEST_PROGRAM}).status, 0);
}

TEST_F(CommandLine, AnInstalledGameFindsItsResourcesAndAStrayOneSaysThatItCannot) {
    ASSERT_EQ(Run({CMAKE_PROGRAM, "--install", BUILD_FOLDER, "--prefix", home / "opt"}).status, 0);
    // Status 3 shows that the resources were found, since a game without them stops with status 1,
    // as below.
    ExpectRefusal(Run({home / "opt/bin/brassline"}), 3, "no display");
    std::filesystem::remove_all(home / "opt/share");
    ExpectRefusal(Run({home / "opt/bin/brassline"}), 1, "resources are missing");
}

// The shell ignores XFSZ, so a write beyond the limit returns an error instead of killing the
// program. Descriptor 3 carries the answers around the first pipe, so answers and errors each pass
// through a cat of their own and come out on separate streams.
TEST_F(CommandLine, AFullDiskKeepsTheOldSaveAndSaysSoOnce) {
    game::ClientDataPlayer player;
    player.Data.KeyTutorial = {.tutorialLevelUpTurret = true, .tutorialBattle = true};
    player.Statistic.LevelMap = 3;
    const std::string saved = SaveFileOf(player);
    home.Write("player/save.json", saved);
    // No file of the game may grow past 512 bytes, as on a disk with no room left; the answers
    // and the verbose log reach their files through pipes, which have no such bound. The save is
    // written on a thread of its own, so its failure is counted in the whole log, which ends only
    // after the last try at leaving.
    const std::vector<std::string> fullDisk{
        "sh",
        "-c",
        "((trap '' XFSZ; ulimit -f 1; exec \"$@\") 2>&1 1>&3 3>&- | cat >&2) 3>&1 | cat",
        "sh",
        PLAYTEST_PROGRAM,
        "--verbose",
        "--data-dir",
        home / "player",
        "--scene",
        "scene_main_menu"};
    // The status of this run would be that of the last cat, not the game's, so only the texts and
    // the file are checked.
    const Outcome full = RunToEnd(fullDisk, "step 60\n", machine);
    EXPECT_EQ(home.Read("player/save.json"), saved);
    // Counts the lines in which `text` follows `start`, so both must stand on the same line and in
    // that order.
    const auto linesSaying = [&](const std::string& start, const std::string& text) {
        int count = 0;
        std::istringstream lines(full.errors);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t at = line.find(start);
            count += at != std::string::npos && line.find(text, at) != std::string::npos;
        }
        return count;
    };
    // A failure must be reported once for each file, however often the game tries again during the
    // 60 seconds and on leaving.
    EXPECT_EQ(linesSaying("Cannot write the log: ", "game.log"), 1) << full.errors;
    EXPECT_EQ(
        linesSaying("Cannot write " + (home / "player/save.json").string(), "old file is kept"), 1)
        << full.errors;

    // With room again, the game goes on from the old save.
    const Outcome roomy =
        RunToEnd({PLAYTEST_PROGRAM, "--data-dir", home / "player", "--scene", "scene_main_menu"},
                 "step 1\nstate\n", machine);
    EXPECT_EQ(roomy.status, 0);
    EXPECT_EQ(roomy.errors, "");
    EXPECT_THAT(roomy.output, HasSubstr("\"LevelMap\":3"));
}

TEST_F(CommandLine, AReadOnlyFolderIsRefusedAtOnceWithItsName) {
    if (geteuid() == 0) GTEST_SKIP() << "No folder is read-only to root";
    std::filesystem::create_directory(home / "locked");
    // Leaves the folder open to listing and entering, but not to writing.
    std::filesystem::permissions(
        home / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    for (const char* program : {GAME_PROGRAM, PLAYTEST_PROGRAM}) {
        ExpectRefusal(Run({program, "--data-dir", home / "locked"}), 1,
                      "Cannot write to the data folder " + (home / "locked").string());
    }
    // Also reached after a failed check, since ExpectRefusal does not end the test, so the folder
    // gets its rights back before the clean-up.
    std::filesystem::permissions(home / "locked", std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace test
