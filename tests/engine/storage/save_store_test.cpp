/*
 * Drives a save store against real files in a temporary folder and mostly reads the result back
 * through a second store, so that what counts is what reached the disk. FaultyFiles stands between
 * the store and the disk and throws or stalls at the step a test selects. The fixture gathers log
 * lines, which lets tests check what was reported and how often.
 */
#include "engine/storage/save_store.h"

#include <atomic>
#include <future>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Fault { None, Create, DiskFull, NoProgress, Sync, Rename };

/// A disk that takes a few bytes at a time, and fails where it is told to.
class FaultyFiles : public FileOperations {
public:
    // Atomic because a test changes it while the store may be using these operations on another
    // thread.
    std::atomic<Fault> fault = Fault::None;

    int Create(const std::filesystem::path& path) override {
        FailAt(Fault::Create);
        // The count restarts with each file, so DiskFull lets the first four bytes through and
        // fails on the next write, leaving a partial file behind.
        writes = 0;
        return FileOperations::Create(path);
    }
    std::size_t Write(int file, std::string_view bytes) override {
        if (++writes > 1) FailAt(Fault::DiskFull);
        // Short writes force the caller to loop over the remainder. Under NoProgress the result is
        // 0, and a caller that simply kept trying would never return.
        return fault == Fault::NoProgress ? 0 : FileOperations::Write(file, bytes.substr(0, 4));
    }
    void Sync(int file) override {
        FailAt(Fault::Sync);
        FileOperations::Sync(file);
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        FailAt(Fault::Rename);
        FileOperations::Rename(from, to);
    }

private:
    void FailAt(Fault step) const {
        if (fault == step) throw std::system_error(std::make_error_code(std::errc::io_error));
    }

    int writes = 0;
};

class SaveStoreTest : public testing::Test {
protected:
    SaveStoreTest() {
        OpenLog({.listener = [this](LogLevel, std::string_view text) { log.emplace_back(text); }});
    }
    // The listener appends to `log` through `this`, so the log is closed here, before the members
    // are destroyed.
    ~SaveStoreTest() override { CloseLog(); }

    // Opens a fresh store with the ordinary file operations, so the answer comes from the disk and
    // not from the memory of the store under test.
    std::optional<std::string> OnDisk(std::string_view key) { return SaveStore(path).Get(key); }

    test::TempFolder folder;
    std::filesystem::path path = folder / "save.json";
    FaultyFiles files;
    std::vector<std::string> log;
};

TEST_F(SaveStoreTest, ChangesAreSeenAtOnceAndOutliveTheStore) {
    folder.Write("save.json", R"({"kept": [1, {"a": null}], "dropped": 2})");
    // A JSON string holding an escaped quote and 100 opening brackets, none of which may be
    // counted as nesting.
    const std::string brackets = R"("\")" + std::string(100, '[') + '"';
    {
        // Nothing flushes explicitly: the end of this block destroys the store, and that alone
        // must bring the changes to disk.
        SaveStore store(path);
        store.Set("a \"key\"", brackets);
        store.Delete("dropped");
        EXPECT_EQ(store.Get("a \"key\""), brackets);
        EXPECT_FALSE(store.Has("dropped"));
    }
    EXPECT_EQ(OnDisk("a \"key\""), brackets);
    // An untouched value keeps its content but not its blanks.
    EXPECT_EQ(OnDisk("kept"), R"([1,{"a":null}])");
    EXPECT_EQ(OnDisk("dropped"), std::nullopt);
}

TEST_F(SaveStoreTest, AFailureAtAnyOperationKeepsTheOldFileUntilAWriteSucceeds) {
    for (Fault fault :
         {Fault::Create, Fault::DiskFull, Fault::NoProgress, Fault::Sync, Fault::Rename}) {
        SCOPED_TRACE(static_cast<int>(fault));
        folder.Write("save.json", R"({"gold": 1})");
        log.clear();
        SaveStore store(path, files);
        files.fault = fault;
        store.Set("gold", "2");
        EXPECT_FALSE(store.FlushAndWait());
        // The second attempt fails as well, yet the log below holds one line: a lasting failure is
        // reported once.
        EXPECT_FALSE(store.FlushAndWait());
        EXPECT_EQ(folder.Read("save.json"), R"({"gold": 1})");
        EXPECT_THAT(folder.Names(), ElementsAre("save.json"));
        EXPECT_THAT(log, ElementsAre(HasSubstr("Cannot write")));

        files.fault = Fault::None;
        // The change survived the failed attempts, so no new Set is needed for 2 to be written.
        EXPECT_TRUE(store.FlushAndWait());
        EXPECT_EQ(OnDisk("gold"), "2");
    }
}

TEST_F(SaveStoreTest, AFailedWriteIsTriedAgainUnasked) {
    SaveStore store(path, files);
    files.fault = Fault::Sync;
    store.Set("gold", "2");
    ASSERT_FALSE(store.FlushAndWait());
    files.fault = Fault::None;
    // Nobody asks for a flush after the fault is cleared, so the file can appear only through the
    // store's own retry.
    EXPECT_TRUE(test::Eventually([&] { return exists(path); }));
    EXPECT_EQ(OnDisk("gold"), "2");
}

TEST_F(SaveStoreTest, AValueThatCouldNotBeReadBackNeverReachesTheFile) {
    folder.Write("save.json", R"({"gold": 1})");
    SaveStore store(path);
    store.Set("gold", "{");
    // An incomplete value makes the flush fail, just as a throwing snapshot does below, and the
    // old value stays on disk.
    EXPECT_FALSE(store.FlushAndWait());
    store.SetSnapshot("gold", []() -> std::string { throw std::runtime_error("broken"); });
    EXPECT_FALSE(store.FlushAndWait());
    EXPECT_EQ(OnDisk("gold"), "1");
}

TEST_F(SaveStoreTest, OnlyTheNewestSnapshotIsMadeAndFlushingDoesNotWaitForIt) {
    std::promise<void> started, release;
    std::vector<int> made;
    SaveStore store(path);
    // This snapshot blocks until `release` is set, which holds up the writing while three newer
    // snapshots replace one another.
    store.SetSnapshot("gold", [&] {
        started.set_value();
        release.get_future().wait();
        return "0";
    });
    store.Flush();
    started.get_future().wait();
    for (int gold : {1, 2, 3}) {
        store.SetSnapshot("gold", [&made, gold] {
            made.push_back(gold);
            return std::to_string(gold);
        });
        store.Flush();
    }
    // Get needs the value while the first snapshot is still blocked. `made` ends up with a single
    // 3, so the value made for one use also serves the other.
    EXPECT_EQ(store.Get("gold"), "3");
    release.set_value();
    EXPECT_TRUE(store.FlushAndWait());
    EXPECT_THAT(made, ElementsAre(3));
    EXPECT_EQ(OnDisk("gold"), "3");
}

TEST_F(SaveStoreTest, EveryUnreadableFileIsKeptUnderANameOfItsOwn) {
    // In order: empty, cut off, not an object, a number beyond the range of double, invalid UTF-8,
    // arrays nested 200,000 deep, and a string of 9 MiB.
    const std::vector<std::string> unreadable = {
        "",
        R"({"gold": 1)",
        "[1]",
        R"({"gold": 1e999})",
        "{\"gold\": \"\xff\"}",
        R"({"gold":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}",
        R"({"gold":")" + std::string(9 << 20, 'x') + "\"}",
    };
    int number = 0;
    for (const std::string& text : unreadable) {
        // All rounds share one folder, so the number climbs from 1 to 7 and no earlier file may be
        // replaced.
        const std::string aside = fmt::format("save.unreadable-{}.json", ++number);
        folder.Write("save.json", text);
        SaveStore store(path);
        EXPECT_FALSE(store.Has("gold"));
        store.Set("gold", "5");
        EXPECT_TRUE(store.FlushAndWait());
        EXPECT_TRUE(exists(folder / aside) && folder.Read(aside) == text) << aside;
        EXPECT_THAT(log, Contains(HasSubstr(aside)));
    }
}

TEST_F(SaveStoreTest, TheGameCanSetAFileAside) {
    folder.Write("save.json", R"({"gold": "much"})");
    SaveStore store(path);
    // The file is valid JSON, so only the game can reject it. The call also empties the store, as
    // the next check shows.
    store.SetAside("gold is not a number");
    EXPECT_FALSE(store.Has("gold"));
    store.Set("gold", "0");
    EXPECT_TRUE(store.FlushAndWait());
    EXPECT_EQ(folder.Read("save.unreadable-1.json"), R"({"gold": "much"})");
    EXPECT_THAT(log, ElementsAre(HasSubstr("gold is not a number")));
}

TEST_F(SaveStoreTest, AnUnreadableFileThatWillNotMoveIsNotOverwritten) {
    folder.Write("save.json", "precious");
    // The fault has to be set before construction, when the file would be moved aside. Clearing it
    // afterwards doesn't unlock writing, since that would replace the only copy.
    files.fault = Fault::Rename;
    SaveStore store(path, files);
    files.fault = Fault::None;
    store.Set("gold", "0");
    EXPECT_FALSE(store.FlushAndWait());
    EXPECT_EQ(folder.Read("save.json"), "precious");
}

TEST_F(SaveStoreTest, ScratchChangesNeverReachTheFile) {
    SaveStore store(path);
    store.Set("gold", "1");
    store.BeginScratch();
    EXPECT_EQ(store.Get("gold"), "1");
    // During scratch this leaves the file alone: gold is still 1 on disk afterwards.
    store.SetAside("a trial");
    store.Set("gold", "999");
    // A second call doesn't start over, so 999 is still there.
    store.BeginScratch();
    store.FlushAndWait();
    EXPECT_EQ(store.Get("gold"), "999");
    EXPECT_EQ(OnDisk("gold"), "1");

    // One call ends scratch even after two BeginScratch calls. The scratch value 999 is dropped,
    // and later changes are written again.
    store.EndScratch();
    store.Set("gems", "2");
    store.FlushAndWait();
    EXPECT_EQ(OnDisk("gold"), "1");
    EXPECT_EQ(OnDisk("gems"), "2");
}

TEST_F(SaveStoreTest, PreferencesComeBackOrGiveTheirFallback) {
    folder.Write("save.json", R"({"huge": 1e300, "list": [1], "digits": "12"})");
    {
        PreferenceStore preferences(path);
        preferences.SetFloat("volume", 0.1f);
        // NaN is ignored, and the 0.1 set before it remains.
        preferences.SetFloat("volume", NAN);
        preferences.SetInt("day", -2147483647);
        // The last byte is not valid UTF-8 and comes back as U+FFFD; the quote and the newline
        // survive unchanged.
        preferences.SetText("name", "Zoë \"\n\xff");
    }
    const PreferenceStore preferences(path);
    EXPECT_EQ(preferences.GetFloat("volume"), 0.1f);
    EXPECT_EQ(preferences.GetInt("day"), -2147483647);
    EXPECT_EQ(preferences.GetText("name"), "Zoë \"\n\uFFFD");
    // A value of the wrong kind gives the fallback and is not converted: 0.1 is not cut to 0, nor
    // is the text "12" parsed below.
    EXPECT_EQ(preferences.GetInt("volume", 7), 7);
    EXPECT_EQ(preferences.GetText("day", "none"), "none");
    for (const char* key : {"huge", "list", "digits", "missing"}) {
        EXPECT_EQ(preferences.GetFloat(key, 7), 7) << key;
        EXPECT_EQ(preferences.GetInt(key, 7), 7) << key;
    }
}

}  // namespace
}  // namespace engine
