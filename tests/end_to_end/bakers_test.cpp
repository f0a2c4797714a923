/*
 * Runs the two asset bakers as processes on broken input and checks that each fails with status 1
 * and an error text that names both the file and the cause. The input is written to a temporary
 * folder just before each run.
 */
#include <gmock/gmock.h>

#include "support/process.h"

namespace test {
namespace {

struct BrokenAsset {
    std::string text, cause;
};

void ExpectFailure(const Outcome& outcome, const std::string& file, const std::string& cause) {
    EXPECT_EQ(outcome.status, 1) << cause;
    EXPECT_THAT(outcome.errors, testing::HasSubstr(file));
    EXPECT_THAT(outcome.errors, testing::HasSubstr(cause));
}

TEST(Bakers, ABrokenDrawingFailsWithItsFileAndTheCause) {
    const BrokenAsset cases[] = {
        {R"(><rect width="8" height="8"/>)", "</svg> is missing"},
        {"><text>A</text></svg>", "<text> cannot be drawn"},
        {R"svg(><rect width="8" height="8" fill="url(#sky)"/></svg>)svg", "\"sky\" is not defined"},
        {R"( data-border="1 2"><rect width="8" height="8"/></svg>)", "four numbers"},
        {"></svg>", "shows nothing"},
    };
    for (const BrokenAsset& asset : cases) {
        // Each case gets its own folder, so the check for missing output cannot be upset by an
        // earlier run.
        const TempFolder folder;
        // The opening tag is left without its ">", so that a case can add attributes first, as the
        // data-border one does.
        folder.Write("Sprites/dented.svg", R"(<svg width="8" height="8")" + asset.text);
        ExpectFailure(RunToEnd({ATLAS_BAKER, folder / "baked", folder / "Sprites"}), "dented.svg",
                      asset.cause);
        EXPECT_FALSE(std::filesystem::exists(folder / "baked"));
    }
}

TEST(Bakers, ABrokenModelFailsWithItsFileAndTheCause) {
    const TempFolder folder;
    folder.Write("Models/dented.model", "\nwobble 1 2 3\n");
    ExpectFailure(RunToEnd({MODEL_BAKER, "--assets", folder.Path(), "portraits", folder / "baked"}),
                  "dented.model", "wobble");
}

}  // namespace
}  // namespace test
