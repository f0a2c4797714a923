/*
 * Hands rewards to the shared player and follows their effects: balances, levels, shards,
 * chapters, the events raised and the saved copy. The fixture resets that player for every test,
 * collects event values in heard and compares the stored text with the player in memory. Tests
 * that depend on levels, turrets or waves load the config tables first. The test of level
 * announcements builds its own runtime, because it needs to listen to the sounds played and to
 * switch between two scenes.
 */
#include <climits>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/storage.h"
#include "foundation/events/game_event_publisher.h"
#include "foundation/scenes/scene_name.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/config/config_account_level.h"
#include "game_data/config/config_chapter_wave.h"
#include "game_data/config/config_quest.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/constants/game_sounds.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/player/player_json.h"
#include "game_data/quests/quest_manager.h"
#include "game_data/web/leaderboard_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class PlayerRewards : public test::EngineTest {
protected:
    // PlayerMe hands out a player that outlives a single test, so what an earlier test left must
    // be wiped here.
    PlayerRewards() { player = ClientDataPlayer(); }

    void LoadTables() { listener.Add<GameConfigManager>(); }
    void Hear(engine::Event<int>& event) {
        event.Add(&listener, [this](int value) { heard.push_back(value); });
    }
    // This holds only if the stored copy matches the player in full, so a change made after the
    // last save makes it false, as does a missing copy.
    bool IsSaved() const {
        const auto text = engine::Saves().Get("PlayerData");
        return text && PlayerFromJson(*text) == player;
    }
    // The lookup result is used without a null check, so the tables must be loaded and the level
    // must be one they cover.
    static int ExpOf(int level) {
        return GameConfigManager::ConfigAccountLevel().GetRecordByLevel(level)->exp;
    }

    ClientDataPlayer& player = GameDataManager::PlayerMe();
    engine::SceneObject& listener = engine::CreateObject("Listener");
    std::vector<int> heard;
};

TEST_F(PlayerRewards, CurrenciesSaturateAndTellOnlyOfChanges) {
    Hear(GameEventPublisher::OnGoldChangedE);
    player.ClaimRewards({{"GO", 0},
                         {"GO", 5},
                         {"go", 9},
                         {"GO", INT_MAX},
                         {"GO", 1},
                         {"GE", 2},
                         {"SP", 3},
                         {"star", 4}});
    // Adding 0 changes nothing and raises nothing, go in lower case is no currency, and the last
    // GO finds the balance already at INT_MAX. Two events remain from five gold rewards.
    EXPECT_THAT(heard, ElementsAre(5, INT_MAX));
    EXPECT_EQ(player.Currency.Gem(), 2);
    EXPECT_EQ(player.Currency.SkillPoint(), 3);
    EXPECT_EQ(player.Data.KeyActivity.currentWeeklyStar, 4);

    player.IncreaseGoldBattle(10);
    player.DecreaseGoldBattle(15);
    EXPECT_EQ(player.Currency.GoldBattle(), -5);
    // Battle gold may go below zero. Here -5 - 2147483647 would pass INT_MIN, so it stops there.
    player.DecreaseGoldBattle(INT_MAX);
    EXPECT_EQ(player.Currency.GoldBattle(), INT_MIN);
    EXPECT_TRUE(IsSaved());
}

TEST_F(PlayerRewards, ExperienceGivesSeveralLevelsAndKeepsTheRest) {
    LoadTables();
    Hear(GameEventPublisher::OnLevelUpE);
    player.ClaimRewards({{"EXP", 1}, {"EXP", ExpOf(1) + ExpOf(2) + ExpOf(3)}});
    // A claim raises one event with the level reached, even when no level was gained: first 1,
    // then 4 for three levels at once.
    EXPECT_THAT(heard, ElementsAre(1, 4));
    EXPECT_EQ(player.Statistic.Exp, 1);

    player.ClaimReward({"EXP", INT_MAX});
    EXPECT_GT(player.Statistic.Level, 100);
    EXPECT_LT(log.size(), 500);
    EXPECT_TRUE(IsSaved());
}

/// Each level gained is announced on its own: a post to the level board, and in the main menu
/// a sound. The rest of the experience stays, and the quest for level 25 counts once.
TEST_F(PlayerRewards, EachLevelGainedIsAnnouncedAndLevel25CountsOnce) {
    std::vector<std::string> played;
    // The old runtime is destroyed before the new one is built; assigning alone would have both
    // alive for a moment. The fixture's listener was created under the old one, so this test does
    // not use it.
    runtime.reset();
    engine::RuntimeOptions options{.seed = 1};
    options.log.listener = [this](engine::LogLevel, std::string_view text) {
        log.emplace_back(text);
    };
    options.audio.listener = [&](std::string_view clip) { played.emplace_back(clip); };
    runtime = std::make_unique<engine::Runtime>(std::move(options));
    for (const auto name : {SceneName::Main_Menu, SceneName::Battle}) {
        engine::RegisterScene({.name = std::string(name), .build = [] {
                                   engine::CreateObject("Sound").Add<AudioManager>();
                                   engine::SceneObject& services = engine::CreateObject("Services");
                                   services.Add<GameConfigManager>();
                                   // Reading the achievements creates their progress entries.
                                   // Without them the level would not be counted, and progress.at
                                   // further down would throw.
                                   services.Add<QuestManager>().GetAchievements();
                                   // A scratch board refuses each post with a log line, which lets
                                   // the test count posts without sending scores.
                                   services.Add<LeaderboardManager>().scratch = true;
                               }});
    }
    bool subscribed = false;
    const auto gainLevelsIn = [&](std::string_view scene, int from, int levels) {
        engine::LoadScene(scene);
        Frames(2);
        // The subscription is made on the first call alone; a second one would record every
        // level-up twice.
        if (!std::exchange(subscribed, true)) {
            // The sound service outlives the scene.
            GameEventPublisher::OnLevelUpE.Add(&*AudioManager::instance,
                                               [&](int level) { heard.push_back(level); });
        }
        // Sounds and log lines from loading the scene are dropped, so the counts below cover the
        // claim alone.
        played.clear();
        log.clear();
        player.Statistic.Level = from;
        player.Statistic.Exp = 0;
        // One point more than the levels cost: from 24 by two levels this is the cost of 24, the
        // cost of 25 and 1, which must end at level 26 with 1 left.
        int exp = 1;
        for (int level = from; level < from + levels; ++level) exp += ExpOf(level);
        player.ClaimReward({"EXP", exp});
        Frames(2);
        EXPECT_EQ(player.Statistic.Level, from + levels);
        EXPECT_EQ(player.Statistic.Exp, 1);
        EXPECT_EQ(std::ranges::count(log,
                                     "Failed to update player level: A scratch player's "
                                     "scores are not posted"),
                  levels);
        return std::ranges::count(played, GameSFX::LEVEL_UP);
    };
    const auto level25Quests = [&] {
        const auto& progress = player.Data.KeyActivity.achievementQuestProgress;
        int count = 0;
        for (const auto& row : GameConfigManager::ConfigQuest().Records()) {
            if (row.questActionId == "LEVEL_UP_25") count += progress.at(row.id);
        }
        return count;
    };

    EXPECT_EQ(gainLevelsIn(SceneName::Main_Menu, 1, 3), 3);
    // Going from 24 to 26 passes 25 without stopping there and must still count the quest. The
    // next call starts at 25 and must not count it again.
    EXPECT_EQ(gainLevelsIn(SceneName::Battle, 24, 2), 0);
    EXPECT_EQ(level25Quests(), 1);
    EXPECT_EQ(gainLevelsIn(SceneName::Battle, 25, 1), 0);
    EXPECT_EQ(level25Quests(), 1);
    EXPECT_THAT(heard, ElementsAre(4, 26, 26));
}

TEST_F(PlayerRewards, ShardsGoToAKnownTurretOnly) {
    LoadTables();
    player.ClaimReward({"shard_toaster", 3});
    EXPECT_TRUE(Logged("ClaimReward: toaster not found in turrets list"));
    EXPECT_FALSE(IsSaved());

    // 3 - 4 would be -1, so the second reward is refused and 3 shards stay. Shards alone do not
    // give the player an instance of the turret.
    player.ClaimRewards({{"shard_laser_turret", 3}, {"shard_laser_turret", -4}});
    EXPECT_TRUE(Logged("SET SHARDS HERO < 0, -1"));
    EXPECT_EQ(player.Inventory.GetHeroData("Laser_Turret").shards, 3);
    EXPECT_EQ(player.Inventory.GetItemInstance("Laser_Turret"), nullptr);
    player.ClaimReward({"shard_laser_turret", INT_MAX});
    EXPECT_EQ(player.Inventory.GetHeroData("laser_turret").shards, INT_MAX);
    EXPECT_TRUE(IsSaved());
    EXPECT_EQ(player.Inventory.GetHeroData("toaster").level, 1);
    EXPECT_EQ(player.Inventory.GetItemData("toaster").level, 1);
}

TEST_F(PlayerRewards, TheLastWaveOpensTheNextChapter) {
    LoadTables();
    const int waves = static_cast<int>(GameConfigManager::ConfigChapterWave().GetConfigs(1).size());
    for (int wave = 1; wave < waves; ++wave) EXPECT_FALSE(player.IncreaseWave());
    player.Statistic.LongestWave = waves;
    EXPECT_TRUE(player.IncreaseWave());
    // Apart from the chapter, the statistics equal those of a new player, so the current and the
    // longest wave have both started over.
    EXPECT_TRUE(player.Statistic == PlayerStatistics{.LevelMap = 2});
    EXPECT_TRUE(IsSaved());
}

}  // namespace
}  // namespace game
