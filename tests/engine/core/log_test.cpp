/*
 * Tests the log on real files: its size bound, a path that cannot be opened, and a file that stops
 * taking lines and later recovers. The log is closed before its files are measured or read. The
 * last case runs in a forked child, because a file size limit and a redirected stderr affect the
 * whole process.
 */
#include "engine/core/log.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(Log, TheFileIsBoundedAndBegunAnewAndTheTerminalStaysQuiet) {
    const test::TempFolder folder;
    const fs::path file = folder / "game.log";
    // Sums the whole folder, so files kept beside game.log count towards the bound as well.
    const auto bytes = [&] {
        std::uintmax_t sum = 0;
        for (const auto& entry : fs::directory_iterator(folder.Path())) sum += entry.file_size();
        return sum;
    };
    testing::internal::CaptureStderr();
    OpenLog({.file = file});
    // About 5 MB of text against a bound of 2 MiB. The braces are passed as an argument and must
    // not be read as a format.
    for (int i = 0; i < 5000; ++i) ReportFailure("{}", std::string(1000, '{'));
    CloseLog();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(FailureCount(), 5000);
    EXPECT_GT(bytes(), 1u << 19);
    EXPECT_LE(bytes(), 2u << 20);

    OpenLog({.file = file});
    EXPECT_EQ(FailureCount(), 0);
    EXPECT_EQ(bytes(), 0u);
    CloseLog();
}

TEST(Log, GoesOnWithoutAFileThatCannotBeWritten) {
    std::vector<LogLevel> heard;
    // /dev/null is no directory, so nothing can be created under it. The warning about that comes
    // first, and later lines still reach the listener.
    OpenLog({.file = "/dev/null/game.log",
             .listener = [&](LogLevel level, std::string_view) { heard.push_back(level); }});
    LogInfo("still here");
    CloseLog();
    EXPECT_THAT(heard, testing::ElementsAre(LogLevel::Warning, LogLevel::Info));
}

TEST(Log, AFileThatStopsTakingLinesIsToldOnceAndTriedAgainLater) {
    const test::TempFolder folder;
    const fs::path file = folder / "game.log";
    int errors[2];
    ASSERT_EQ(pipe(errors), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The file may grow no further than this, as on a disk that is full.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit drops. The hard limit stays, since an ordinary process could not
        // raise it again.
        const rlimit full{.rlim_cur = 4096, .rlim_max = limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        dup2(errors[1], STDERR_FILENO);
        OpenLog({.file = file});
        for (int i = 0; i < 3000; ++i) LogError("line {} {}", i, std::string(100, '-'));
        // Room again; the file is left alone a while before it is tried.
        setrlimit(RLIMIT_FSIZE, &limit);
        LogInfo("too soon");
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        LogInfo("after");
        CloseLog();
        // Ends the child at once, without running the exit handlers it inherited from the test
        // program.
        std::_Exit(0);
    }
    // The read below meets the end of the pipe only when no write end is open, this one included.
    close(errors[1]);
    std::string told;
    char buffer[4096];
    for (ssize_t got; (got = read(errors[0], buffer, sizeof buffer)) > 0;) told.append(buffer, got);
    close(errors[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    // The pattern must match all that was told, so thousands of lost lines may give one message
    // only.
    EXPECT_THAT(told, testing::MatchesRegex("Cannot write the log: [^\n]*game.log[^\n]*\n"));
    std::ifstream in(file);
    const std::string written{std::istreambuf_iterator<char>(in), {}};
    EXPECT_THAT(written, testing::HasSubstr("line 0 "));
    EXPECT_THAT(written, testing::Not(testing::HasSubstr("too soon")));
    EXPECT_THAT(written, testing::HasSubstr("after"));
    EXPECT_THAT(written, testing::HasSubstr("The log is written again"));
}

}  // namespace
}  // namespace engine
