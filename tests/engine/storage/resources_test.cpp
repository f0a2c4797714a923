/*
 * Checks resource lookup against a temporary tree whose root lies beside a file that must stay out
 * of reach. The fixture writes the files and links first and opens the resources last, so lookups
 * start from a complete tree.
 */
#include "engine/storage/resources.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class ResourcesTest : public testing::Test {
protected:
    ResourcesTest() {
        for (const char* file : {"secret.txt", "root/Tables/b.csv", "root/Tables/A.csv",
                                 "root/Tables/Old/c.csv", "root/TablesToo/d.csv"}) {
            // Each file holds its own path as text, so the text returned shows which file was
            // read.
            folder.Write(file, file);
        }
        fs::create_symlink(folder / "secret.txt", folder / "root/leak.txt");
        fs::create_directory_symlink(folder.Path(), folder / "root/up");
        fs::create_symlink("Tables/b.csv", folder / "root/alias.csv");
        OpenResources({.root = folder / "root"});
    }

    const test::TempFolder folder;
};

TEST_F(ResourcesTest, AreFoundAndListedInAnyCaseWithoutExtension) {
    EXPECT_EQ(RequireResourceText("tables/a"), "root/Tables/A.csv");
    EXPECT_EQ(FindResourceText("ALIAS"), "root/Tables/b.csv");
    // TablesToo shares the prefix but is another folder, so d.csv is absent. The order ignores
    // case: A, b, Old.
    EXPECT_THAT(ListResources("TABLES"), ElementsAre("Tables/A", "Tables/b", "Tables/Old/c"));
}

TEST_F(ResourcesTest, NoPathLeavesTheRoot) {
    const std::string absolute = folder / "secret";
    for (const char* path :
         {"../secret", "Tables/../../secret", "leak", "up/secret", absolute.c_str()}) {
        EXPECT_FALSE(FindResource(path)) << path;
    }
    EXPECT_THAT(ListResources(".."), ElementsAre());
}

TEST_F(ResourcesTest, MissingOrUnreadableOnesAreErrors) {
    EXPECT_FALSE(FindResourceText("Tables"));
    EXPECT_THROW(RequireResourceText("Tables/z"), ResourceError);
    // Deleted after opening, the file is still known but unreadable, which throws even from
    // FindResourceText.
    fs::remove(folder / "root/Tables/A.csv");
    EXPECT_THROW(FindResourceText("Tables/A"), ResourceError);
}

}  // namespace
}  // namespace engine
