#include "engine/core/log.h"

#include <cstdlib>

#include <gmock/gmock.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(Log, TheFileIsBoundedAndBegunAnewAndTheTerminalStaysQuiet) {
    std::string folder = testing::TempDir() + "log-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const fs::path file = fs::path(folder) / "game.log";
    const auto bytes = [&] {
        std::uintmax_t sum = 0;
        for (const auto& entry : fs::directory_iterator(folder)) sum += entry.file_size();
        return sum;
    };
    testing::internal::CaptureStderr();
    OpenLog({.file = file});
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
    fs::remove_all(folder);
}

TEST(Log, GoesOnWithoutAFileThatCannotBeWritten) {
    std::vector<LogLevel> heard;
    OpenLog({.file = "/dev/null/game.log",
             .listener = [&](LogLevel level, std::string_view) { heard.push_back(level); }});
    LogInfo("still here");
    CloseLog();
    EXPECT_THAT(heard, testing::ElementsAre(LogLevel::Warning, LogLevel::Info));
}

}  // namespace
}  // namespace engine
