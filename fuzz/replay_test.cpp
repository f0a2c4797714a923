// Every stored input of every reader through its fuzz entry: the seeds, and the inputs that once
// found a fault, which must not find one again.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "entries.h"

namespace {

namespace fs = std::filesystem;

struct Reader {
    const char* name;
    void (*entry)(std::string_view);
};

constexpr Reader Readers[] = {
    {"tables", fuzz::Tables},           {"save", fuzz::Save},
    {"preferences", fuzz::Preferences}, {"leaderboard_reply", fuzz::LeaderboardReply},
    {"timeline", fuzz::Timeline},       {"rich_text", fuzz::RichText},
};

std::vector<fs::path> InputsOf(std::string_view reader) {
    std::vector<fs::path> files;
    for (const char* kind : {"corpus", "regressions"}) {
        const fs::path folder = fs::path(FUZZ_FOLDER) / kind / reader;
        if (!is_directory(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

class StoredInputs : public testing::TestWithParam<Reader> {};

TEST_P(StoredInputs, PassTheirReader) {
    const std::vector<fs::path> files = InputsOf(GetParam().name);
    ASSERT_FALSE(files.empty()) << "No stored inputs for " << GetParam().name;
    for (const fs::path& file : files) {
        // An entry aborts on a fault, so the name must be out before the call.
        std::cerr << "Replaying " << file.filename().string() << std::endl;
        std::ifstream stream(file, std::ios::binary);
        const std::string input{std::istreambuf_iterator<char>(stream), {}};
        GetParam().entry(input);
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, StoredInputs, testing::ValuesIn(Readers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
