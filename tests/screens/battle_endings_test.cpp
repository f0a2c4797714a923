#include "content/services.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "game_data/config/config_chapter.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/client_data_player.h"
#include "screens/battle/ui_end_game.h"
#include "screens/battle/ui_reward.h"
#include "screens/battle/ui_vertical_wave_progress.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace testing;

struct Share {
    bool victory;
    int wave;
    int waveCount;
    int percent;
};

TEST(EndGamePercentTest, RoundsHalvesToEvenAndKeeps100ForAVictory) {
    for (const Share& share :
         {Share{false, 1, 8, 12}, Share{false, 3, 8, 38}, Share{false, 7, 8, 88},
          Share{true, 199, 200, 100}, Share{false, 199, 200, 99}, Share{false, 8, 8, 99},
          Share{true, 8, 8, 100}, Share{false, 0, 8, 0}, Share{true, 3, 0, 0},
          Share{false, 3, -1, 0}}) {
        EXPECT_EQ(EndGamePercent(share.victory, share.wave, share.waveCount), share.percent)
            << share.wave << " of " << share.waveCount << (share.victory ? ", won" : ", lost");
    }
}

struct BattleEndingsTest : test::EngineTest {
    BattleEndingsTest() {
        engine::RegisterScene({"tables", [] { AddServices(Player::Scratch); }});
        engine::LoadScene("tables");
    }
};

TEST_F(BattleEndingsTest, TheLevelUpPanelPassesEveryLevelThatTheExperienceReaches) {
    ClientDataPlayer player;
    player.Statistic.Exp = 10;
    player.Currency.SetGem(1);
    // Levels 1 and 2 take 100 and 120, and pay 25 and 30 gems.
    EXPECT_THAT(CreditLevelUp(player, 250, 7),
                ElementsAre(CustomItemReward{"GE", 5 + 25 + 30 + 7}, CustomItemReward{"Exp", 250}));
    EXPECT_EQ(player.Statistic.Level, 3);
    EXPECT_EQ(player.Statistic.Exp, 40);
    EXPECT_EQ(player.Currency.Gem(), 1 + 67);

    CreditLevelUp(player, 0, 0);
    EXPECT_EQ(player.Statistic.Level, 3);
    EXPECT_EQ(player.Currency.Gem(), 68 + 5) << "The bonus comes without a level too";
}

TEST_F(BattleEndingsTest, AVictoryPaysTheChapterAndSometimesAFewShards) {
    const ConfigChapterRecord* chapter = GameConfigManager::ConfigChapter().GetChapterRecord(1);
    const std::vector<CustomItemReward>& listed = chapter->ListRewards.value();
    int extras = 0;
    for (int seed = 0; seed < 40; ++seed) {
        engine::SeedRandom(seed);
        const std::vector<CustomItemReward> rewards = VictoryRewards(chapter);
        ASSERT_THAT(rewards.size(), AnyOf(listed.size(), listed.size() + 1));
        EXPECT_TRUE(std::equal(listed.begin(), listed.end(), rewards.begin()));
        EXPECT_LE(VictoryRewards(nullptr).size(), 1u);
        if (rewards.size() == listed.size()) continue;
        ++extras;
        EXPECT_THAT(rewards.back().itemId, StartsWith("shard_"));
        EXPECT_THAT(rewards.back().quantity, AnyOf(5, 10, 15, 20));
    }
    EXPECT_THAT(extras, AllOf(Gt(5), Lt(35)));
}

}  // namespace
}  // namespace game
