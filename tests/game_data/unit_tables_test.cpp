/*
 * Loads small handwritten tables to pin down how the loaders treat awkward input: an unknown enum
 * name, empty cells, unknown pieces and entries without a unit. The text is a header line followed
 * by tab-separated rows, and the results are read back through the tables' own lookups. Waves
 * resolve piece names through the shared price table, so that table must be filled before the
 * waves load.
 */
#include "game_data/config/config_chapter.h"
#include "game_data/config/config_chapter_wave.h"
#include "game_data/config/config_hero.h"
#include "game_data/config/config_pipe_cost.h"
#include "game_data/config/config_sprite_resource.h"
#include "game_data/config/game_config_manager.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using testing::ElementsAre;
using UnitTablesTest = test::EngineTest;

// The stat columns hold rising numbers, so a value read from the wrong column stands out; the test
// below expects 8 for movSpeed.
std::string TurretLine(int id, std::string_view prefab, std::string_view rarity) {
    return fmt::format("{}\tGun\tgun\t{}\t{}\tTurret\t10\t2\t3\t4\t5\t6\t7\t8\t9\t10\t1\tFast\n",
                       id, prefab, rarity);
}

TEST_F(UnitTablesTest, ABadRarityEndsThePostLoadStepButKeepsRowsAndIndex) {
    ConfigHero table;
    // Row 1 gives its rarity as a number, and row 2 has the unknown name that stops the step. Row
    // 3 is well formed but comes after the stop: it can be found by id, yet its HeroClass stays
    // None.
    table.LoadFromTextAsset("T", "header\n" + TurretLine(1, "Gun", "2") +
                                     TurretLine(2, "gun", "epic") + TurretLine(3, "bow", "Rare"));

    EXPECT_FALSE(table.isLoaded);
    EXPECT_TRUE(Logged("HeroConfig: Can not convert string epic to enum EClass, id=2"));
    ASSERT_EQ(table.Records().size(), 3u);
    const ConfigHeroRecord& first = table.Records()[0];
    // Case is ignored and the first row wins: "gun" finds row 1, spelt "Gun", and not row 2.
    EXPECT_EQ(table.GetConfigRecordByPrefab("gun"), &first);
    EXPECT_EQ(first.eRarity, ItemRarity::Epic);
    EXPECT_EQ(first.ToBaseAttribute().movSpeed, 8);
    EXPECT_EQ(table.GetConfigRecordById(3), &table.Records()[2]);
    EXPECT_EQ(table.Records()[2].HeroClass, HeroClassType::None);
}

TEST_F(UnitTablesTest, ChestsKeepTheirOrderAndEmptyCellsGiveNoList) {
    ConfigChapter table;
    table.LoadFromTextAsset("T",
                            "header\n1\tA\t\t\t\t\t"
                            R"({"5":[{"ITEMID":"GO","quantity":3,"x":1}],"10":[]})");

    const ConfigChapterRecord* chapter = table.GetChapterRecord(1);
    ASSERT_TRUE(chapter && chapter->ListRewardWave);
    EXPECT_FALSE(chapter->ListRewards);
    // Chest "5" stays ahead of "10", which sorting as text would reverse. ITEMID is matched
    // despite its case, x is ignored, and an empty array remains as a chest without rewards.
    EXPECT_EQ(*chapter->ListRewardWave, (RewardsByWave{{"5", {{"GO", 3}}}, {"10", {}}}));
}

TEST_F(UnitTablesTest, WavesNameTheirZombiesAndPipes) {
    auto& pipes = GameConfigManager::ConfigPipeCost();
    // The price table is shared beyond this test, so earlier rows are cleared before these two go
    // in.
    pipes.Clear();
    pipes.LoadFromTextAsset("P",
                            "header\n1\tgatling_turret\t1\t1\t1\n2\tgatling_turret_lv2\t1\t1\t1");
    ConfigChapterWave table;
    table.LoadFromTextAsset(
        "T",
        "header\n"
        "1\t1\t1\t[{\"unit\":\"b\"},{\"unit\":\"a\"}]\t0\tgatling_turret_lv2;no;GATLING_turret\n"
        "2\t1\t2\t\t0\t\n"
        "3\t1\t3\t[{\"unit\":\"b\"},{},{\"unit\":\"c\"}]\t0\t\n"
        "4\t2\t1\t[{\"unit\":\"d\"}]\t0\t\n");

    ASSERT_EQ(table.GetConfigs(1).size(), 3u);
    // Units come in the order in which they are first met; the repeated "b" and the entry without
    // a unit add nothing.
    EXPECT_THAT(table.GetUniqueUnitsInChapter(1), ElementsAre("b", "a", "c"));
    // Names match in any case, the unknown "no" leaves no gap, and the order is the cell's, not
    // the price table's.
    EXPECT_THAT(table.GetConfig(1, 1)->listHardPipe,
                ElementsAre(&pipes.Records()[1], &pipes.Records()[0]));
}

TEST(GameConfigManagerTest, LoadsOnceAndPrefersTheDataFolder) {
    // Declared ahead of the runtime, the folder is destroyed after it and so outlives the user of
    // its path.
    const test::TempFolder folder;
    folder.Write("Configs/Share/ConfigHero", "header\n" + TurretLine(1, "gun", "broken"));
    folder.Write("Configs/Share/ConfigSpriteResource", "header\nGO\tmine\n");
    const engine::Runtime runtime({.dataFolder = folder.Path()});

    engine::CreateObject("First").Add<GameConfigManager>();
    engine::CreateObject("Second").Add<GameConfigManager>();

    const auto& icons = GameConfigManager::ConfigSpriteResource();
    // One row after two managers shows that the second did not add the table again.
    EXPECT_EQ(icons.Records().size(), 1u);
    EXPECT_EQ(icons.GetIconById("GO"), "mine");
    EXPECT_EQ(icons.GetIconById("go"), "");
}

}  // namespace
}  // namespace game
