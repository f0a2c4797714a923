#include <climits>

#include "engine/scene/world.h"
#include "engine/storage/storage.h"
#include "foundation/events/game_event_publisher.h"
#include "game_data/config/config_account_level.h"
#include "game_data/config/config_chapter_wave.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/player/player_json.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class PlayerRewards : public test::EngineTest {
protected:
    PlayerRewards() { player = ClientDataPlayer(); }

    void LoadTables() { listener.Add<GameConfigManager>(); }
    void Hear(engine::Event<int>& event) {
        event.Add(&listener, [this](int value) { heard.push_back(value); });
    }
    bool IsSaved() const {
        const auto text = engine::Saves().Get("PlayerData");
        return text && PlayerFromJson(*text) == player;
    }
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
    EXPECT_THAT(heard, ElementsAre(5, INT_MAX));
    EXPECT_EQ(player.Currency.Gem(), 2);
    EXPECT_EQ(player.Currency.SkillPoint(), 3);
    EXPECT_EQ(player.Data.KeyActivity.currentWeeklyStar, 4);

    player.IncreaseGoldBattle(10);
    player.DecreaseGoldBattle(15);
    EXPECT_EQ(player.Currency.GoldBattle(), -5);
    player.DecreaseGoldBattle(INT_MAX);
    EXPECT_EQ(player.Currency.GoldBattle(), INT_MIN);
    EXPECT_TRUE(IsSaved());
}

TEST_F(PlayerRewards, ExperienceGivesSeveralLevelsAndKeepsTheRest) {
    LoadTables();
    Hear(GameEventPublisher::OnLevelUpE);
    player.ClaimRewards({{"EXP", 1}, {"EXP", ExpOf(1) + ExpOf(2) + ExpOf(3)}});
    EXPECT_THAT(heard, ElementsAre(1, 4));
    EXPECT_EQ(player.Statistic.Exp, 1);

    player.ClaimReward({"EXP", INT_MAX});
    EXPECT_GT(player.Statistic.Level, 100);
    EXPECT_LT(log.size(), 500);
    EXPECT_TRUE(IsSaved());
}

TEST_F(PlayerRewards, ShardsGoToAKnownTurretOnly) {
    LoadTables();
    player.ClaimReward({"shard_toaster", 3});
    EXPECT_TRUE(Logged("ClaimReward: toaster not found in turrets list"));
    EXPECT_FALSE(IsSaved());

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
    EXPECT_TRUE(player.Statistic == PlayerStatistics{.LevelMap = 2});
    EXPECT_TRUE(IsSaved());
}

}  // namespace
}  // namespace game
