/*
 * Plays the profile, settings, ranking and gallery screens of the main menu by tapping widgets and
 * reading what they show. A test first shapes the player record, then Open writes it as the save
 * file and starts the scene, so later changes to that record do not reach the running game. The
 * ranking tests also run a local HTTPS server and point the game at it through the preferences
 * file, which likewise has to be written before Open. Results are read from the screen, from live
 * managers and, after Quit, from the save file.
 */
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "end_to_end/game_test.h"
#include "engine/render/text/rich_text.h"
#include "engine/scene/world.h"
#include "engine/storage/storage.h"
#include "engine/ui/input_field.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/player/client_data_player.h"
#include "game_data/player/game_data_manager.h"
#include "screens/kit/ui_floating_text.h"
#include "screens/menu/ui_avatar.h"
#include "screens/menu/ui_gallery.h"
#include "screens/menu/ui_new_zombie_popup.h"
#include "screens/menu/ui_ranking.h"
#include "screens/menu/ui_setting.h"
#include "support/https_server.h"

namespace test {
namespace {

using namespace std::chrono_literals;

// Game time that Press and PressAt let pass after a tap, so that a screen is open or closed before
// the next check.
constexpr double OpenSeconds = 0.5;

/// The main menu's profile, settings, ranking and gallery, played through the pointer.
class ProfileScreensTest : public GameTest {
protected:
    // The tutorials are marked as done so that they do not take part in these tests. Tests
    // overwrite single fields before calling Open.
    ProfileScreensTest() {
        player.PlayerId = "0A1B2C";
        player.Profile = {"Rivet", "rank1"};
        player.Data.KeyTutorial = {.tutorialLevelUpTurret = true, .tutorialBattle = true};
    }

    void Open() {
        folder.Write("save.json", SaveFileOf(player));
        Start("scene_main_menu");
        game->Step(SettleSeconds);
    }
    void Press(std::string_view control) {
        game->Tap(control);
        game->Step(OpenSeconds);
    }
    // For widgets such as list rows, which share their names and so can only be told apart by
    // position.
    void PressAt(const engine::SceneObject& widget) {
        game->Tap(widget.Rect().WorldRect().Center());
        game->Step(OpenSeconds);
    }

    /// As the player reads it.
    std::string Shown(std::string_view widget) const { return engine::PlainText(Text(widget)); }
    // Gives the raw text with any markup in it. Pass it through PlainText where a typed name is
    // part of the message.
    std::string Toast() const { return game::UIFloatingText::Instance()->txt->Text(); }
    bool TabBarShown() const { return game->Find("TabCampaign").has_value(); }

    /// Until the status line says how the fetch went.
    void AwaitBoard() {
        // The limit is real time, because the answer comes from another thread or machine and not
        // from game time. When it runs out the loop just ends, and the caller's check of the
        // status line then fails.
        const auto limit = std::chrono::steady_clock::now() + 20s;
        while (Text("RankingScreen/Status") == "Loading data..." &&
               std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(1ms);
            // The game has to run frames to take up an answer. The short sleep before it keeps the
            // loop from spinning.
            game->Frames();
        }
    }

    // Needs the name dialog to be open. The field is emptied first because typing adds to what it
    // holds, for example the "Hj" that an earlier refused try left there.
    void Rename(const std::string& name) {
        game->Tap("InputName");
        const auto field = engine::FindObject("InputName")->Get<engine::InputField>();
        field->SetText("");
        game->Type(name);
        Press("BtnConfirmName");
    }

    game::ClientDataPlayer player;
};

TEST_F(ProfileScreensTest, AnAvatarAboveTheLevelIsRefusedAndAnotherIsChosenAndSaved) {
    // Level 3 lies between the two cases: child 2 is open to this player, while child 3 needs
    // level 6.
    player.Statistic.Level = 3;
    Open();
    Press("BtnProfile");
    const auto picker = engine::FindFirst<game::UIAvatar>();
    ASSERT_TRUE(picker);
    // A child's index is not the number in its sprite's name: child 0 is the profile's rank1 and
    // child 2 is rank2.
    const engine::SceneObject& avatars = *picker->contentAvatar;
    const auto selected = [&](int row) {
        return avatars.Child(row).FindDescendant("Selected")->IsActive();
    };
    const auto locked = [&](int row) {
        return avatars.Child(row).FindDescendant("Lock")->IsActive();
    };
    EXPECT_TRUE(selected(0));
    EXPECT_FALSE(locked(2));
    EXPECT_TRUE(locked(3));

    PressAt(avatars.Child(3));
    EXPECT_EQ(Toast(), "Unlock at level 6");
    // A refused tap must leave the old choice in place, not clear it.
    EXPECT_TRUE(selected(0));
    EXPECT_FALSE(selected(3));

    PressAt(avatars.Child(2));
    EXPECT_FALSE(selected(0));
    EXPECT_TRUE(selected(2));
    // The choice shows in the top bar while the popup is still open, then in the settings, and
    // last in the save file.
    EXPECT_EQ(game->Find("PlayerInfo/Band/Avatar/Picture")->sprite, "rank2");
    Press("ProfilePopup/Panel/BtnClose");
    Press("BtnSettings");
    EXPECT_EQ(game->Find("SettingsPopup/Panel/Summary/Avatar/Picture")->sprite, "rank2");
    Quit();
    EXPECT_EQ(Saved()["Profile"]["avatar"], "rank2");
}

TEST_F(ProfileScreensTest, TheFirstNameIsFreeALaterOneCostsTenGemsAndNamesShowAsTyped) {
    Open();
    Press("BtnProfile");
    EXPECT_EQ(Text("NamePlate/Name"), "Rivet");
    Press("BtnChangeName");
    EXPECT_EQ(Text("BtnConfirmName/Face/Body/Content/PriceTag/Price"), "Free");
    EXPECT_FALSE(game->Find("PriceTag/Currency"));

    // The tab bar's debug keys stay quiet while the name is typed.
    game->Tap("InputName");
    game->Press(engine::Key::H);
    game->Press(engine::Key::J);
    // Two characters are one short of the minimum, so this confirm is refused and the free change
    // is not used up.
    game->Type("Hj");
    game->Step(OpenSeconds);
    EXPECT_EQ(game::GameDataManager::PlayerMe().Currency.Gem(), 0);
    EXPECT_EQ(game::GameDataManager::PlayerMe().Currency.SkillPoint(), 0);
    Press("BtnConfirmName");
    EXPECT_EQ(Toast(), "Username must be 3-15 characters.");

    Rename("Tinker");
    EXPECT_EQ(Toast(), "Name changed to Tinker");
    EXPECT_FALSE(game->Find("BtnConfirmName"));
    EXPECT_EQ(Text("PlayerInfo/Band/Name"), "Tinker");
    EXPECT_EQ(Text("NamePlate/Name"), "Tinker");

    Press("BtnChangeName");
    EXPECT_EQ(Text("PriceTag/Price"), "10");
    Rename("Cogsworth");
    EXPECT_EQ(Toast(), "Not enough gems to change name.");
    EXPECT_TRUE(Played("not_enough_money"));
    Press("ChangeName/Panel/BtnClose");
    Press("ProfilePopup/Panel/BtnClose");
    // With the name dialog closed, the same key works again and brings the gems from 0 to 1000.
    // The 990 in the save file at the end are these less the price of one change.
    game->Press(engine::Key::H);

    Press("BtnProfile");
    Press("BtnChangeName");
    // Sixteen characters, one more than allowed.
    Rename("Maximilianus_16x");
    EXPECT_EQ(Toast(), "Username must be 3-15 characters.");
    // Thirteen characters, tag included, so the length rule accepts it. Each label must then show
    // the tag as letters and not apply it as a colour.
    const std::string hostile = "<color=red>Bo";
    Rename(hostile);
    EXPECT_EQ(Shown("PlayerInfo/Band/Name"), hostile);
    EXPECT_EQ(Shown("NamePlate/Name"), hostile);
    EXPECT_EQ(engine::PlainText(Toast()), "Name changed to " + hostile);
    Press("ProfilePopup/Panel/BtnClose");
    Press("BtnSettings");
    EXPECT_EQ(Shown("SettingsPopup/Panel/Summary/Name"), hostile);
    EXPECT_EQ(Text("SettingsPopup/Panel/Summary/PlayerID"), "PlayerID: 0A1B2C");
    Quit();
    EXPECT_EQ(Saved()["Profile"]["displayName"], hostile);
    EXPECT_EQ(Saved()["Currency"]["Gem"], 990);
    // Two names were accepted, yet 1 is stored, so this value is not a count of all changes.
    EXPECT_EQ(Saved()["Statistic"]["changedName"], 1);
}

TEST_F(ProfileScreensTest, TheTwentyFirstPressInOneOpeningGrantsTheBundle) {
    Open();
    Press("BtnProfile");
    Press("BtnChangeName");
    // Plain taps, as nothing has to open in between. Twenty leave the balance at 0 and the next
    // one pays.
    for (int press = 1; press <= 20; ++press) game->Tap("BtnConfirmName");
    EXPECT_EQ(game::GameDataManager::PlayerMe().Currency.Gem(), 0);
    game->Tap("BtnConfirmName");
    Quit();
    EXPECT_EQ(Saved()["Currency"]["Gem"], 1000);
    EXPECT_EQ(Saved()["Currency"]["SkillPoint"], 1000);
    // Still 0, so the presses did not use up the free change.
    EXPECT_EQ(Saved()["Statistic"]["changedName"], 0);
    // Compared as raw text, which also pins the order of the keys and that the number of shards is
    // stored as a string.
    EXPECT_THAT(folder.Read("save.json"),
                testing::HasSubstr(
                    R"({"customData":{"shards":"1000"},"itemClass":"","itemId":"sniper_turret")"));
}

TEST_F(ProfileScreensTest, TheVolumesStartFromTheSoundServiceAndAreStoredAcrossARestart) {
    PlayEarlier([&] {
        Open();
        Press("BtnSettings");
        const auto music = engine::FindObject("Music")->FindDescendant("Slider");
        const engine::Rect track = music->Rect().WorldRect();
        EXPECT_FLOAT_EQ(music->Get<engine::Slider>()->Value(), 1);
        // A quarter along the track and halfway down it. The checks allow 0.1 either way, since
        // only the rough place of the tap matters.
        game->Tap(track.min + engine::Vec2{track.size.x * 0.25f, track.size.y / 2});
        EXPECT_NEAR(game::AudioManager::instance->volumeMusic, 0.25f, 0.1f);
        // Read while the game still runs, so the new volume is stored at the change and not only
        // on quitting.
        EXPECT_NEAR(engine::Preferences().GetFloat("MusicVolume", 1), 0.25f, 0.1f);
        EXPECT_FLOAT_EQ(game::AudioManager::instance->volumeSFX, 1);
    });
    Open();
    Press("BtnSettings");
    // The slider of the second run can only know this value from the stored preference.
    EXPECT_NEAR(engine::FindFirst<game::UISetting>()->sliderMusic->Value(), 0.25f, 0.1f);
    Press("BtnLanguage");
    EXPECT_EQ(Text("Language/Panel/English/Name"), "English");
    Press("BtnLanguageDone");
    Press("BtnSettingsDone");
    EXPECT_FALSE(game->Find("SettingsPopup"));
}

class RankingTest : public ProfileScreensTest {
protected:
    // The server member is built before this body runs, so its URL can be written into the
    // preferences here, ahead of any Open.
    RankingTest() {
        server.Trust();
        folder.Write("preferences.json", nlohmann::json{{"ApiBaseUrl", server.Url("/api")}}.dump());
    }

    // Rows that are switched off are left out, because the content can hold more rows than the
    // board has entries.
    std::vector<engine::Ref<engine::SceneObject>> Rows() const {
        std::vector<engine::Ref<engine::SceneObject>> shown;
        for (const auto& row : engine::FindFirst<game::UIRanking>()->uiRankContent->Children())
            if (row->ActiveSelf()) shown.push_back(row);
        return shown;
    }
    // Reduces a part of a row to one string: "hidden", the label's plain text, the sprite's name,
    // or "none" for an image without a sprite. The part must exist in the row and carry a label or
    // an image.
    static std::string Part(const engine::SceneObject& row, std::string_view part) {
        const auto found = row.FindDescendant(part);
        if (!found->IsActive()) return "hidden";
        if (const auto label = found->Get<engine::Label>()) return engine::PlainText(label->Text());
        const auto image = found->Get<engine::Image>();
        return image->sprite ? image->sprite->name : "none";
    }

    HttpsServer server;
};

TEST_F(RankingTest, ListsBothBoardsWithMedalsFlagsAndThePlayersOwnRow) {
    // Forty wide letters are more than the name's place in a row can show.
    const std::string longName(40, 'W');
    // Each entry brings its own edge case: markup in the name, an empty country, a country that is
    // no code at all, and codes in upper and lower case. Some leave out the avatar.
    server.Reply("/api/leaderboardcampaign",
                 {.body = nlohmann::json::array(
                              {{{"id", "<b>Boss</b>"}, {"score", 12345}, {"c", "FR"}},
                               {{"id", "Rivet"}, {"score", 900}, {"c", ""}, {"a", "rank4"}},
                               {{"id", longName}, {"score", 800}, {"c", "../../etc/passwd"}},
                               {{"id", "Oona"}, {"score", 700}, {"c", "se"}, {"a", "rank2"}}})
                              .dump()});
    // This board holds both the player's name and the player's ID. The own row must go by the ID,
    // while on the campaign board, where the ID is missing, it goes by the name.
    server.Reply("/api/leaderboardlevel",
                 {.body = R"([{"id":"Rivet","score":50},{"id":"0A1B2C","score":7,"c":"jp"}])"});
    player.Statistic.LevelMap = 4;
    Open();
    Press("BtnRanking");
    EXPECT_FALSE(TabBarShown());
    AwaitBoard();
    EXPECT_EQ(Text("RankingScreen/Status"), "Data loaded successfully");
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    // The top places show a medal instead of a number. The fourth row below has it the other way
    // round.
    EXPECT_EQ(Part(*rows[0], "Medal"), "Icon_ImageIcon_Medal_1");
    EXPECT_EQ(Part(*rows[0], "Rank"), "hidden");
    EXPECT_EQ(Part(*rows[0], "Name"), "<b>Boss</b>");
    EXPECT_EQ(Part(*rows[0], "Score"), "12,345");
    EXPECT_EQ(Part(*rows[0], "Flag"), "fr");
    // The entry names no avatar, so a fixed picture takes its place.
    EXPECT_EQ(Part(*rows[0], "Picture"), "rank25");
    EXPECT_EQ(Part(*rows[0], "Board"), "Icon_Score");
    EXPECT_EQ(Part(*rows[1], "Flag"), "hidden");
    EXPECT_EQ(Part(*rows[2], "Flag"), "hidden");
    EXPECT_EQ(Part(*rows[2], "Name"), longName);
    const engine::Rect name = rows[2]->FindDescendant("NameClip")->Rect().WorldRect();
    // The label keeps the whole name, and its clip area has to end before the board's icon begins.
    EXPECT_LE(name.Max().x, rows[2]->FindDescendant("Board")->Rect().WorldRect().min.x);
    EXPECT_EQ(Part(*rows[3], "Rank"), "4");
    EXPECT_EQ(Part(*rows[3], "Medal"), "hidden");

    const engine::SceneObject& own = *engine::FindObject("OwnRow");
    EXPECT_EQ(Part(own, "Name"), "Rivet   (YOU)");
    EXPECT_EQ(Part(own, "Medal"), "Icon_ImageIcon_Medal_2");
    // The server sent rank4 for this name, but the player's own row shows the avatar of the local
    // profile.
    EXPECT_EQ(Part(own, "Picture"), "rank1");

    Press("BtnLevels");
    AwaitBoard();
    // The reference taken before the switch is still good, because the row is filled anew and not
    // replaced.
    EXPECT_EQ(Part(own, "Name"), "0A1B2C   (YOU)");
    EXPECT_EQ(Part(own, "Rank"), "hidden");
    EXPECT_EQ(Part(own, "Board"), "Icon_Level");
    EXPECT_EQ(Rows().size(), 2u);

    Press("BtnRankingBack");
    EXPECT_FALSE(game->Find("RankingScreen/Status"));
    EXPECT_TRUE(TabBarShown());
}

TEST_F(RankingTest, AnAnswerForATabNoLongerOpenIsDroppedAndAPlayerOffTheBoardIsMadeUp) {
    // Holds the first board back for 300 ms, so that its answer comes after the player has moved
    // to the other tab.
    server.Handle("/api/leaderboardcampaign", [](const HttpRequest&) {
        std::this_thread::sleep_for(300ms);
        return HttpReply{.body = R"([{"id":"Slow","score":5}])"};
    });
    server.Reply("/api/leaderboardlevel", {.body = "[]"});
    player.Statistic.Level = 12;
    Open();
    Press("BtnRanking");
    game->Tap("BtnLevels");
    AwaitBoard();
    // Twice the server's delay, so the late answer has arrived. The step after it gives the game
    // the chance to show it wrongly.
    std::this_thread::sleep_for(600ms);
    game->Step(OpenSeconds);
    EXPECT_TRUE(Rows().empty());
    const engine::SceneObject& own = *engine::FindObject("OwnRow");
    // The level board came back empty, so the row is filled from local data: a fixed rank and
    // flag, and the player's level, 12, as the score.
    EXPECT_EQ(Part(own, "Rank"), "999");
    EXPECT_EQ(Part(own, "Score"), "12");
    EXPECT_EQ(Part(own, "Flag"), "vn");
    // Both requests did reach the server, so the empty list is not due to the first one never
    // being sent.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(ProfileScreensTest, WithoutTheServiceTheRankingSaysSoPlainly) {
    // Points the game at a port of this machine where no server is expected to listen, so the
    // fetch fails.
    folder.Write("preferences.json", R"({"ApiBaseUrl": "https://127.0.0.1:1/api"})");
    Open();
    Press("BtnRanking");
    AwaitBoard();
    EXPECT_THAT(Shown("RankingScreen/Status"), testing::StartsWith("Error while fetching data: "));
    EXPECT_TRUE(Logged("Error while fetching data: "));
    EXPECT_FALSE(game->Find("OwnRow"));
}

TEST_F(ProfileScreensTest, TheGalleryListsTheZombiesMetFirstAndTheCardStepsThroughThem) {
    // One zombie met out of eight. It moves to the front of the grid, and the others follow
    // locked.
    player.Data.KeyActivity.notifiedZombies = {"zombie_medic"};
    Open();
    Press("BtnGallery");
    EXPECT_FALSE(TabBarShown());
    const engine::SceneObject& grid = *engine::FindFirst<game::UIGallery>()->contentZombies;
    ASSERT_EQ(grid.ChildCount(), 8);
    EXPECT_EQ(grid.Child(0).FindDescendant("Picture")->Get<engine::Image>()->sprite->name,
              "zombie_medic");
    EXPECT_FALSE(grid.Child(0).FindDescendant("Lock")->IsActive());
    EXPECT_TRUE(grid.Child(1).FindDescendant("Lock")->IsActive());

    PressAt(grid.Child(0));
    EXPECT_EQ(Text("ZombiePopup/Panel/Title/Text"), "Medic");
    EXPECT_FALSE(game->FindPressable("BtnZombieBack"));
    // The card follows the grid's order and does not stop at locked entries: the Walker has not
    // been met.
    Press("BtnZombieNext");
    EXPECT_EQ(Text("ZombiePopup/Panel/Title/Text"), "Walker");
    EXPECT_EQ(Text("ZombiePopup/Panel/HP/Text"), "60");
    EXPECT_EQ(Text("ZombiePopup/Panel/Damage/Text"), "12");
    EXPECT_TRUE(game->FindPressable("BtnZombieBack"));
    // The second card is open, and six more steps lead to the eighth and last, where the way
    // forward ends.
    for (int step = 0; step < 6; ++step) Press("BtnZombieNext");
    EXPECT_EQ(Text("ZombiePopup/Panel/Title/Text"), "Brute");
    EXPECT_FALSE(game->FindPressable("BtnZombieNext"));
    Press("ZombiePopup/Panel/BtnClose");
    EXPECT_FALSE(game->Find("ZombiePopup"));
    Press("BtnGalleryBack");
    EXPECT_TRUE(TabBarShown());
}

}  // namespace
}  // namespace test
