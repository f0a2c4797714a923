/*
 * Checks the helpers behind the main menu: the order of the enemy preview, the reward line, and
 * the searches that tell whether the garage or the skill tree has something to buy. The first two
 * work on plain values. The searches read a player whose gems, points, turrets and unlocks are
 * changed step by step, and they answer with a message or with nothing, so each step depends on
 * the state left by the one before.
 */
#include "screens/menu/menu_rules.h"

#include "content/services.h"
#include "engine/scene/scenes.h"
#include "game_data/player/client_data_player.h"
#include "game_data/player/item_inventory_data.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::Optional;
using testing::StartsWith;

TEST(PreviewOrder, BossesComeFirstAndAnnouncedKindsLeadEachGroup) {
    struct Case {
        std::vector<std::string> chapter;
        std::set<std::string, std::less<>> notified;
        std::vector<std::string> expected;
    };
    // Boss is recognised in either case and within a longer name. A kind listed twice is shown
    // once, and an announced kind that is not in the chapter is not added. Within each group the
    // chapter's order decides between equals.
    const Case cases[] = {
        {{"zombie_walker", "zombie_rat", "zombie_fat", "zombie_Boss", "zombie_mask"},
         {"zombie_fat", "zombie_mask"},
         {"zombie_Boss", "zombie_fat", "zombie_mask", "zombie_walker", "zombie_rat"}},
        {{"zombie_rat", "zombie_fat_boss", "zombie_boss", "zombie_rat"},
         {"zombie_boss"},
         {"zombie_boss", "zombie_fat_boss", "zombie_rat"}},
        {{"zombie_walker"}, {}, {"zombie_walker"}},
        {{}, {"zombie_walker"}, {}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(OrderPreviewEnemies(each.chapter, each.notified), each.expected);
    }
}

TEST(RewardLine, ListsEachRewardWithItsIcon) {
    EXPECT_EQ(RewardLine({{.itemId = "GO", .quantity = 100}, {.itemId = "GE", .quantity = 5}}),
              "rewards:    100 <sprite name=GO>  5 <sprite name=GE>");
    EXPECT_EQ(RewardLine({}), "rewards:    ");
}

/// The shipped tables, on a player who has nothing.
struct MenuDotsTest : test::EngineTest {
    MenuDotsTest() {
        engine::RegisterScene({"tables", [] { AddServices(Player::Scratch); }});
        engine::LoadScene("tables");
    }

    // Writes to the entries with this id and leaves the rest alone. An unknown id changes nothing
    // and is not reported.
    void SetTurret(std::string_view id, int level, int shards) {
        for (ItemInventoryData& turret : player.Inventory.listHeroes) {
            if (turret.itemId != id) continue;
            ItemInstanceExtend::SetInt(turret, ItemHero::KEY_LEVEL, level);
            ItemInstanceExtend::SetInt(turret, ItemHero::KEY_SHARDS, shards);
        }
    }

    ClientDataPlayer player;
};

TEST_F(MenuDotsTest, TheGarageLooksAtTurretsBelowTwentyFiveAndThenAtUnlockedItems) {
    player.Data.KeySkillTree.unlockedItems.clear();
    EXPECT_EQ(FindGarageUpgrade(player), std::nullopt);

    // Gems alone are not enough, because the turrets have no shards yet.
    player.Currency.SetGem(10'000);
    EXPECT_EQ(FindGarageUpgrade(player), std::nullopt);
    // A turret at level 25 is passed over, however many shards it has.
    SetTurret("gatling_turret", 25, 10'000);
    EXPECT_EQ(FindGarageUpgrade(player), std::nullopt);

    player.Data.KeySkillTree.unlockedItems = {"End_mine"};
    EXPECT_EQ(FindGarageUpgrade(player),
              "Item Minefield - level 1 can be upgraded. Gems: 10000/100");

    // The mine is still affordable, but a turret that can be upgraded is reported before it.
    SetTurret("canon_turret", 1, 5);
    EXPECT_EQ(FindGarageUpgrade(player),
              "Turret Cannon - level 1 can be upgraded. Shards: 5/5, Gems: 10000/100");
    // Both upgrades cost 100 gems, so one gem less silences the turret and the item together.
    player.Currency.SetGem(99);
    EXPECT_EQ(FindGarageUpgrade(player), std::nullopt);
}

TEST_F(MenuDotsTest, ASkillNodeNeedsItsPointsAndARequirementThatCountsAsBought) {
    // The first node costs nothing, but cannot be bought.
    EXPECT_EQ(FindSkillToUnlock(player), std::nullopt);
    player.Currency.SetSkillPoint(1);
    EXPECT_EQ(FindSkillToUnlock(player), std::nullopt);

    // It has no entry, which counts as bought.
    player.Currency.SetSkillPoint(2);
    EXPECT_EQ(FindSkillToUnlock(player), "Skill 2 can be unlocked. Skill Point: 2/2");

    auto& owned = player.Data.KeySkillTree.skillInventory;
    // A missing entry counts as bought, but an entry set to false does not. The first skill now
    // blocks the second, and the search moves on to the third.
    owned = {{1, false}};
    EXPECT_THAT(FindSkillToUnlock(player), Optional(StartsWith("Skill 3 ")));
    // Bought skills are skipped, while one whose entry is false can still be offered.
    owned = {{2, true}, {3, true}, {4, false}};
    EXPECT_THAT(FindSkillToUnlock(player), Optional(StartsWith("Skill 4 ")));
}

}  // namespace
}  // namespace game
