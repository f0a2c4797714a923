/*
 * Checks the rules of the profile screen: names and their price, avatars, ranking boards and the
 * zombie gallery. Name changes and the gallery run with the engine and tables loaded, while the
 * username and ranking rules need only plain values. A name change is first asked about through
 * NameChangeRefusal, which gives a reason or nothing, and then carried out by ApplyNameChange,
 * which changes the player and so the price of the next one.
 */
#include "screens/menu/profile_rules.h"

#include "content/services.h"
#include "engine/scene/scenes.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/client_data_player.h"
#include "support/engine_test.h"

namespace game {
namespace {

TEST(UsernameRule, CountsUtf16UnitsFromThreeToFifteen) {
    // The emoji rows tell UTF-16 units from other counts. One emoji is four bytes but two units,
    // so it is too short. Two are only two characters but four units, so they pass.
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"ab", false},
        {"abc", true},
        {std::string(15, 'x'), true},
        {std::string(16, 'x'), false},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", true},                  // three accented letters
        {"\xF0\x9F\x98\x80", false},                         // one emoji is two units
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", true},          // two are four
        {std::string(14, 'x') + "\xF0\x9F\x98\x80", false},  // sixteen units
        {"<b>Boss</b>", true},                               // tags are letters like others
    };
    for (const auto& [name, valid] : cases) EXPECT_EQ(IsValidUsername(name), valid) << name;
}

/// The shipped tables, with the engine running for the saves.
struct ProfileTest : test::EngineTest {
    ProfileTest() {
        engine::RegisterScene({"tables", [] { AddServices(Player::Scratch); }});
        engine::LoadScene("tables");
    }
};

TEST_F(ProfileTest, TheFirstIsFreeAndALaterOneCostsTenGemsTestedBeforeTheName) {
    ClientDataPlayer player;
    player.Profile.displayName = "Old";
    EXPECT_EQ(NameChangePrice(player), "Free");
    EXPECT_EQ(NameChangeRefusal(player, "ab")->reason, "Username must be 3-15 characters.");
    EXPECT_FALSE(NameChangeRefusal(player, "abc"));

    EXPECT_TRUE(ApplyNameChange(player, "First"));
    EXPECT_EQ(player.Currency.Gem(), 0);
    EXPECT_EQ(NameChangePrice(player), "10");
    // This name is too short as well, but the missing gems are reported first.
    const auto broke = NameChangeRefusal(player, "ab");
    ASSERT_TRUE(broke);
    EXPECT_EQ(broke->reason, "Not enough gems to change name.");
    EXPECT_TRUE(broke->money);

    player.Currency.SetGem(12);
    // False does not mean refused: the name is changed and 10 of the 12 gems are taken. The result
    // was true for the free change and is false for the paid one.
    EXPECT_FALSE(ApplyNameChange(player, "Second"));
    EXPECT_EQ(player.Currency.Gem(), 2);
    EXPECT_EQ(player.Profile.displayName, "Second");
    // The required level itself is enough.
    EXPECT_EQ(AvatarRefusal(5, {.avt_name = "rank3", .lv_required = 6}), "Unlock at level 6");
    EXPECT_FALSE(AvatarRefusal(6, {.avt_name = "rank3", .lv_required = 6}));
}

TEST(RankingBoard, FindsThePlayerByTheIdentifierThatEachBoardIsPostedUnder) {
    ClientDataPlayer player;
    player.PlayerId = "0A1B2C";
    player.Profile = {"Rivet", "rank7"};
    player.Statistic.Level = 12;
    player.Statistic.LevelMap = 4;
    const std::vector<LeaderboardEntry> entries{{"Tinker", 900, "de", "rank2"},
                                                {"Rivet", 800, "", ""},
                                                {"0A1B2C", 700, "fr", "rank9"},
                                                {"Rivet", 600, "se", "rank1"}};

    const RankingBoard chapters = ReadRankingBoard(entries, "score", player);
    ASSERT_EQ(chapters.rows.size(), 4u);
    // Ranks count from 1. An empty avatar is replaced by a default, while an empty country stays
    // empty.
    EXPECT_EQ(chapters.rows[1], (LeaderboardData{2, "Rivet", 800, "", "rank25"}));
    // The score board is searched by display name. Two rows carry it, and the later one, at rank
    // 4, is taken as the player's own. The level board is searched by player id instead.
    EXPECT_EQ(chapters.own, (LeaderboardData{4, "Rivet", 600, "se", "rank1"}));
    EXPECT_EQ(ReadRankingBoard(entries, "level", player).own,
              (LeaderboardData{3, "0A1B2C", 700, "fr", "rank9"}));

    // A player who is not on the board gets rank 999 and a row made from the local profile. Its
    // score is the player's level on the level board and the chapter reached, LevelMap, on the
    // score board.
    EXPECT_EQ(ReadRankingBoard({}, "level", player).own,
              (LeaderboardData{999, "Rivet", 12, "vn", "rank7"}));
    EXPECT_EQ(ReadRankingBoard({}, "score", player).own.score, 4);
    EXPECT_TRUE(HasMedal(3));
    EXPECT_FALSE(HasMedal(4));
}

TEST_F(ProfileTest, ListsNoBossAndPutsTheZombiesMetFirstInTableOrder) {
    std::vector<std::string> names;
    // The boss is left out even though it was met. The rat precedes the monster because the table
    // has them in that order, not the list given here.
    for (const auto* zombie : GalleryZombies(GameConfigManager::ConfigEnemy(),
                                             {"zombie_monster", "zombie_rat", "zombie_boss"})) {
        names.push_back(zombie->prefab);
    }
    EXPECT_THAT(names, testing::ElementsAre("zombie_rat", "zombie_monster", "zombie_walker",
                                            "zombie_fat", "zombie_drinker", "zombie_soldier",
                                            "zombie_mask", "zombie_medic"));
}

}  // namespace
}  // namespace game
