/*
 * Takes the player through real launches on a temporary folder and checks what save.json holds and
 * what comes back from it. Launch starts a runtime on the folder, empties the shared player and
 * adds the manager that loads the save; QuitAndRead ends the runtime and then parses the file.
 * Damaged files, odd values and scratch players go through the same path. The folder lives as long
 * as the test, so one launch sees what the previous one wrote.
 */
#include <climits>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/runtime.h"
#include "engine/scene/world.h"
#include "engine/storage/storage.h"
#include "foundation/events/game_event_publisher.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/player/player_json.h"
#include "support/late_game_player.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using nlohmann::json;
using testing::MatchesRegex;

class PlayerSave : public testing::Test {
protected:
    /// Starts the game anew on the folder.
    void Launch(bool scratch = false) {
        runtime.emplace(engine::RuntimeOptions{.seed = 1, .dataFolder = folder.Path()});
        // The player object is shared and survives the runtime. Emptying it ensures that what a
        // test finds afterwards was loaded and not left over.
        player = ClientDataPlayer();
        AddManager(scratch);
    }

    static engine::SceneObject& AddManager(bool scratch) {
        engine::SceneObject& object = engine::CreateObject("Data");
        // The object is inactive while the manager is added, so scratch is already set when
        // activation starts the manager.
        object.SetActive(false);
        object.Add<GameDataManager>().scratch = scratch;
        object.SetActive(true);
        return object;
    }

    json QuitAndRead() {
        // The runtime has to end first, so that pending saves are in the file before it is read.
        runtime.reset();
        return json::parse(folder.Read("save.json")).at("PlayerData");
    }

    test::TempFolder folder;
    std::optional<engine::Runtime> runtime;
    ClientDataPlayer& player = GameDataManager::PlayerMe();
};

TEST_F(PlayerSave, AFirstStartSavesANewPlayer) {
    Launch();
    const json saved = QuitAndRead();
    EXPECT_THAT(player.PlayerId, MatchesRegex("[0-9A-F]{6}"));
    EXPECT_EQ(saved["Profile"],
              json({{"displayName", "Player" + player.PlayerId}, {"avatar", "rank1"}}));
    EXPECT_EQ(saved["Inventory"]["listHeroes"].size(), 8);
    EXPECT_EQ(saved["Inventory"]["listItems"].size(), 11);
    EXPECT_EQ(saved["Data"]["KeySkillTree"]["unlockedItems"],
              json::array({"End_car", "End_rocket"}));
}

TEST_F(PlayerSave, EveryFieldComesBackAndLoadingRaisesNoEvent) {
    Launch();
    player = test::LateGamePlayer();
    player.SaveData();
    // This change comes after SaveData and is not saved again, so the file must still hold 900
    // gems.
    player.Currency.SetGem(1);
    const json saved = QuitAndRead();
    EXPECT_EQ(saved["Currency"]["Gem"], 900);
    EXPECT_EQ(saved["Data"]["KeyActivity"]["waveClaimed"]["2"]["6"], true);
    EXPECT_EQ(saved["Data"]["KeyBattle"]["lastbattleData"]["pipeOnCreate"][0]["pos"],
              json({{"x", 1}, {"y", 2}}));

    Launch();
    EXPECT_TRUE(player == test::LateGamePlayer());
    // The balance is changed before the subscription, so this event is not heard. Loading then
    // brings back 900, a real change that must still stay silent.
    player.Currency.SetGem(1);
    GameEventPublisher::OnGemChangedE.Add(&*GameDataManager::instance, [](int) { ADD_FAILURE(); });
    AddManager(false);
    EXPECT_EQ(player.Currency.Gem(), 900);
}

TEST_F(PlayerSave, AnUnreadableSaveIsKeptAndANewPlayerBegins) {
    int number = 0;
    for (const char* text :
         {R"({"PlayerData": {"PlayerId": "A)", R"({"PlayerData": [1]})",
          R"({"PlayerData": {"PlayerId": "A", "Currency": {"Gold": "much"}}})",
          R"({"PlayerData": {"Data": {"KeyActivity": {"waveClaimed": {"one": {}}}}}})"}) {
        SCOPED_TRACE(text);
        folder.Write("save.json", text);
        Launch();
        EXPECT_THAT(QuitAndRead()["PlayerId"].get<std::string>(), MatchesRegex("[0-9A-F]{6}"));
        EXPECT_EQ(folder.Read("save.unreadable-" + std::to_string(++number) + ".json"), text);
    }
}

TEST_F(PlayerSave, OddValuesLoadAsHarmlessOnes) {
    // Numbers out of range go to the nearest limit, and zero, negative or null progress returns to
    // its starting value. Only Level then differs from a new player's statistics. Hero level and
    // tier are at least 1, and the missing item list is filled with the 11 starting items.
    folder.Write("save.json", R"({"PlayerData": {"PlayerId": "ABCDEF", "unknown": [1],
        "Profile": {"avatar": ""}, "Currency": {"Gold": 1e300, "Gem": -99999999999},
        "Statistic": {"LevelMap": 0, "Wave": -4, "Level": 18446744073709551615, "Exp": null},
        "Inventory": {"listHeroes": [null, {"customData": {"lv": "0", "tier": "-2"}}]},
        "Data": {"KeyBattle": {"lastbattleData": {"pipeSetupData": [{"pos": {"x": 1e99}}]}}}}})");
    Launch();
    EXPECT_EQ(player.PlayerId, "ABCDEF");
    EXPECT_EQ(player.Currency.Gold(), INT_MAX);
    EXPECT_EQ(player.Currency.Gem(), INT_MIN);
    EXPECT_TRUE(player.Statistic == PlayerStatistics{.Level = PlayerStatistics::MaxProgress});
    EXPECT_EQ(ItemHero::GetLevel(&player.Inventory.listHeroes.at(0)), 1);
    EXPECT_EQ(ItemHero::GetTier(&player.Inventory.listHeroes.at(0)), 1);
    EXPECT_EQ(player.Inventory.listItems.size(), 11);
    EXPECT_LE(player.Data.KeyBattle.lastbattleData.pipeSetupData.at(0).pos.x, 1e6f);
    EXPECT_EQ(QuitAndRead()["Profile"]["avatar"], "swordman");
}

TEST_F(PlayerSave, AScratchPlayerNeverReachesTheFile) {
    const std::string real = R"({"PlayerData": )" + PlayerToJson(test::LateGamePlayer()) + "}";
    folder.Write("save.json", real);
    Launch(true);
    EXPECT_EQ(player.Statistic.LevelMap, 1);
    player.SaveData();
    runtime->Flush();
    // Destroying the scratch manager puts the stored player back in memory, and the flush after it
    // must leave the file as it was.
    engine::DestroyNow(GameDataManager::instance->Object());
    EXPECT_TRUE(player == test::LateGamePlayer());
    runtime->Flush();
    EXPECT_EQ(folder.Read("save.json"), real);

    player.Currency.SetGem(7);
    player.SaveData();
    // A second scratch player saves over nothing: the 7 gems saved just before it began must be
    // what the file holds at the end.
    AddManager(true);
    player.SaveData();
    EXPECT_EQ(QuitAndRead()["Currency"]["Gem"], 7);
}

}  // namespace
}  // namespace game
