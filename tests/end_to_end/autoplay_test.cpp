/*
 * Lets the autoplay bot play the real game and checks what comes of it. The Autoplay tests drive
 * BattlePlayer and MenuPlayer on a game that the test starts itself, while the AutoplayProgram
 * tests run the finished program as a process and look at its exit status, output, pictures and
 * files. Menu purchases are judged by the saved record, where gems, points and levels have to add
 * up with what the player began with.
 */
#include <nlohmann/json.hpp>

#include "autoplay/battle_player.h"
#include "autoplay/menu_player.h"
#include "end_to_end/game_test.h"
#include "game_data/player/client_data_player.h"
#include "game_data/player/item_inventory_data.h"
#include "support/process.h"

namespace test {
namespace {

using namespace testing;
using nlohmann::json;

class Autoplay : public GameTest {};

TEST_F(Autoplay, BuildsAFedBoardAndWinsTheFirstWaves) {
    Start("scene_battle");
    autoplay::Screen screen(*game, std::nullopt);
    autoplay::BattlePlayer player(screen);
    for (int wave = 1; wave <= 2; ++wave) {
        SCOPED_TRACE(wave);
        // PlaySetup has to leave the wave running, because the state is read right after it and
        // PlayWave takes over from there.
        player.PlaySetup();
        const json state = game->State();
        ASSERT_EQ(state["battle"]["state"], "Battle");
        int fedEnds = 0;
        for (const json& tile : state["board"]["tiles"]) {
            const json& piece = tile["piece"];
            if (piece.is_null() || !autoplay::IsEnd(piece["type"])) continue;
            // The condition adds 1 or 0. It takes both a path and the light, the same pair that
            // FedEnds asks for.
            fedEnds += piece["paths"].get<int>() > 0 && piece["lit"] == true;
        }
        EXPECT_GE(fedEnds, wave) << "each wave's offers feed one more end";

        const autoplay::WaveReport report = player.PlayWave();
        EXPECT_EQ(report.end, autoplay::WaveEnd::Won);
        EXPECT_EQ(report.wave, wave);
        EXPECT_EQ(report.baseHP, 10) << "no zombie got through";
        // The record names the wave to play next, so it reads 2 once wave 1 is won.
        EXPECT_EQ(game->State()["player"]["Statistic"]["Wave"], wave + 1);
    }
}

/// A player two chapters on who has something due on every screen of the menu, and points, gems
/// and shards to spend.
TEST_F(Autoplay, ClaimsWhatIsDueAndSpendsOnlyOnThePiecesItUses) {
    game::ClientDataPlayer player;
    player.Data.KeyTutorial = {.tutorialLevelUpTurret = true, .tutorialBattle = true};
    player.Statistic.LevelMap = 3;
    player.Currency.SetGem(1000);
    // With the quest's 5 points this makes 18. The six purchases take 4 * 2 + 5 + 3 = 16, which
    // leaves the 2 found in the save.
    player.Currency.SetSkillPoint(13);
    // Both turrets could be upgraded, but only the gatling is among the used pieces passed to
    // UpgradeGarage, so the cannon has to stay at level 1.
    for (const char* turret : {"gatling_turret", "canon_turret"}) {
        game::ItemHero::SetShards(*player.Inventory.GetItemInstance(turret), 50);
    }
    game::KeyActivity& quests = player.Data.KeyActivity;
    // Every quest starts unclaimed and without progress; only 205 is raised afterwards, so a
    // single quest is due.
    for (int id = 201; id <= 206; ++id) {
        quests.questWeeklyProgress[id] = 0;
        quests.questWeeklyProgressClaimed[id] = false;
    }
    // "Earn 1,500 coins in battle": 5 skill points and the 8 stars that reach the first milestone.
    quests.questWeeklyProgress[205] = 1500;
    // The quest's 8 stars make 28, past the milestone at 25 but short of the one at 50, which must
    // still be unclaimed in the save.
    quests.currentWeeklyStar = 20;
    // Each milestone pays 4 gems per star of its stage, 100 for the first one.
    for (int stage = 25; stage <= 100; stage += 25) {
        quests.questWeeklyStar[stage] = {.itemId = "GE", .quantity = 4 * stage};
        quests.questWeeklyStarClaimed[stage] = false;
    }
    // Both files have to be in place before Start, so that the game opens with this player.
    folder.Write("save.json", SaveFileOf(player));
    folder.Write("preferences.json", R"({"LastWeeklyResetDate": "2026-01-05T08:00:00"})");
    Start("scene_main_menu");
    game->Step(1.5);

    autoplay::Screen screen(*game, std::nullopt);
    autoplay::MenuPlayer menu(screen);
    EXPECT_EQ(menu.ClaimDaily(), 1);
    EXPECT_EQ(menu.ClaimDaily(), 0) << "claimed for today";
    EXPECT_EQ(menu.ClaimQuests(), 2) << "the quest, then the milestone that its stars reach";
    // 2, 3, 4 and 5 for 2 points each, the stage 7 for 5, then 8 for 3 of the 5 that are left.
    EXPECT_EQ(menu.BuySkills(), 6);
    // The gatling's 50 shards pay for four levels, and the rest of the gems for one of the rocket.
    EXPECT_EQ(menu.UpgradeGarage({{"gatling_turret", 6}, {"End_rocket", 2}}), 5);
    menu.BackToCampaign();
    EXPECT_TRUE(game->FindPressable("BtnFight"));
    EXPECT_FALSE(game->Find("TurretInfoPopup") || game->Find("ItemInfoPopup") ||
                 game->Find("QuestsPopup") || game->Find("DailyRewardPopup"));

    // The record is read after the game has quit, so the checks below cover what reached the disk
    // and not only what the menu showed.
    Quit();
    const json saved = Saved();
    const json& activity = saved["Data"]["KeyActivity"];
    EXPECT_EQ(activity["questWeeklyProgressClaimed"]["205"], true);
    EXPECT_EQ(activity["questWeeklyStarClaimed"]["25"], true);
    EXPECT_EQ(activity["questWeeklyStarClaimed"]["50"], false);
    const json& tree = saved["Data"]["KeySkillTree"];
    for (const char* id : {"2", "3", "4", "5", "7", "8"})
        EXPECT_EQ(tree["skillInventory"][id], true) << id;
    EXPECT_EQ(tree["skillInventory"]["9"], false);
    EXPECT_THAT(tree["unlockedItems"], Contains("End_mine"));
    EXPECT_EQ(saved["Currency"]["SkillPoint"], 2);
    // Four upgrades from level 1 make 5, and the fifth upgrade takes the rocket to 2.
    EXPECT_EQ(autoplay::OwnedLevel(saved, "gatling_turret"), 5);
    EXPECT_EQ(autoplay::OwnedLevel(saved, "End_rocket"), 2);
    EXPECT_EQ(autoplay::OwnedLevel(saved, "canon_turret"), 1) << "never fed";
    // 1000, the day's 100 and the milestone's 100, less 1000 for the gatling and 100 for the
    // rocket.
    EXPECT_EQ(saved["Currency"]["Gem"], 100);
    EXPECT_THAT(folder.Read("preferences.json"), HasSubstr(R"("CurrentDailyRewardDay": 2)"));
}

/// What a fresh player's record holds once the bot has won chapter 1 and stopped in the menu.
json SavedAfterTheFirstChapter(TempFolder& folder, const std::vector<std::string>& options) {
    std::vector<std::string> command = {
        AUTOPLAY_PROGRAM, "--data-dir", folder / "player", "--seed", "1", "--chapters", "1"};
    command.insert(command.end(), options.begin(), options.end());
    const Outcome outcome = RunToEnd(command);
    // The checks here are EXPECT because the fatal ASSERT ones work only in functions that return
    // void. A failed run therefore still goes on to read the files.
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    // The pattern has to match the whole output: one line for the battle and one of JSON with
    // three wave times. Brackets and braces stand in character classes to be taken literally.
    EXPECT_THAT(outcome.output, MatchesRegex("battle 1: chapter 1 won in 5 waves[^\n]*\n"
                                             R"([{]"chaptersWon": 1, "battles": 1, "failures": 0, )"
                                             R"("mostBattlesOnAChapter": 1, "hardestChapter": 1, )"
                                             R"("waveSeconds": [[][0-9]+, [0-9]+, [0-9]+[]][}])"
                                             "\n"));
    EXPECT_THAT(folder.Read("player/preferences.json"), HasSubstr(R"("CurrentDailyRewardDay": 2)"))
        << "the daily reward was claimed";
    // The player's record lies under this key of the save file; OwnedLevel expects that inner
    // part, with Inventory and Data at its top.
    return json::parse(folder.Read("player/save.json"))["PlayerData"];
}

TEST(AutoplayProgram, WinsTheFirstChapterThenClaimsAndBuysInTheMenu) {
    TempFolder folder;
    const json saved = SavedAfterTheFirstChapter(folder, {"--shots", folder / "shots"});
    EXPECT_EQ(saved["Statistic"]["LevelMap"], 2);
    const json& activity = saved["Data"]["KeyActivity"];
    EXPECT_EQ(activity["achievementQuestClaimed"]["302"], true) << "Clear a chapter";
    // The quests that the purchases themselves complete: upgrade a turret, learn 4 skills.
    EXPECT_EQ(activity["questDailyProgressClaimed"]["106"], true);
    EXPECT_EQ(activity["questWeeklyProgressClaimed"]["206"], true);
    const json& tree = saved["Data"]["KeySkillTree"];
    for (const char* id : {"2", "3", "4", "5", "7"})
        EXPECT_EQ(tree["skillInventory"][id], true) << id;
    EXPECT_THAT(tree["unlockedItems"], Contains("End_mine"));
    // The gatling was fed in every wave, the cannon in none.
    EXPECT_GT(autoplay::OwnedLevel(saved, "gatling_turret"), 1);
    EXPECT_EQ(autoplay::OwnedLevel(saved, "canon_turret"), 1);

    std::vector<std::string> shots;
    for (const auto& shot : std::filesystem::directory_iterator(folder / "shots")) {
        shots.push_back(shot.path().filename().string());
    }
    // A directory is listed in no particular order, so the names are sorted, and the check below
    // relies on that being the order in which the pictures were taken.
    std::ranges::sort(shots);
    // The battle's end as far as the menu after it, and the menu's screens.
    const auto chest = std::ranges::find_if(
        shots, [](const std::string& name) { return name.ends_with("_chapter1_chest.png"); });
    ASSERT_NE(chest, shots.end());
    // Quests come up twice because the purchases in the skill tree and the garage complete further
    // quests, which are claimed on a second visit.
    EXPECT_THAT(std::vector(chest, shots.end()),
                ElementsAre(EndsWith("_chapter1_chest.png"), EndsWith("_chapter1_victory.png"),
                            EndsWith("_chapter1_back_in_menu.png"),
                            EndsWith("_chapter2_quests.png"), EndsWith("_chapter2_skills.png"),
                            EndsWith("_chapter2_garage.png"), EndsWith("_chapter2_quests.png")));
}

TEST(AutoplayProgram, WithNoUpgradesItClaimsButBuysNothing) {
    TempFolder folder;
    const json saved = SavedAfterTheFirstChapter(folder, {"--no-upgrades"});
    EXPECT_EQ(saved["Data"]["KeyActivity"]["achievementQuestClaimed"]["302"], true);
    for (const auto& [id, bought] : saved["Data"]["KeySkillTree"]["skillInventory"].items()) {
        // Skill 1 is the only one owned without a purchase.
        EXPECT_EQ(bought, id == "1") << "Skill" << id;
    }
    // The level-up tutorial has the gatling levelled once; the bot buys nothing more.
    for (const char* list : {"listHeroes", "listItems"}) {
        // A level is saved as text, and an item that was never upgraded has no "lv" entry at all,
        // so its mere presence would show a purchase.
        for (const json& entry : saved["Inventory"][list]) {
            if (entry["itemId"] == "gatling_turret") {
                EXPECT_EQ(entry["customData"].value("lv", "1"), "2");
            } else {
                EXPECT_FALSE(entry["customData"].contains("lv")) << entry["itemId"];
            }
        }
    }
    // 13 points is what skills 2 to 5 and stage 7 cost together, 4 * 2 + 5, so the bot could have
    // bought them.
    EXPECT_GE(saved["Currency"]["SkillPoint"], 13);
}

TEST(AutoplayProgram, ABadOptionGetsOneLineAndStatusTwo) {
    const struct {
        std::string option, value;
    } cases[] = {
        {"--fast", "1"},  {"--chapters", "0"}, {"--chapters", "one"},
        {"--seed", "-1"}, {"--data-dir", ""},  {"--shots", ""},
    };
    for (const auto& [option, value] : cases) {
        const Outcome outcome = RunToEnd({AUTOPLAY_PROGRAM, option, value});
        EXPECT_EQ(outcome.status, 2) << option << ' ' << value;
        // No part of the pattern but the end admits a line break, so a second line of errors would
        // fail. The message must also name the option at fault.
        EXPECT_THAT(outcome.errors, MatchesRegex("autoplay: [^\n]*" + option + "[^\n]*\n"));
        EXPECT_EQ(outcome.output, "");
    }
}

}  // namespace
}  // namespace test
