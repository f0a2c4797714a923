/*
 * Plays battles to their end, by victory, defeat, giving up or quitting, and checks what each
 * pays, when it pays, and what remains in the save. Each test opens a prepared battle with the
 * main menu registered as a place to leave for, forces the outcome by a debug key or a button, and
 * claims or leaves. Rewards are read first from the running player. In most tests the game then
 * quits and the file is read back, to show that the outcome was also stored.
 */
#include "content/services.h"
#include "end_to_end/board_test.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/player/player_json.h"
#include "support/https_server.h"

namespace test {
namespace {

using namespace game;
using namespace testing;
using nlohmann::json;

// An upper bound, not a delay: the waits that use it end as soon as their condition holds.
constexpr double PopupSeconds = 8;

class ChapterEndTest : public BoardTest {
protected:
    // The running game's player. The inherited `player` is only what went into the save
    // beforehand, and does not follow the game.
    static ClientDataPlayer& Live() { return GameDataManager::PlayerMe(); }

    /// Opens the battle with the main menu at hand, whichever way out it takes.
    void OpenBattle(const PreparedBattle& battle) {
        Open(battle);
        const std::vector<std::string> scenes = engine::SceneNames();
        // Each way out loads the main menu, so a bare one that only adds the services is
        // registered, unless the list already has that scene.
        if (std::ranges::find(scenes, "scene_main_menu") == scenes.end()) {
            engine::RegisterScene({"scene_main_menu", [] { AddServices(Player::Real); }});
        }
    }

    /// Waits for a claim button to come, and presses it.
    void Claim() {
        ASSERT_TRUE(game->StepUntil([&] { return game->FindPressable("BtnClaim").has_value(); },
                                    PopupSeconds));
        game->Tap("BtnClaim");
    }

    std::string TextOf(std::string_view widget) const {
        return game->Find(widget).value().text.value();
    }
    bool InMainMenu() const { return Scene() == "scene_main_menu"; }
    // Returns false if the menu has not come within 3 seconds, so the caller has to check the
    // result.
    bool ReachesMainMenu() {
        return game->StepUntil([&] { return InMainMenu(); }, 3);
    }

    /// What the player's file holds, once the game has quit.
    ClientDataPlayer SavedPlayer() {
        // Quitting comes first, so that whatever is saved on leaving is in the file. Tests
        // therefore call this last.
        Quit();
        return PlayerFromJson(Saved().dump());
    }

    static int Shards(const ClientDataPlayer& player, std::string_view turret) {
        return player.Inventory.GetHeroData(turret).shards;
    }
    static int AllShards(const ClientDataPlayer& player) {
        int shards = 0;
        for (const ItemInventoryData& turret : player.Inventory.listHeroes) {
            shards += Shards(player, turret.itemId);
        }
        return shards;
    }
};

TEST_F(ChapterEndTest, TheLastChestLeadsToAVictoryThatPaysSavesAndPostsTheChapter) {
    HttpsServer server;
    server.Trust();
    server.Reply("/api/update_leaderboard_score", {.body = "{}"});
    server.Reply("/api/update_leaderboard_level", {.body = "{}"});
    // The address has to be in the preferences before the battle opens, and the replies have to be
    // in place before the game posts.
    folder.Write("preferences.json", json{{"ApiBaseUrl", server.Url("/api")}}.dump());
    player.PlayerId = "C0FFEE";
    player.Profile.displayName = "Rivet";
    // Chapter 1 has 5 waves. Starting at 4 lets one skipped wave show that it brings no chest, and
    // leaves the last one to come.
    OpenBattle({.chapter = 1, .wave = 4});

    SkipWave();
    EXPECT_FALSE(Shows("ChestPopup/Content/Dimmer"));
    EXPECT_EQ(TextOf("Wave/Text"), "Wave 5/5");
    EXPECT_EQ(game->Find("WaveBar/Fill")->fill.value(), 1) << "The last wave is to come";

    // Pressed directly, because SkipWave waits for the next setup phase and none follows the last
    // wave.
    game->Press(engine::Key::Digit1);
    game->Step(0.5);
    EXPECT_TRUE(Shows("ChestPopup/Content/Dimmer"));
    EXPECT_EQ(Live().Currency.Gem(), 60) << "A chest pays as it opens";
    EXPECT_EQ(Live().Currency.SkillPoint(), 2);
    EXPECT_EQ(Shards(Live(), "gatling_turret"), 6);
    EXPECT_TRUE(Live().Data.KeyActivity.CheckClaimedWave(1, 5));
    // The chapter moves on and the unfinished board is dropped already here, before either claim
    // is pressed.
    EXPECT_EQ(Live().Statistic.LevelMap, 2);
    EXPECT_TRUE(Live().Data.KeyBattle.lastbattleData.IsNullOrEmpty());

    Claim();
    game->Step(0.2);
    EXPECT_EQ(game->Find("Marker")->sprite, "chest_open");
    ASSERT_TRUE(game->StepUntil([&] { return Shows("VictoryHeader/Text"); }, 4));
    EXPECT_TRUE(Played("SFX_Battle_Victory"));
    EXPECT_FALSE(Shows("DefeatHeader"));
    EXPECT_EQ(Live().Currency.Gem(), 60) << "A victory pays at its claim";

    Claim();
    EXPECT_EQ(TextOf("Progress/Wave"), "Wave 5/5");
    EXPECT_EQ(TextOf("WaveBar/Text"), "100%");
    // The chest's 60 and the victory's 300 make the 360 that the file must hold at the end.
    EXPECT_EQ(Live().Currency.Gem(), 60 + 300);
    EXPECT_EQ(Live().Currency.SkillPoint(), 2 + 12);
    // 6 from the chest, 12 each of two turrets, and every other time 5 to 20 of a random one.
    EXPECT_THAT(AllShards(Live()) - 6 - 12 - 12, AnyOf(0, 5, 10, 15, 20));
    EXPECT_EQ(Live().Statistic.Level, 2) << "190 experience passes the first level's 100";
    EXPECT_TRUE(ReachesMainMenu());
    // The score may reach the server only after the menu has come, so its requests are polled
    // while the game keeps stepping.
    ASSERT_TRUE(game->StepUntil(
        [&] {
            const auto posted = server.Requests();
            return std::ranges::any_of(posted, [](const HttpRequest& request) {
                return request.path == "/api/update_leaderboard_score";
            });
        },
        3));
    // Taken again because the lambda's copy is gone. The assertion above guarantees that the
    // search finds the request, so `score` can be dereferenced.
    const auto posted = server.Requests();
    const auto score =
        std::ranges::find(posted, "/api/update_leaderboard_score", &HttpRequest::path);
    // The player is posted under the display name, not under PlayerId, and the score is the new
    // LevelMap of 2.
    EXPECT_THAT(score->body, HasSubstr(R"("id":"Rivet","score":2)"));

    const ClientDataPlayer saved = SavedPlayer();
    EXPECT_EQ(saved.Currency.Gem(), 360);
    EXPECT_EQ(saved.Statistic.LevelMap, 2);
    EXPECT_EQ(saved.Statistic.Wave, 1);
    EXPECT_TRUE(saved.Data.KeyActivity.CheckClaimedWave(1, 5));
}

TEST_F(ChapterEndTest, AChestOnTheWayStaysOverTheSetupUntilItIsClaimed) {
    OpenBattle({.chapter = 2, .wave = 3});
    EXPECT_EQ(game->Find("Marker")->sprite, "icon_chest");
    EXPECT_EQ(TextOf("Marker/Wave"), "3/10");

    game->Press(engine::Key::Digit1);
    game->Step(1);
    // The next setup has begun underneath while the chest is still open; only the tray's button is
    // out of reach.
    EXPECT_EQ(Battle()["state"], "Setup");
    EXPECT_EQ(Live().Currency.Gem(), 50);
    EXPECT_EQ(Shards(Live(), "canon_turret"), 6);
    EXPECT_FALSE(game->FindPressable("BtnStart")) << "The chest lies over the tray";

    Claim();
    game->Step(0.5);
    EXPECT_FALSE(Shows("ChestPopup/Content/Dimmer"));
    EXPECT_EQ(game->Find("Marker")->sprite, "chest_open");
    EXPECT_EQ(TextOf("Wave/Text"), "Wave 4/10");
    // The bar counts the wave about to be played, not those finished: wave 4 of 10 fills 0.4.
    EXPECT_FLOAT_EQ(game->Find("WaveBar/Fill")->fill.value(), 0.4f);
    EXPECT_TRUE(game->FindPressable("BtnStart"));
    EXPECT_EQ(Live().Currency.Gem(), 50) << "The claim itself pays nothing more";
}

TEST_F(ChapterEndTest, ADefeatShowsTheShareOfTheChapterAndPaysItsPartOnce) {
    OpenBattle({.chapter = 2, .wave = 3});
    game->Press(engine::Key::Digit2);
    EXPECT_TRUE(Played("SFX_Battle_Defeat"));
    ASSERT_TRUE(
        game->StepUntil([&] { return game->FindPressable("BtnClaim").has_value(); }, PopupSeconds));
    EXPECT_TRUE(Shows("DefeatHeader"));
    EXPECT_FALSE(Shows("VictoryHeader"));
    EXPECT_FALSE(Shows("Trophy"));
    EXPECT_EQ(TextOf("Progress/Wave"), "Wave 3/10");
    EXPECT_EQ(TextOf("Progress/WaveBar/Text"), "30%");
    // Several rewards share one widget path, so all widgets are searched. The experience is 230 /
    // 5 = 46, of which 3 / 10 is 13.8, shown as "13". The three "3" entries need three separate
    // widgets to match.
    std::vector<std::string> amounts;
    for (const playtest::Widget& widget : game->Widgets()) {
        if (widget.path.find("Rewards/Items/Reward/Amount") != std::string::npos) {
            amounts.push_back(widget.text.value());
        }
    }
    // 3 of 10 waves: a fifth of 230 experience pro rata, 10 gems a wave, and a wave's worth of the
    // rest; perhaps some shards of a random turret too.
    EXPECT_THAT(amounts, IsSupersetOf({"13", "3", "30", "3", "3"}));
    // Unlike a chest, a defeat pays nothing until its claim.
    EXPECT_EQ(Live().Currency.Gem(), 0);

    // The position is taken once, since the button need not be there after the first press. Four
    // quick taps at that point must pay 30 gems, not 120.
    const engine::Vec2 claim = game->FindPressable("BtnClaim")->rect.Center();
    for (int press = 0; press < 4; ++press) {
        game->Tap(claim);
        game->Step(0.05);
    }
    EXPECT_EQ(Live().Currency.Gem(), 30);
    EXPECT_EQ(Live().Currency.SkillPoint(), 3);
    EXPECT_TRUE(ReachesMainMenu());
    const ClientDataPlayer saved = SavedPlayer();
    EXPECT_EQ(saved.Currency.Gem(), 30);
    EXPECT_EQ(saved.Statistic.LevelMap, 2);
    EXPECT_TRUE(saved.Data.KeyBattle.lastbattleData.IsNullOrEmpty());
}

TEST_F(ChapterEndTest, EndingTheBattleInItsSettingsGivesUpTheBoard) {
    OpenBattle({.pieces = {{"Start", 0, 0}, {"Straight", 1, 0}}, .chapter = 2, .wave = 4});
    game->Tap("BtnSettings");
    // Game time stands still while the settings are open, yet the slider and the buttons must
    // still answer.
    EXPECT_EQ(game->State()["timeScale"], 0);
    const auto sound = game->FindPressable("SettingsPanel/Panel/Sound/Slider").value();
    // A tap 4 units from the slider's left edge sets a volume close to zero, which the bound of
    // 0.1 allows for.
    game->Tap(engine::Vec2{sound.rect.min.x + 4, sound.rect.Center().y});
    EXPECT_LT(engine::Preferences().GetFloat("SFXVolume", 1), 0.1f);
    // The new volume must reach the sound player as well as the stored preferences.
    EXPECT_EQ(AudioManager::instance->volumeSFX, engine::Preferences().GetFloat("SFXVolume"));
    game->Tap("BtnClose");
    EXPECT_EQ(game->State()["timeScale"], 1);
    EXPECT_TRUE(game->FindPressable("BtnStart"));

    game->Tap("BtnSettings");
    game->Tap("BtnEndBattle");
    EXPECT_TRUE(ReachesMainMenu());
    EXPECT_EQ(game->State()["timeScale"], 1);
    // Giving up drops the board and pays nothing, but chapter 2 and wave 4 stay as the place to
    // start again.
    const ClientDataPlayer saved = SavedPlayer();
    EXPECT_TRUE(saved.Data.KeyBattle.lastbattleData.IsNullOrEmpty());
    EXPECT_EQ(saved.Statistic.LevelMap, 2);
    EXPECT_EQ(saved.Statistic.Wave, 4);
    EXPECT_EQ(saved.Currency.Gem(), 0);
}

// The counterpart to ending the battle in the settings: both lead to the main menu, but this way
// the two pieces and the wave are still in the file.
TEST_F(ChapterEndTest, QuittingFromThePauseKeepsTheBoardForLater) {
    OpenBattle({.pieces = {{"Start", 0, 0}, {"Straight", 1, 0}}, .chapter = 2, .wave = 4});
    game->Tap("BtnPause");
    EXPECT_EQ(game->State()["timeScale"], 0);
    EXPECT_FALSE(game->FindPressable("BtnStart")) << "The panel lies over the battle";
    game->Tap("BtnResume");
    EXPECT_EQ(game->State()["timeScale"], 1);

    game->Tap("BtnPause");
    game->Tap("BtnQuit");
    EXPECT_TRUE(ReachesMainMenu());
    EXPECT_EQ(game->State()["timeScale"], 1);
    const ClientDataPlayer saved = SavedPlayer();
    EXPECT_EQ(saved.Data.KeyBattle.lastbattleData.pipeSetupData.size(), 2u);
    EXPECT_EQ(saved.Data.KeyBattle.lastbattleData.wave, 4);
}

TEST_F(ChapterEndTest, ABattleWithoutItsChapterCanStillBeLeft) {
    // No chapter 99 is configured, and without pieces there is no board to restore. The battle
    // must come up without a marker and with an empty bar, and its exit must still work.
    OpenBattle({.pieces = {}, .chapter = 99});
    EXPECT_TRUE(Logged("ConfigChapter not found! Chapter: 99"));
    EXPECT_FALSE(Shows("Marker"));
    EXPECT_EQ(game->Find("WaveBar/Fill")->fill.value(), 0);
    game->Tap("BtnSettings");
    game->Tap("BtnEndBattle");
    EXPECT_TRUE(ReachesMainMenu());
}

}  // namespace
}  // namespace test
