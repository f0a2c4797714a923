/*
 * Loads the local configuration tables afresh for each test and checks them against each other:
 * names in one table must resolve in another, and amounts must leave the game playable. The tests
 * read the shared tables through the Tables alias and follow the records that its lookups return.
 * The helpers ahead of the tests turn those lookups into wave counts, prices, zombie totals and
 * reward checks. Many expected sizes are written out as numbers, so adding a turret, a chapter or
 * a quest action means changing the test along with the data.
 */
#include <algorithm>
#include <map>
#include <set>

#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "foundation/sprites/sprite_resource_manager.h"
#include "game_data/config/config_account_level.h"
#include "game_data/config/config_avatar.h"
#include "game_data/config/config_bonus_item.h"
#include "game_data/config/config_bonus_pipe.h"
#include "game_data/config/config_chapter.h"
#include "game_data/config/config_chapter_wave.h"
#include "game_data/config/config_daily_reward.h"
#include "game_data/config/config_enemy.h"
#include "game_data/config/config_hero.h"
#include "game_data/config/config_pipe_cost.h"
#include "game_data/config/config_player_name.h"
#include "game_data/config/config_quest.h"
#include "game_data/config/config_skill_tree.h"
#include "game_data/config/config_sprite_resource.h"
#include "game_data/config/game_config_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Tables = GameConfigManager;

// The chapter tests loop from 1 to this number, and the chapter table must have exactly this many
// rows, so it has to change together with the data.
constexpr int Chapters = 20;
// The opening waves are measured against this, counting one point for each zombie: waves 1 and 2
// together must stay below it, and waves 1 to 3 must reach it.
constexpr int BaseHitPoints = 10;

class ShippedTables : public test::EngineTest {
protected:
    ShippedTables() {
        // The log is emptied first, so what LoadWithoutAComplaint finds in it was written by the
        // load that follows.
        log.clear();
        Tables::LoadAllConfigLocal();
    }
};

// The cast to int lets callers compare the count with their signed chapter and wave numbers.
int WaveCount(int chapter) {
    return static_cast<int>(Tables::ConfigChapterWave().GetConfigs(chapter).size());
}

// An unknown piece fails the running test but does not stop it: the price counts as 0, so a caller
// that adds prices goes on, and one that expects more than 0 fails a second time.
int PriceOf(const std::string& piece) {
    const auto* row = Tables::ConfigPipeCost().GetConfigByPipeName(piece);
    EXPECT_TRUE(row) << piece;
    return row ? row->cost : 0;
}

/// The most zombies that the first chapter's waves 1 to `lastWave` can bring.
int OpeningZombies(int lastWave) {
    int count = 0;
    for (const auto* wave : Tables::ConfigChapterWave().GetConfigs(1)) {
        // Later waves are skipped instead of ending the loop, so the total does not depend on the
        // order of the rows.
        if (wave->wave > lastWave) continue;
        for (const auto& spawn : wave->Enemies.value()) {
            // A randomrate above 1 can add up to randomrate - 1 zombies: num 3 with randomrate 4
            // counts as 6. The max keeps a rate of 0 from taking one away.
            count += spawn.num + std::max(spawn.randomrate - 1, 0);
        }
    }
    return count;
}

/// A reward must be something that the player can use, and have an icon.
void ExpectUseful(const std::vector<CustomItemReward>& rewards) {
    // An empty list would pass through the loop below without a check, so it has to fail here.
    EXPECT_FALSE(rewards.empty());
    for (const auto& reward : rewards) {
        SCOPED_TRACE(reward.itemId);
        EXPECT_GT(reward.quantity, 0);
        // An empty string is also the answer for an id without a row, so this catches a missing
        // row as well as a blank icon.
        EXPECT_NE(Tables::ConfigSpriteResource().GetIconById(reward.itemId), "");
        constexpr std::string_view shard = "shard_";
        if (reward.itemId.starts_with(shard)) {
            // What follows the prefix must be a turret's prefab: "shard_gatling_turret" is looked
            // up as "gatling_turret".
            const std::string turret = reward.itemId.substr(shard.size());
            EXPECT_TRUE(Tables::ConfigHero().GetConfigRecordByPrefab(turret));
        } else {
            EXPECT_THAT(reward.itemId, AnyOf("GE", "SP", "EXP", "star"));
        }
    }
}

// The pack expands to one bool for each table, so a failure tells the position of the bad table in
// the argument list. A table that loaded without any rows counts as bad too.
template <class... Table>
void ExpectLoaded(const Table&... tables) {
    EXPECT_THAT((std::vector<bool>{tables.isLoaded && !tables.Records().empty()...}),
                testing::Each(true));
}

// A quiet log would not reveal a table that came up empty, so the load flags and the rows are
// checked as well.
TEST_F(ShippedTables, LoadWithoutAComplaint) {
    EXPECT_THAT(log, IsEmpty());
    ExpectLoaded(Tables::ConfigHero(), Tables::ConfigEnemy(), Tables::ConfigSpriteResource(),
                 Tables::ConfigChapter(), Tables::ConfigAccountLevel(), Tables::ConfigPlayerName(),
                 Tables::ConfigDailyReward(), Tables::ConfigQuest(), Tables::ConfigSkillTree(),
                 Tables::ConfigPipeCost(), Tables::ConfigChapterWave(), Tables::ConfigAvatar(),
                 Tables::ConfigBonusPipe(), Tables::ConfigBonusItem());
}

TEST_F(ShippedTables, EveryTurretHasThreeTiersPortraitsAndAPrice) {
    std::map<std::string, std::vector<int>> tiers;
    for (const auto& row : Tables::ConfigHero().Records()) {
        // An avatar of "gatling_turret" at tier 2 gives "gatling_turret_lv2", which must exist as
        // a sprite beside the plain avatar name.
        const std::string portrait = row.avatar + "_lv" + std::to_string(row.tier);
        SCOPED_TRACE(portrait);
        tiers[row.name].push_back(row.tier);
        // Sprites are sought by avatar and prices by prefab, so both columns must carry the same
        // name.
        EXPECT_EQ(row.avatar, row.prefab);
        EXPECT_TRUE(engine::FindSprite(row.avatar));
        EXPECT_TRUE(engine::FindSprite(portrait));
        EXPECT_GT(PriceOf(row.prefab), 0);
        EXPECT_GT(row.bulletRequire, 0);
        EXPECT_GT(row.bulletConvert, 0);
        EXPECT_NE(row.skill, "");
    }
    EXPECT_EQ(tiers.size(), 8u);
    EXPECT_TRUE(engine::FindSprite("assault_turret"));
    // ElementsAre fixes the order too: the rows of one turret must come as tier 1, 2 and 3, with
    // none missing or repeated.
    for (const auto& [name, found] : tiers) EXPECT_THAT(found, ElementsAre(1, 2, 3)) << name;
}

TEST_F(ShippedTables, EveryPieceOnSaleIsDescribedAndOnlyPlainPipesMerge) {
    const auto& prices = Tables::ConfigPipeCost();
    std::map<std::string, std::vector<int>> levels;
    // Levels are gathered in row order, so the comparison below also demands that a type's rows
    // rise from level 1.
    for (const auto& row : prices.Records()) levels[row.pipeType].push_back(row.level);
    EXPECT_EQ(levels.size(), 23u);
    for (const auto& [kind, found] : levels) {
        SCOPED_TRACE(kind);
        const bool plain = kind == "Straight" || kind == "L" || kind == "T" || kind == "Plus";
        EXPECT_EQ(found, plain ? std::vector({1, 2, 3}) : std::vector({1}));
        // The type's name chooses the table that must describe it: a hero prefab for "_turret", a
        // bonus item for "End_". Types with neither mark get only the level check.
        if (kind.ends_with("_turret")) {
            EXPECT_TRUE(Tables::ConfigHero().GetConfigRecordByPrefab(kind));
        } else if (kind.starts_with("End_")) {
            const auto* item = Tables::ConfigBonusItem().GetConfigRecordsByItemType(kind);
            ASSERT_TRUE(item);
            EXPECT_GT(item->bullet_required, 0);
            EXPECT_GT(item->countdown, 0);
        }
    }
    // PriceOf searches by pipe name, so the type of a bonus pipe must also be the name of a priced
    // piece.
    for (const auto& row : Tables::ConfigBonusPipe().Records()) EXPECT_GT(PriceOf(row.pipeType), 0);
}

TEST_F(ShippedTables, WavesNameRealZombiesAndPiecesWithABossOnEveryFifth) {
    // Gathers each unit once over all chapters, for the comparison with the enemy rows at the end:
    // an enemy that no wave brings leaves this set too small.
    std::set<std::string> met;
    for (int chapter = 1; chapter <= Chapters; ++chapter) {
        // The waves are then fetched by number from 1 up, so a gap in the numbering shows as a
        // missing wave even when the count is right.
        ASSERT_EQ(WaveCount(chapter), chapter == 1 ? 5 : 10);
        for (int number = 1; number <= WaveCount(chapter); ++number) {
            SCOPED_TRACE(testing::Message() << "chapter " << chapter << " wave " << number);
            const auto* wave = Tables::ConfigChapterWave().GetConfig(chapter, number);
            ASSERT_TRUE(wave && wave->Enemies && !wave->Enemies->empty());
            int bosses = 0;
            for (const auto& spawn : *wave->Enemies) {
                EXPECT_TRUE(Tables::ConfigEnemy().GetConfigRecordByPrefab(spawn.unit));
                EXPECT_GT(spawn.num, 0);
                EXPECT_GT(spawn.level, 0);
                // The limit holds for each spawn entry, not for the whole wave: 10 zombies at an
                // interval of 3.5 give 35 and pass, while 12 give 42 and fail.
                EXPECT_LT(spawn.interval * static_cast<float>(spawn.num), 40);
                // Bosses are added up by num, so one entry with num 2 fails a fifth wave just as
                // two separate entries would.
                bosses += spawn.unit.ends_with("_boss") ? spawn.num : 0;
                met.insert(spawn.unit);
            }
            EXPECT_EQ(bosses, number % 5 == 0 ? 1 : 0);

            // The loader drops a misspelt piece without a word, and the tray ignores locks here.
            const auto named =
                wave->hard_pipe.empty() ? 0 : std::ranges::count(wave->hard_pipe, ';') + 1;
            // The expected count comes from the raw cell: "a;b;c" has two separators and so three
            // names, and an empty cell has none. A shorter list means that a name was dropped.
            EXPECT_EQ(std::ssize(wave->listHardPipe), named);
            for (const auto* piece : wave->listHardPipe) {
                // A piece that unlocks at chapter 4 may be listed in chapter 4 or later, but not
                // in chapter 3.
                EXPECT_LE(piece->unlock_at_chapter, chapter) << piece->Name;
            }
        }
    }
    EXPECT_EQ(met.size(), Tables::ConfigEnemy().Records().size());
}

TEST_F(ShippedTables, EveryChapterOpensWithATurretAndAPipeThatItsGoldBuys) {
    for (int chapter = 1; chapter <= Chapters; ++chapter) {
        SCOPED_TRACE(chapter);
        const auto* wave = Tables::ConfigChapterWave().GetConfig(chapter, 1);
        ASSERT_TRUE(wave && wave->listHardPipe.size() >= 2);
        // The order within the cell matters: the first piece must be the turret and the second the
        // plain pipe. The size check above guards both indexes.
        const auto& turret = *wave->listHardPipe[0];
        const auto& pipe = *wave->listHardPipe[1];
        EXPECT_TRUE(turret.pipeType.ends_with("_turret"));
        EXPECT_THAT(pipe.pipeType, AnyOf("Straight", "L", "T", "Plus"));
        // The gold must cover both pieces together: a turret at 30 and a pipe at 10 need a
        // goldStart of at least 40.
        EXPECT_GE(wave->goldStart, turret.cost + pipe.cost);
    }
}

TEST_F(ShippedTables, TheTutorialIsAffordableAndItsGuidedWavesCannotBeLost) {
    // These offers are written out by hand, keyed by wave, so they must follow the tutorial when
    // it changes. Wave 3 names the same turret twice because its price counts twice.
    const std::map<int, std::vector<std::string>> offers = {
        {1, {"gatling_turret", "Straight", "Plus"}},
        {2, {"Straight", "Straight_X2", "End_rocket"}},
        {3, {"T_lv3", "gatling_turret", "gatling_turret"}}};
    for (const auto& [number, pieces] : offers) {
        int total = 0;
        for (const auto& piece : pieces) total += PriceOf(piece);
        const auto* wave = Tables::ConfigChapterWave().GetConfig(1, number);
        ASSERT_TRUE(wave);
        // Each wave is judged by its own goldStart, without counting gold left over from the wave
        // before.
        EXPECT_GE(wave->goldStart, total) << "wave " << number;
    }
    // OpeningZombies counts every random extra, so even the unluckiest run of waves 1 and 2 brings
    // at most 9 zombies.
    EXPECT_LT(OpeningZombies(2), BaseHitPoints);
    EXPECT_GE(OpeningZombies(3), BaseHitPoints) << "an idle board must lose by wave 3";
}

TEST_F(ShippedTables, ChaptersEndWithAChestAndWinningPaysMoreThanLosing) {
    EXPECT_EQ(std::ssize(Tables::ConfigChapter().Records()), Chapters);
    for (int chapter = 1; chapter <= Chapters; ++chapter) {
        SCOPED_TRACE(chapter);
        const auto* row = Tables::ConfigChapter().GetChapterRecord(chapter);
        ASSERT_TRUE(row && row->ListRewards && row->ListRewardWave);
        const int waves = WaveCount(chapter);
        ExpectUseful(*row->ListRewards);
        for (const auto& reward : *row->ListRewards) {
            // A defeat pays ten gems, a skill point and a shard for each wave reached.
            EXPECT_GT(reward.quantity, reward.itemId == "GE" ? 10 * waves : waves);
        }
        int lastChest = 0;
        for (const auto& [wave, rewards] : *row->ListRewardWave) {
            // The keys are text and are compared as numbers, since "10" sorts before "5" as text.
            // They must rise strictly from above 0, so a repeated wave fails.
            EXPECT_GT(std::stoi(wave), lastChest);
            lastChest = std::stoi(wave);
            ExpectUseful(rewards);
        }
        EXPECT_EQ(lastChest, waves);
        for (const auto& turret : row->ListHeroes) {
            EXPECT_TRUE(Tables::ConfigHero().GetConfigRecordByPrefab(turret)) << turret;
        }
    }
}

TEST_F(ShippedTables, TheSkillTreeCanBeBoughtInOrderAndUnlocksEverySpecialOnce) {
    // Holds the ids of the rows already passed. A row may only require one of them, so buying in
    // table order never meets a missing requirement; the first row has none to name and must say
    // -1.
    std::set<int> earlier;
    // Multisets keep repeats, so a special that two stages unlock makes the final comparison fail,
    // as does one that no stage unlocks.
    std::multiset<std::string> unlocked, specials;
    for (const auto& row : Tables::ConfigSkillTree().Records()) {
        SCOPED_TRACE(row.id);
        EXPECT_TRUE(earlier.empty() ? row.required == -1 : earlier.contains(row.required));
        EXPECT_TRUE(earlier.insert(row.id).second);
        if (row.isUpStage == 1) {
            EXPECT_EQ(row.type, "unlock_stage");
            // A stage does not wait for the id just below its own, so no row has that id.
            EXPECT_FALSE(earlier.contains(row.id - 1));
            unlocked.insert(row.ListItems.begin(), row.ListItems.end());
        } else {
            EXPECT_THAT(row.type, AnyOf("atk", "hp", "income"));
            EXPECT_GT(row.point, 0);
        }
    }
    for (const auto& row : Tables::ConfigBonusItem().Records()) specials.insert(row.itemType);
    EXPECT_EQ(unlocked, specials);
}

TEST_F(ShippedTables, QuestsCoverEveryActionAndFiveDaysOfThemFillTheStarTrack) {
    std::set<int> ids;
    std::set<std::string> actions;
    std::map<std::string, int> stars;
    for (const auto& row : Tables::ConfigQuest().Records()) {
        SCOPED_TRACE(row.desc);
        EXPECT_TRUE(ids.insert(row.id).second);
        EXPECT_THAT(row.typeQuest, AnyOf("daily", "weekly", "achievement"));
        EXPECT_GT(row.required, 0);
        actions.insert(row.questActionId);
        ExpectUseful(row.Rewards.value());
        for (const auto& reward : *row.Rewards) {
            if (reward.itemId == "star") stars[row.typeQuest] += reward.quantity;
        }
    }
    // The match is exact in both directions: an action that no quest uses fails, and so does a
    // quest with an action not named here.
    EXPECT_THAT(actions,
                UnorderedElementsAre("PLACE_TURRETS", "KILL_ZOMBIES", "SELL_ITEM", "GAIN_GOLD",
                                     "PASS_WAVE", "CLEAR_CHAPTER", "CHANGE_NAME", "LEVEL_UP_25",
                                     "UPGRADE_TURRET", "UPGRADE_SKILL_TREE"));
    // With 14 daily and 60 weekly stars this gives 70 + 30 = 100, which just passes. The weekly
    // half rounds down, and achievement stars do not count.
    EXPECT_GE(5 * stars["daily"] + stars["weekly"] / 2, 100);
}

TEST_F(ShippedTables, LevelsAndDaysHaveNoGapsAndEveryAvatarCanBeReached) {
    int level = 0;
    for (const auto& row : Tables::ConfigAccountLevel().Records()) {
        // The counter rises before the comparison, so the rows must read 1, 2, 3 and so on. It
        // ends as the highest level, which then limits what an avatar may require.
        EXPECT_EQ(row.level, ++level);
        EXPECT_GT(row.exp, 0);
    }
    EXPECT_EQ(level, 50);
    for (const auto& row : Tables::ConfigAvatar().Records()) EXPECT_LE(row.lv_required, level);

    int day = 0;
    for (const auto& row : Tables::ConfigDailyReward().Records()) {
        EXPECT_EQ(row.day, ++day);
        // The day's single reward is wrapped in a list of one to go through the same check as the
        // other rewards.
        ExpectUseful({row.Reward.value()});
    }
    EXPECT_EQ(day, 7);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(ShippedTables, EveryPictureThatATableNamesExists) {
    std::vector<std::string> names;
    for (const auto& row : Tables::ConfigEnemy().Records()) names.push_back(row.avatar);
    for (const auto& row : Tables::ConfigBonusItem().Records()) names.push_back(row.icon);
    for (const auto& row : Tables::ConfigBonusPipe().Records()) names.push_back(row.icon);
    for (const auto& row : Tables::ConfigSpriteResource().Records()) names.push_back(row.icon);
    for (const auto& row : Tables::ConfigAvatar().Records()) names.push_back(row.avt_name);
    for (const auto& name : names) EXPECT_TRUE(engine::FindSprite(name)) << name;

    // The screens reach them by the profile's avatar and by the reward's item.
    const auto& sprites = engine::CreateObject("Sprites").Add<SpriteResourceManager>();
    for (const auto& row : Tables::ConfigAvatar().Records()) {
        EXPECT_NE(sprites.GetIconCommon(row.avt_name), nullptr) << row.avt_name;
        // Both lookups must end at the same sprite, and the line above rules out that they agree
        // only on null.
        EXPECT_EQ(sprites.GetAvatarSprite(row.avt_name), sprites.GetIconCommon(row.avt_name));
    }
    for (const auto& row : Tables::ConfigSpriteResource().Records()) {
        EXPECT_NE(sprites.GetRewardsIcon(row.itemId), nullptr) << row.itemId;
    }
}

}  // namespace
}  // namespace game
