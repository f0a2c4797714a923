/*
 * Checks what the garage screen lists, displays and charges for turrets and items. The fixture
 * loads the config tables through a scene and keeps its own player, whose inventory entries and
 * gems the upgrade tests overwrite before each call. Display rules are checked on plain slot data
 * or on edited copies of table records. Upgrade rules are checked by reading the player back
 * afterwards, so a refusal must also leave the purse and the entry as they were.
 */
#include "screens/menu/garage_rules.h"

#include "content/services.h"
#include "engine/scene/scenes.h"
#include "game_data/config/config_bonus_item.h"
#include "game_data/config/config_hero.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/client_data_player.h"
#include "game_data/player/item_inventory_data.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Field;

/// The shipped tables, on a player who has nothing.
struct GarageRulesTest : test::EngineTest {
    // The player member is built before this body runs, so its starting inventory exists before
    // the scene is loaded.
    GarageRulesTest() {
        engine::RegisterScene({"tables", [] { AddServices(Player::Scratch); }});
        engine::LoadScene("tables");
    }

    // The lookup result is dereferenced unchecked, so the prefab must be in the table. The same
    // holds for the item kind below.
    static const ConfigHeroRecord& Turret(std::string_view prefab) {
        return *GameConfigManager::ConfigHero().GetConfigRecordByPrefab(prefab);
    }
    static const ConfigBonusItemRecord& Item(std::string_view kind) {
        return *GameConfigManager::ConfigBonusItem().GetConfigRecordsByItemType(kind);
    }

    // Returns the player's own entry, not a copy: writing through it changes what the next upgrade
    // finds.
    ItemInventoryData& Entry(std::string_view id) { return *player.Inventory.GetItemInstance(id); }

    ClientDataPlayer player;
};

std::vector<std::string> Prefabs(const std::vector<const ConfigHeroRecord*>& turrets) {
    std::vector<std::string> names;
    for (const ConfigHeroRecord* turret : turrets) names.push_back(turret->prefab);
    return names;
}

std::vector<std::string> Kinds(const std::vector<const ConfigBonusItemRecord*>& items) {
    std::vector<std::string> kinds;
    for (const ConfigBonusItemRecord* item : items) kinds.push_back(item->itemType);
    return kinds;
}

// The table can hold several tiers under one name, and the list keeps the tier 1 record of each.
// Card names lose the word Turret, even when it is repeated, and are put in capitals.
TEST_F(GarageRulesTest, TurretsComeOncePerNameInTheOrderOfTheirChapters) {
    const std::vector<const ConfigHeroRecord*> turrets = GarageTurrets();
    EXPECT_THAT(Prefabs(turrets),
                ElementsAre("gatling_turret", "canon_turret", "shotgun_turret", "flame_turret",
                            "tesla_turret", "laser_turret", "missile_turret", "sniper_turret"));
    for (const ConfigHeroRecord* turret : turrets) EXPECT_EQ(turret->tier, 1) << turret->prefab;
    EXPECT_EQ(TurretUnlockChapter(Turret("laser_turret")), 8);
    EXPECT_EQ(TurretCardName("Laser Turret"), "LASER");
    EXPECT_EQ(TurretCardName("Big Turret Turret"), "BIG");
    EXPECT_EQ(TurretCardName("Flamer"), "FLAMER");
}

TEST_F(GarageRulesTest, UnlockedItemsComeFirstAndBothGroupsKeepTheTablesOrder) {
    KeySkillTree& tree = player.Data.KeySkillTree;
    EXPECT_THAT(Kinds(GarageItems(tree)),
                ElementsAre("End_rocket", "End_car", "End_mine", "End_freeze", "End_fire",
                            "End_wall", "End_poison", "End_buff_speed", "End_plane"));
    // The plane is named first here but comes second in the result, which shows that the order is
    // taken from the table and not from the unlock list.
    tree.unlockedItems = {"End_plane", "End_fire"};
    EXPECT_THAT(Kinds(GarageItems(tree)),
                ElementsAre("End_fire", "End_plane", "End_rocket", "End_car", "End_mine",
                            "End_freeze", "End_wall", "End_poison", "End_buff_speed"));
}

// A level needs five shards and a hundred gems times the current level: level 3 needs 15 shards
// and 300 gems. With 6 shards the bar is at 6/15 = 0.4, and with 900 it stops at 1 while the text
// still shows the real count. HasShardsForTurretLevel ignores gems, so at 2399 of 2400 gems it
// still says yes while CanAffordTurretLevel says no. At level 25 both say no, however much is
// owned.
TEST_F(GarageRulesTest, TheShardBarIsFullAtTheTopLevelAndNeverMore) {
    struct Case {
        HeroSlotData owned;
        int gems;
        std::string text;
        float fill;
        bool shardsPay;
        bool affordable;
    };
    const Case cases[] = {
        {{.level = 1, .shards = 0, .tier = 1}, 0, "0/5", 0, false, false},
        {{.level = 3, .shards = 6, .tier = 1}, 300, "6/15", 0.4f, false, false},
        {{.level = 3, .shards = 900, .tier = 1}, 300, "900/15", 1, true, true},
        {{.level = 24, .shards = 120, .tier = 3}, 2400, "120/120", 1, true, true},
        {{.level = 24, .shards = 120, .tier = 3}, 2399, "120/120", 1, true, false},
        {{.level = 25, .shards = 900, .tier = 3}, 9999, "MAX", 1, false, false},
    };
    for (const Case& each : cases) {
        const ShardProgress progress = TurretShardProgress(each.owned);
        EXPECT_EQ(progress.text, each.text);
        EXPECT_FLOAT_EQ(progress.fill, each.fill) << each.text;
        EXPECT_EQ(HasShardsForTurretLevel(each.owned), each.shardsPay) << each.text;
        EXPECT_EQ(CanAffordTurretLevel(each.owned, each.gems), each.affordable) << each.text;
    }
}

// Each level above the first adds a tenth of the base damage and hit points: at level 3, 40 gains
// 8 and 3000 gains 600. Range does not grow, and 18.4 is shown as 18. Bars are measured against
// 300 damage and 4000 hit points, so level 3 gives 3600/4000 = 0.9, and level 5 would pass the end
// and is held at 1.
TEST_F(GarageRulesTest, StatsShowTheFirstLevelAndInGreenWhatTheLevelAdds) {
    ConfigHeroRecord turret;
    turret.name = "Test";
    turret.atkDamage = 40;
    turret.maxHP = 3000;
    turret.atkRadius = 18.4f;
    const TurretStats first = DescribeTurretStats(turret, 1);
    EXPECT_EQ(first.damage.text, "40");
    EXPECT_EQ(first.maxHP.text, "3000");
    EXPECT_EQ(first.range.text, "18");
    EXPECT_FLOAT_EQ(first.damage.currentFill, 40.0f / 300);

    const TurretStats third = DescribeTurretStats(turret, 3);
    EXPECT_EQ(third.damage.text, "40 <color=green>+8");
    EXPECT_EQ(third.maxHP.text, "3000 <color=green>+600");
    EXPECT_EQ(third.range.text, "18");
    EXPECT_FLOAT_EQ(third.damage.baseFill, 40.0f / 300);
    EXPECT_FLOAT_EQ(third.damage.currentFill, 48.0f / 300);
    EXPECT_FLOAT_EQ(third.maxHP.currentFill, 0.9f);
    EXPECT_FLOAT_EQ(DescribeTurretStats(turret, 5).maxHP.currentFill, 1) << "4200 of 4000";
}

// The level of a tier is inclusive: at level 5 the second tier is already open, while the one at
// 10 stays locked.
TEST_F(GarageRulesTest, TiersAreReachedAtLevelsZeroFiveAndTen) {
    EXPECT_THAT(TurretTiers(Turret("gatling_turret"), 5),
                ElementsAre(AllOf(Field(&TierStep::level, 0), Field(&TierStep::locked, false),
                                  Field(&TierStep::skill, "Fires a fast stream of bullets.")),
                            AllOf(Field(&TierStep::level, 5), Field(&TierStep::locked, false)),
                            AllOf(Field(&TierStep::level, 10), Field(&TierStep::locked, true))));
}

TEST_F(GarageRulesTest, AnItemShowsItsDamageHitPointsOrSpeedWithTheBonusOfItsLevel) {
    // These are copies, so the numbers set below leave the shared table alone. The cases hold
    // references to them, so both must outlive the loop.
    ConfigBonusItemRecord rocket = Item("End_rocket");
    rocket.damage = 50;
    rocket.levelBonus = 10;
    ConfigBonusItemRecord wall = Item("End_wall");
    wall.damage = 700;
    wall.levelBonus = 20;
    struct Case {
        const ConfigBonusItemRecord& item;
        int level;
        std::string title;
        std::string value;
    };
    // For the rocket and the wall, levelBonus is a percentage of the base for each level above the
    // first: 50 at 10% over two levels gives +10, and 700 at 20% over one level gives +140. Speed
    // is itself a percentage, so its sign follows the bonus.
    const Case cases[] = {
        {rocket, 1, "Damage", "50"},
        {rocket, 3, "Damage", "50 <color=green>+10</color>"},
        {Item("End_buff_speed"), 1, "Buff Speed", "30%"},
        {Item("End_buff_speed"), 3, "Buff Speed", "30 <color=green>+2</color>%"},
        {wall, 2, "HP", "700 <color=green>+140</color>"},
    };
    for (const Case& each : cases) {
        const ItemPower power = DescribeItemPower(each.item, each.level);
        EXPECT_EQ(power.title, each.title);
        EXPECT_EQ(power.value, each.value);
    }
}

// The level is paid at the old level's price, five shards and a hundred gems times that level. If
// the new level allows a higher tier, the tier then costs the new level's price as well: from 9 to
// 10 that is 45 + 50 shards and 900 + 1000 gems. A tier that cannot be paid does not undo the
// level.
TEST_F(GarageRulesTest, ATurretLevelCostsGemsAndShardsAndATierCostsTheNewLevelsPriceAgain) {
    struct Case {
        HeroSlotData owned;
        int gems;
        UpgradeOutcome outcome;
        int level;
        int tier;
        int shardsLeft;
        int gemsLeft;
    };
    using enum UpgradeOutcome;
    const Case cases[] = {
        {{.level = 1, .shards = 5, .tier = 1}, 100, Upgraded, 2, 1, 0, 0},
        // 20 and 400 for the level, 25 and 500 for the tier.
        {{.level = 4, .shards = 45, .tier = 1}, 900, Upgraded, 5, 2, 0, 0},
        {{.level = 9, .shards = 95, .tier = 2}, 1900, Upgraded, 10, 3, 0, 0},
        {{.level = 24, .shards = 121, .tier = 3}, 2401, Upgraded, 25, 3, 1, 1},
        // What is left does not pay for the tier, which waits...
        {{.level = 4, .shards = 44, .tier = 1}, 900, Upgraded, 5, 1, 24, 500},
        {{.level = 4, .shards = 45, .tier = 1}, 899, Upgraded, 5, 1, 25, 499},
        // ...for a later upgrade, at that level's price.
        {{.level = 5, .shards = 55, .tier = 1}, 1100, Upgraded, 6, 2, 0, 0},
        {{.level = 12, .shards = 900, .tier = 3}, 9000, Upgraded, 13, 3, 840, 7800},
        // Gems are tested first, and the top level last.
        {{.level = 1, .shards = 0, .tier = 1}, 0, NotEnoughGem, 1, 1, 0, 0},
        {{.level = 25, .shards = 200, .tier = 3}, 2499, NotEnoughGem, 25, 3, 200, 2499},
        {{.level = 25, .shards = 124, .tier = 3}, 2500, NotEnoughShards, 25, 3, 124, 2500},
        {{.level = 25, .shards = 125, .tier = 3}, 2500, MaxLevel, 25, 3, 125, 2500},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "level " << each.owned.level << ", " << each.owned.shards
                                        << " shards, " << each.gems << " gems");
        ItemInventoryData& entry = Entry("canon_turret");
        // The same entry serves all cases, so what the case before stored is wiped before the new
        // state is written.
        entry.customData.clear();
        ItemHero::SetLevel(entry, each.owned.level);
        ItemHero::SetShards(entry, each.owned.shards);
        ItemHero::SetTier(entry, each.owned.tier);
        player.Currency.SetGem(each.gems);

        // The slot data passed in matches what was just written to the entry. The results are then
        // read back from the inventory, which proves that the change was stored and not only
        // reported.
        const UpgradeResult result = UpgradeTurret(player, Turret("canon_turret"), each.owned);
        EXPECT_EQ(result.outcome, each.outcome);
        const HeroSlotData now = player.Inventory.GetHeroData("canon_turret");
        EXPECT_EQ(now.level, each.level);
        EXPECT_EQ(now.tier, each.tier);
        EXPECT_EQ(now.shards, each.shardsLeft);
        EXPECT_EQ(player.Currency.Gem(), each.gemsLeft);
        if (each.outcome == Upgraded) {
            EXPECT_EQ(result.level, each.level);
        }
    }
}

TEST_F(GarageRulesTest, OnlyAnEntryOfTheExactIdCanBeUpgraded) {
    player.Currency.SetGem(1000);
    // A new player already holds entries for turrets and items, so both lists must be emptied to
    // reach the NoEntry outcome. The gems would pay for either upgrade, so keeping all 1000 shows
    // that nothing is charged without an entry.
    player.Inventory.listHeroes.clear();
    player.Inventory.listItems.clear();
    EXPECT_EQ(
        UpgradeTurret(player, Turret("canon_turret"), {.level = 1, .shards = 5, .tier = 1}).outcome,
        UpgradeOutcome::NoEntry);
    EXPECT_EQ(UpgradeItem(player, Item("End_rocket"), {.level = 1}).outcome,
              UpgradeOutcome::NoEntry);
    EXPECT_EQ(player.Currency.Gem(), 1000);
    EXPECT_EQ(RefusalText(UpgradeOutcome::NoEntry), "HeroSlotData Not Found");
    // The second argument picks the wording for items instead of turrets.
    EXPECT_EQ(RefusalText(UpgradeOutcome::NoEntry, true), "ItemSlotData Not Found");
}

// Items need no shards and have no top level: level 99 still upgrades for 9900 gems, far past the
// 25 where turrets stop. At level 7 the price is 700, so 750 leaves 50 and 699 is refused
// untouched.
TEST_F(GarageRulesTest, AnItemLevelCostsAHundredGemsALevelWithoutEnd) {
    struct Case {
        int level;
        int gems;
        UpgradeOutcome outcome;
        int gemsLeft;
    };
    const Case cases[] = {
        {1, 100, UpgradeOutcome::Upgraded, 0},
        {7, 750, UpgradeOutcome::Upgraded, 50},
        {99, 9900, UpgradeOutcome::Upgraded, 0},
        {7, 699, UpgradeOutcome::NotEnoughGem, 699},
    };
    // Found once and reused for all cases. The result is dereferenced unchecked, so a new player
    // must hold this entry.
    ItemInventoryData& entry =
        *std::ranges::find(player.Inventory.listItems, "End_mine", &ItemInventoryData::itemId);
    for (const Case& each : cases) {
        ItemHero::SetLevel(entry, each.level);
        player.Currency.SetGem(each.gems);
        const UpgradeResult result = UpgradeItem(player, Item("End_mine"), {.level = each.level});
        EXPECT_EQ(result.outcome, each.outcome);
        EXPECT_EQ(player.Currency.Gem(), each.gemsLeft);
        // Counts as 1 or 0 in the sum below, so a refused upgrade must leave the level unchanged.
        const bool upgraded = each.outcome == UpgradeOutcome::Upgraded;
        EXPECT_EQ(player.Inventory.GetItemData("End_mine").level, each.level + upgraded)
            << each.level;
    }
}

}  // namespace
}  // namespace game
