#include <nlohmann/json.hpp>

#include "autoplay/battle_player.h"
#include "end_to_end/game_test.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/player/player_json.h"

namespace test {
namespace {

using namespace testing;
using game::ClientDataPlayer;
using nlohmann::json;

/// The boot screen's pause, fill and iris, with room for the load.
constexpr double BootSeconds = 6;
/// A curtain closes in a second, the next scene loads behind it, and its own curtain opens in a
/// frame, 0.5 s and 1 s; the campaign's entrance ends within that.
constexpr double SceneChangeSeconds = 5;
constexpr double PopupSeconds = 8;
/// From FIGHT's first press to the end of the side buttons' slide.
constexpr double MenuEntranceSeconds = 0.5;
/// Game time, far more than a tutorial takes.
constexpr double TutorialSeconds = 600;
constexpr double RestSeconds = 0.25;
/// What the level-up tutorial's guide hands over as the battle tutorial ends.
constexpr int TopUpGems = 200;
/// The price of the gatling turret's first level-up, which that tutorial has the player buy.
constexpr int FirstLevelUpGems = 100;

/// The player's whole round: from the boot screen, through the main menu into a battle and back,
/// by the same presses as a player's. A new player starts on an empty folder; the others have
/// finished both tutorials and nothing else.
class WholeLoopTest : public GameTest {
protected:
    bool ComesUp(std::string_view control, double seconds) {
        return game->StepUntil([&] { return game->FindPressable(control).has_value(); }, seconds);
    }
    bool Reaches(std::string_view scene, double seconds) {
        return game->StepUntil([&] { return Scene() == scene; }, seconds);
    }

    /// A player who has finished both tutorials, and has done nothing else.
    void PassTheTutorials() {
        ASSERT_TRUE(std::filesystem::is_empty(folder.Path()));
        folder.Write("save.json", R"({"PlayerData": {"Data": {"KeyTutorial": )"
                                  R"({"tutorialBattle": true, "tutorialLevelUpTurret": true}}}})");
    }
    /// Starts on the boot screen and waits until the main menu is at rest.
    void BootToMenu() {
        Start();
        ASSERT_EQ(Scene(), "scene_login");
        ASSERT_TRUE(Reaches("scene_main_menu", BootSeconds));
        ASSERT_NO_FATAL_FAILURE(MenuAtRest());
    }
    /// Presses `control` in the main menu and waits until the battle takes presses.
    void EnterBattle(std::string_view control = "BtnFight") {
        game->Tap(control);
        ASSERT_TRUE(Reaches("scene_battle", SceneChangeSeconds));
        ASSERT_TRUE(ComesUp("BtnStart", SceneChangeSeconds));
    }
    /// Waits for a claim button, and presses it.
    void Claim() {
        ASSERT_TRUE(ComesUp("BtnClaim", PopupSeconds));
        game->Tap("BtnClaim");
    }
    /// Waits until the main menu is back and at rest.
    void BackInMenu() {
        ASSERT_TRUE(Reaches("scene_main_menu", SceneChangeSeconds));
        ASSERT_NO_FATAL_FAILURE(MenuAtRest());
    }
    bool InTutorial(std::string_view type) const {
        const json tutorial = game->State()["tutorial"];
        return tutorial.is_object() && tutorial["type"] == type;
    }
    /// Does what the tutorial's bubbles and hand show, and nothing else, until it is over.
    void Follow(std::string_view type) {
        autoplay::Screen screen(*game, std::nullopt);
        ASSERT_TRUE(game->StepUntil([&] { return InTutorial(type); }, SceneChangeSeconds));
        for (double waited = 0; InTutorial(type) && waited < TutorialSeconds;
             waited += RestSeconds) {
            if (!screen.FollowTutorial(game->State())) game->Step(RestSeconds);
        }
        ASSERT_FALSE(InTutorial(type)) << game->State()["tutorial"].dump();
    }
    /// Its curtain has opened on FIGHT, or on the offer that lies over it.
    void MenuAtRest() {
        ASSERT_TRUE(game->StepUntil(
            [&] {
                return game->FindPressable("BtnFight") || game->FindPressable("BtnContinueBattle");
            },
            SceneChangeSeconds));
        game->Step(MenuEntranceSeconds);
    }

    static const ClientDataPlayer& Live() { return game::GameDataManager::PlayerMe(); }
    /// What the player's file holds, once the game has quit.
    ClientDataPlayer SavedPlayer() {
        Quit();
        return game::PlayerFromJson(Saved().dump());
    }
    /// The tray's pieces, wherever its slide has them.
    static json Offers(const json& board) {
        json offers = board["tray"];
        for (json& offer : offers) {
            if (offer.is_object()) offer.erase("at");
        }
        return offers;
    }
    static int AllShards(const ClientDataPlayer& player) {
        int shards = 0;
        for (const auto& turret : player.Inventory.listHeroes) {
            shards += player.Inventory.GetHeroData(turret.itemId).shards;
        }
        return shards;
    }
};

TEST_F(WholeLoopTest, ANewPlayerWinsTheFirstChapterAndComesBackToTheSecond) {
    ASSERT_TRUE(std::filesystem::is_empty(folder.Path()));
    Start();
    ASSERT_EQ(Scene(), "scene_login");
    // The menu sends a new player straight on into the first chapter's guided battle.
    ASSERT_TRUE(Reaches("scene_battle", BootSeconds + SceneChangeSeconds));
    EXPECT_EQ(Live().Statistic.LevelMap, 1);
    ASSERT_NO_FATAL_FAILURE(Follow("Battle"));
    EXPECT_TRUE(Live().Data.KeyTutorial.tutorialBattle);
    const int guidedWaves = Live().Statistic.Wave - 1;
    EXPECT_GE(guidedWaves, 1);
    EXPECT_EQ(Live().Currency.Gem(), TopUpGems);

    autoplay::Screen screen(*game, std::nullopt);
    const autoplay::BattleReport battle =
        autoplay::BattlePlayer(screen).PlayBattle([](const autoplay::WaveReport&) {});
    ASSERT_TRUE(battle.won);
    EXPECT_EQ(guidedWaves + battle.wavesWon, 5);

    // The last wave's chest pays as it opens, and moves the player on to the next chapter.
    ASSERT_TRUE(ComesUp("BtnClaim", PopupSeconds));
    EXPECT_TRUE(Shows("ChestPopup/Content/Dimmer"));
    EXPECT_EQ(Live().Currency.Gem(), TopUpGems + 60);
    EXPECT_EQ(Live().Currency.SkillPoint(), 2);
    EXPECT_EQ(Live().Statistic.LevelMap, 2);
    EXPECT_TRUE(Live().Data.KeyBattle.lastbattleData.IsNullOrEmpty());
    game->Tap("BtnClaim");

    ASSERT_TRUE(game->StepUntil([&] { return Shows("VictoryHeader"); }, PopupSeconds));
    EXPECT_TRUE(Played("SFX_Battle_Victory"));
    EXPECT_EQ(Live().Currency.Gem(), TopUpGems + 60) << "the victory pays at its claim";
    ASSERT_NO_FATAL_FAILURE(Claim());
    EXPECT_EQ(Live().Currency.Gem(), TopUpGems + 60 + 300);

    // Back in the menu, the second tutorial has the gatling turret levelled up once.
    ASSERT_TRUE(Reaches("scene_main_menu", SceneChangeSeconds));
    ASSERT_NO_FATAL_FAILURE(Follow("LevelUpTurret"));
    ASSERT_NO_FATAL_FAILURE(MenuAtRest());
    constexpr int gems = TopUpGems + 60 + 300 - FirstLevelUpGems;
    EXPECT_EQ(Live().Inventory.GetHeroData("gatling_turret").level, 2);

    // The menu shows the next chapter and what was earned.
    EXPECT_EQ(Text("Banner/Text"), "2. PUMPHOUSE ROAD");
    EXPECT_EQ(Text("CampaignCurrency/Gems/Text"), std::to_string(gems));
    EXPECT_EQ(Text("CampaignCurrency/SkillPoints/Text"), "14");
    EXPECT_EQ(Text("Experience/Text"), "90 / 120") << "190 experience passes the first 100";
    EXPECT_FALSE(Shows("BtnContinueBattle"));

    const ClientDataPlayer saved = SavedPlayer();
    EXPECT_EQ(saved.Currency.Gem(), gems);
    EXPECT_EQ(saved.Currency.SkillPoint(), 2 + 12);
    EXPECT_EQ(saved.Statistic.Level, 2);
    EXPECT_EQ(saved.Statistic.Exp, 90);
    EXPECT_EQ(saved.Statistic.LevelMap, 2);
    EXPECT_EQ(saved.Statistic.Wave, 1);
    EXPECT_TRUE(saved.Data.KeyActivity.CheckClaimedWave(1, 5));
    EXPECT_TRUE(saved.Data.KeyBattle.lastbattleData.IsNullOrEmpty());
    EXPECT_TRUE(saved.Data.KeyTutorial.tutorialBattle);
    EXPECT_TRUE(saved.Data.KeyTutorial.tutorialLevelUpTurret);
    EXPECT_EQ(saved.Inventory.GetHeroData("gatling_turret").level, 2);
    // 6 from the chest, 12 each of two turrets, and every other time 5 to 20 of a random one; the
    // guide's 5 gatling shards went into the level-up.
    EXPECT_THAT(AllShards(saved) - 6 - 12 - 12, AnyOf(0, 5, 10, 15, 20));
}

TEST_F(WholeLoopTest, ALostBattlePaysItsShareAndLeavesThePlayerOnTheSameChapter) {
    ASSERT_NO_FATAL_FAILURE(PassTheTutorials());
    ASSERT_NO_FATAL_FAILURE(BootToMenu());
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    game->Press(engine::Key::Digit2);
    ASSERT_TRUE(ComesUp("BtnClaim", PopupSeconds));
    EXPECT_TRUE(Shows("DefeatHeader"));
    EXPECT_TRUE(Played("SFX_Battle_Defeat"));
    EXPECT_EQ(Text("Progress/Wave"), "Wave 1/5");
    EXPECT_EQ(Live().Currency.Gem(), 0);
    ASSERT_NO_FATAL_FAILURE(Claim());
    ASSERT_NO_FATAL_FAILURE(BackInMenu());

    // On the first of five waves: 10 gems, a skill point and a fifth of a fifth of 190 experience.
    EXPECT_EQ(Text("Banner/Text"), "1. RUSTY OUTSKIRTS");
    EXPECT_EQ(Text("CampaignCurrency/Gems/Text"), "10");
    EXPECT_EQ(Text("Experience/Text"), "7 / 100");
    EXPECT_FALSE(Shows("BtnContinueBattle")) << "a lost battle cannot be taken up again";
    const ClientDataPlayer saved = SavedPlayer();
    EXPECT_EQ(saved.Currency.Gem(), 10);
    EXPECT_EQ(saved.Currency.SkillPoint(), 1);
    EXPECT_EQ(saved.Statistic.Exp, 7);
    EXPECT_EQ(saved.Statistic.LevelMap, 1);
    EXPECT_EQ(saved.Statistic.Wave, 1);
    EXPECT_TRUE(saved.Data.KeyBattle.lastbattleData.IsNullOrEmpty());
}

TEST_F(WholeLoopTest, EndingABattleInItsSettingsGivesItUpAndPaysNothing) {
    ASSERT_NO_FATAL_FAILURE(PassTheTutorials());
    ASSERT_NO_FATAL_FAILURE(BootToMenu());
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    EXPECT_FALSE(Live().Data.KeyBattle.lastbattleData.IsNullOrEmpty()) << "the board is saved";
    game->Tap("BtnSettings");
    game->Tap("BtnEndBattle");
    ASSERT_NO_FATAL_FAILURE(BackInMenu());
    EXPECT_FALSE(Shows("BtnContinueBattle"));
    EXPECT_EQ(game->State()["timeScale"], 1);

    const ClientDataPlayer saved = SavedPlayer();
    EXPECT_TRUE(saved.Data.KeyBattle.lastbattleData.IsNullOrEmpty());
    EXPECT_EQ(saved.Currency.Gem(), 0);
    EXPECT_EQ(saved.Statistic.LevelMap, 1);
}

TEST_F(WholeLoopTest, ABattleQuitFromItsPauseIsOfferedAgainAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(PassTheTutorials());
    PlayEarlier([&] {
        ASSERT_NO_FATAL_FAILURE(BootToMenu());
        ASSERT_NO_FATAL_FAILURE(EnterBattle());
        autoplay::Screen screen(*game, std::nullopt);
        autoplay::BattlePlayer player(screen);
        player.PlaySetup();
        ASSERT_EQ(player.PlayWave().end, autoplay::WaveEnd::Won);
        ASSERT_TRUE(ComesUp("BtnStart", PopupSeconds));
        // The board of the second wave's setup, as the player left it.
        const json board = game->State()["board"];
        const auto pieces = std::ranges::count_if(
            board["tiles"], [](const json& tile) { return !tile["piece"].is_null(); });
        EXPECT_GE(pieces, 3) << "more than a new battle's start piece";
        folder.Write("board.json", json{{"tiles", board["tiles"]}, {"tray", Offers(board)}}.dump());
        folder.Write("gold.txt", std::to_string(Live().Currency.GoldBattle()));

        game->Tap("BtnPause");
        game->Tap("BtnQuit");
        ASSERT_NO_FATAL_FAILURE(BackInMenu());
        EXPECT_TRUE(game->FindPressable("BtnContinueBattle"));
    });

    ASSERT_NO_FATAL_FAILURE(BootToMenu());
    ASSERT_TRUE(game->FindPressable("BtnContinueBattle"));
    EXPECT_FALSE(game->FindPressable("BtnFight")) << "the offer lies over the menu";
    ASSERT_NO_FATAL_FAILURE(EnterBattle("BtnContinueBattle"));

    const json earlier = json::parse(folder.Read("board.json"));
    const json board = game->State()["board"];
    EXPECT_EQ(board["tiles"], earlier["tiles"]);
    EXPECT_EQ(Offers(board), earlier["tray"]);
    EXPECT_EQ(std::to_string(Live().Currency.GoldBattle()), folder.Read("gold.txt"));
    EXPECT_EQ(Live().Statistic.Wave, 2);
    EXPECT_EQ(Text("Wave/Text"), "Wave 2/5");
}

}  // namespace
}  // namespace test
