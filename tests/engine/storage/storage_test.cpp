/*
 * Tests the stores as a game uses them, through Runtime, its frames and its data folder. The kill
 * and quit tests run the game in a forked child that stops itself once ready; the parent resumes
 * it, signals it, waits for its end and opens the folder again. The other tests stay in this
 * process and cover when writing starts, running without a folder, and folders that are refused.
 */
#include "engine/storage/storage.h"

#include <csignal>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/signals.h"
#include "engine/runtime.h"
#include "engine/storage/folder_lock.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr float Frame = 1.0f / 60;

/// Runs `game` in a child process, sends it `signal` a while after it has stopped itself with
/// SIGSTOP to say that it is ready, and returns its wait status.
int Interrupt(const std::function<void()>& game, int signal, std::chrono::microseconds after) {
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category());
    if (child == 0) {
        // An exception leaving a noexcept function terminates the child, so it can't unwind into
        // the child's copy of the test runner. _exit then skips the exit handlers inherited from
        // the parent.
        [&]() noexcept { game(); }();
        _exit(0);
    }
    int status = 0;
    // WUNTRACED makes this return when the child stops, not just when it ends. A child that ended
    // early has nothing left to signal, so its status is returned directly.
    waitpid(child, &status, WUNTRACED);
    if (!WIFSTOPPED(status)) return status;
    kill(child, SIGCONT);
    std::this_thread::sleep_for(after);
    kill(child, signal);
    waitpid(child, &status, 0);
    return status;
}

TEST(StorageTest, AGameKilledAtAnyMomentLeavesOneWholeFrame) {
    const test::TempFolder folder;
    const auto record = [](std::string_view frame) {
        // The frame number stands at both ends of 100,000 characters, as in [7,"xx...",7], so a
        // truncated or mixed record can't match.
        return fmt::format("[{0},\"{1}\",{0}]", frame, std::string(100'000, 'x'));
    };
    const auto game = [&] {
        Runtime runtime({.dataFolder = folder.Path()});
        for (int frame = 0;; ++frame) {
            Saves().Set("frame", std::to_string(frame));
            // Captures the frame by value, because the snapshot may be made after the loop has
            // moved on.
            Saves().SetSnapshot("record", [=] { return record(std::to_string(frame)); });
            runtime.Step(Frame);
            // Reports ready only once frame 0 has been flushed, so the parent can expect a
            // complete file however early it kills.
            if (frame == 0 && runtime.Flush()) raise(SIGSTOP);
        }
    };
    // The fixed seed repeats the same delays in each run, from 0 to 19,999 microseconds.
    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        const int status = Interrupt(game, SIGKILL, std::chrono::microseconds(random() % 20'000));
        ASSERT_TRUE(testing::KilledBySignal(SIGKILL)(status));
        const SaveStore store(folder / "save.json");
        ASSERT_TRUE(store.Has("frame"));
        // Rebuilding the record from the other key proves that both were saved in the same frame.
        ASSERT_TRUE(store.Get("record") == record(*store.Get("frame")));
    }
}

TEST(StorageTest, AQuitSignalFlushesBothStores) {
    for (int signal : {SIGTERM, SIGINT}) {
        const test::TempFolder folder;
        const auto game = [&] {
            // Must come before the stop: the parent signals right after resuming the child, with
            // no delay.
            CatchQuitSignals();
            Runtime runtime({.dataFolder = folder.Path()});
            raise(SIGSTOP);
            while (!QuitRequested()) runtime.Step(Frame);
            // Set after the last Step, so it is left to the Runtime's destructor, at the end of
            // this lambda, to write both values.
            Saves().Set("gold", "7");
            Preferences().SetInt("day", 3);
        };
        EXPECT_EQ(Interrupt(game, signal, {}), 0);
        const Runtime runtime({.dataFolder = folder.Path()});
        EXPECT_EQ(Saves().Get("gold"), "7");
        EXPECT_EQ(Preferences().GetInt("day"), 3);
    }
}

TEST(StorageTest, TheEndOfAFrameStartsTheWriting) {
    const test::TempFolder folder;
    Runtime runtime({.dataFolder = folder.Path()});
    Saves().Set("gold", "7");
    Preferences().SetInt("day", 3);
    runtime.Step(Frame);
    const std::vector<std::string> written = {"preferences.json", "save.json"};
    // Step only starts the writing, so the files are polled for.
    EXPECT_TRUE(test::Eventually([&] { return folder.Names() == written; }))
        << testing::PrintToString(folder.Names());
}

TEST(StorageTest, WithoutAFolderTheStoresLiveInMemory) {
    {
        Runtime runtime({});
        Saves().Set("gold", "7");
        EXPECT_TRUE(runtime.Flush());
        EXPECT_EQ(Saves().Get("gold"), "7");
    }
    const Runtime runtime({});
    EXPECT_FALSE(Saves().Has("gold"));
}

TEST(StorageTest, ASecondGameIsRefusedBeforeItTouchesTheLog) {
    const test::TempFolder folder;
    const FolderLock firstGame(folder / "new/player");
    folder.Write("new/player/game.log", "first");
    // The log lies in the locked folder, so its unchanged text shows that the refusal came before
    // the log was opened.
    const RuntimeOptions options{.log = {.file = folder / "new/player/game.log"},
                                 .dataFolder = folder / "new/player"};
    EXPECT_THAT([&] { Runtime second(options); },
                ThrowsMessage<DataFolderError>(HasSubstr("already running")));
    EXPECT_EQ(folder.Read("new/player/game.log"), "first");
}

TEST(StorageTest, AnUnusableFolderIsRefused) {
    const test::TempFolder folder;
    folder.Write("file", "");
    // A plain file stands where the parent folder should be, so creation must fail.
    EXPECT_THAT([&] { FolderLock lock(folder / "file/player"); },
                ThrowsMessage<DataFolderError>(HasSubstr("Cannot create")));

    if (geteuid() == 0) return;  // No folder is read-only to root.
    create_directory(folder / "locked");
    permissions(folder / "locked",
                std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_THAT([&] { FolderLock lock(folder / "locked"); },
                ThrowsMessage<DataFolderError>(HasSubstr("Cannot write to")));
}

}  // namespace
}  // namespace engine
