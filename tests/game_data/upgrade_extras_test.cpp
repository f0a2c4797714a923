/*
 * Checks that a card's description is read from a JSON file under the resource root, and that a
 * card which cannot supply one gives an empty string.
 */
#include "game_data/stats/upgrade_extras.h"

#include "engine/storage/resources.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using UpgradeCards = test::EngineTest;

TEST_F(UpgradeCards, AMissingOrBrokenCardHasNoDescription) {
    using GameUtils::GetCardUpgradeDescription;
    test::TempFolder folder;
    folder.Write("Cards/rapid.json", R"({"title": "Rapid", "description": "Fires faster."})");
    folder.Write("Cards/broken.json", "[1]");
    engine::OpenResources({.root = folder.Path()});

    EXPECT_EQ(GetCardUpgradeDescription("Cards/rapid"), "Fires faster.");
    EXPECT_EQ(GetCardUpgradeDescription("Cards/absent"), "");
    EXPECT_EQ(GetCardUpgradeDescription(nullptr), "");
    // An absent file and a null name are ordinary cases that report nothing, whereas JSON that is
    // an array instead of an object counts as one failure.
    EXPECT_EQ(TakeFailures(), 0);
    EXPECT_EQ(GetCardUpgradeDescription("Cards/broken"), "");
    EXPECT_EQ(TakeFailures(), 1);
}

}  // namespace
}  // namespace game
