/*
 * Checks what the player is paid and shown when a battle ends or a new kind of zombie appears. The
 * fixtures load a scene with the services, and with the panels where a test needs them, and the
 * popup tests then drive the live instances. Tests move time on with Run and Frames, so they can
 * look at chosen moments of an animation. Comparing the live player's data at those moments shows
 * at which step a reward is paid.
 */
#include "content/scenes/battle_endings.h"

#include <cmath>

#include "content/scenes/battle_panels.h"
#include "content/services.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "game_data/config/config_chapter.h"
#include "game_data/config/config_enemy.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/client_data_player.h"
#include "game_data/player/game_data_manager.h"
#include "screens/battle/ui_chest_reward_popup.h"
#include "screens/battle/ui_end_game.h"
#include "screens/battle/ui_new_zombie.h"
#include "screens/battle/ui_reward.h"
#include "screens/battle/ui_vertical_wave_progress.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace testing;

// One case for EndGamePercent: three inputs, and in percent the result expected from them.
struct Share {
    bool victory;
    int wave;
    int waveCount;
    int percent;
};

TEST(EndGamePercentTest, RoundsHalvesToEvenAndKeeps100ForAVictory) {
    // 1 of 8 is 12.5 and goes to 12, while 3 of 8 is 37.5 and goes to 38, each to the even
    // neighbour. 199 of 200 is 99.5: 100 when won, but held at 99 when lost, as is a lost 8 of 8.
    // A wave count of 0 or -1 gives 0, even for a victory.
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
        // These tests call the reward functions directly, so the scene holds the services and no
        // panels.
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
    // The 10 + 250 points pay 100 for level 1 and 120 for level 2, which leaves 40 at level 3. The
    // gems are the fixed 5, 25 + 30 for the levels and the 7 passed in, 67 together, on top of the
    // 1 already held.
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
        // The chapter's own rewards must come first and unchanged, so an extra can only be the
        // last entry, which back() reads below.
        EXPECT_TRUE(std::equal(listed.begin(), listed.end(), rewards.begin()));
        // Without a chapter only the random extra can remain. This call may use up random numbers,
        // but the next round seeds the generator again.
        EXPECT_LE(VictoryRewards(nullptr).size(), 1u);
        if (rewards.size() == listed.size()) continue;
        ++extras;
        EXPECT_THAT(rewards.back().itemId, StartsWith("shard_"));
        EXPECT_THAT(rewards.back().quantity, AnyOf(5, 10, 15, 20));
    }
    // The extra is a matter of chance, so the test bounds how often it comes and does not fix a
    // count: 6 to 34 times in 40 seeds.
    EXPECT_THAT(extras, AllOf(Gt(5), Lt(35)));
}

struct EndingPopupsTest : test::EngineTest {
    EndingPopupsTest() {
        engine::RegisterScene({"endings", [] {
                                   AddServices(Player::Scratch);
                                   AddBattleEndings();
                               }});
        engine::LoadScene("endings");
        Frames();
    }

    static UIChestRewardPopup& Popup() { return *UIChestRewardPopup::Instance(); }
    static ClientDataPlayer& Live() { return GameDataManager::PlayerMe(); }
    // Being active is not enough: a button at scale 0 is active but cannot be seen, so the scale
    // must be above zero too.
    static bool ClaimShown() {
        const engine::SceneObject& claim = Popup().claimButton->Object();
        return claim.IsActive() && claim.LocalScale().x > 0;
    }
    static std::vector<std::string> Amounts() {
        std::vector<std::string> amounts;
        for (const engine::Ref<engine::SceneObject>& item : Popup().rewardsContainer->Children()) {
            amounts.push_back(item->Get<UICommonComp>()->listText.at(0)->Text());
        }
        return amounts;
    }
};

TEST_F(EndingPopupsTest, PaysAsItOpensDropsAChestThatComesMeanwhileAndWaitsOutAPause) {
    const std::vector<CustomItemReward> chest{{"GE", 30}, {"shard_gatling_turret", 1}};
    int claimed = 0;
    Popup().ShowChestRewards(&chest, 1, 5, [&] { ++claimed; });
    // Gems, shard and claimed mark are in place when the call returns, before any time has run.
    // The animation and the claim only present what has already been paid.
    EXPECT_EQ(Live().Currency.Gem(), 30);
    EXPECT_EQ(Live().Inventory.GetHeroData("gatling_turret").shards, 1);
    EXPECT_TRUE(Live().Data.KeyActivity.CheckClaimedWave(1, 5));

    const std::vector<CustomItemReward> late{{"GE", 100}};
    // Adding 10 tells the callbacks apart: the final count of 1 shows that this one never ran.
    Popup().ShowChestRewards(&late, 1, 10, [&] { claimed += 10; });
    EXPECT_EQ(Live().Currency.Gem(), 30) << "The second chest is dropped whole";
    EXPECT_FALSE(Live().Data.KeyActivity.CheckClaimedWave(1, 10));

    engine::Time::SetScale(0);
    Run(5);
    EXPECT_FALSE(ClaimShown()) << "The opening runs on game time";
    engine::Time::SetScale(1);
    // 3 s, and 0.2 s for each reward.
    Run(3.2f);
    // Two rewards make the opening 3 + 2 × 0.2 = 3.4 s long, so the button is still hidden at 3.2
    // s and there at 3.5 s.
    EXPECT_FALSE(ClaimShown());
    Run(0.3f);
    ASSERT_TRUE(ClaimShown());
    EXPECT_EQ(Popup().rewardTitle->Text(), "Wave <color=green>5 <color=white>Reached");
    EXPECT_THAT(Amounts(), ElementsAre("30", "")) << "A single item shows no number";

    Popup().claimButton->OnClick();
    EXPECT_FALSE(ClaimShown());
    EXPECT_EQ(claimed, 0);
    // The press hides the button at once, but the callback follows within 0.15 s. The popup then
    // no longer counts as animating, though its content stays active until the closing ends.
    Run(0.15f);
    EXPECT_EQ(claimed, 1);
    EXPECT_FALSE(Popup().IsAnimating());
    EXPECT_TRUE(Popup().uiContent->IsActive()) << "It is still closing";
    Run(0.3f);
    EXPECT_FALSE(Popup().uiContent->IsActive());
    EXPECT_EQ(Live().Currency.Gem(), 30) << "The claim pays nothing more";
}

TEST_F(EndingPopupsTest, AnOpeningWithoutRewardsStillEndsInTheClaim) {
    int claimed = 0;
    Popup().ShowChestRewards(nullptr, 2, 3, [&] { ++claimed; });
    // A null list still marks the wave as claimed. With no reward to add its 0.2 s, the opening
    // takes 3 s, so the 3.1 s below are enough.
    EXPECT_TRUE(Live().Data.KeyActivity.CheckClaimedWave(2, 3));
    Run(3.1f);
    ASSERT_TRUE(ClaimShown());
    EXPECT_THAT(Amounts(), IsEmpty());
    Popup().claimButton->OnClick();
    Run(0.15f);
    EXPECT_EQ(claimed, 1);
}

TEST_F(EndingPopupsTest, TheEndListsOnlyRewardsAboveZeroAndItsClaimRunsOnce) {
    // The end popup moves to this scene when it has closed, so the name must be registered before
    // the claim.
    engine::RegisterScene({"scene_main_menu", [] { AddServices(Player::Scratch); }});
    UIEndGame& end = *UIEndGame::Instance();
    int claims = 0;
    end.ShowPopup(false, 3, 8, {{"GE", 0}, {"SP", 3}, {"EXP", -2}, {"GE", 30}}, [&] { ++claims; });
    Run(4);
    std::vector<std::string> listed;
    for (const engine::Ref<engine::SceneObject>& item : end.rewardContainer->Children()) {
        if (item->IsActive()) listed.push_back(item->Get<UICommonComp>()->listText.at(0)->Text());
    }
    EXPECT_THAT(listed, ElementsAre("3", "30"));
    // The text rounds 3 of 8, or 37.5, to the even 38, while the bar keeps the exact 0.375.
    EXPECT_EQ(end.waveProgressPercentage->Text(), "38%");
    EXPECT_FLOAT_EQ(end.waveProgress->fillAmount, 3.0f / 8);

    // Frames run between the presses, so the later ones arrive while the popup is closing; they
    // must not run the claim again.
    for (int press = 0; press < 3; ++press) {
        end.claimButton->OnClick();
        Frames(3);
    }
    EXPECT_EQ(claims, 1);
    Run(1);
    EXPECT_EQ(engine::ActiveSceneName(), "scene_main_menu")
        << "The popup leaves when it has closed";
}

TEST_F(EndingPopupsTest, AFlyingItemArcsShrinksTurnsFadesAndIsGoneAfterASecond) {
    engine::SceneObject& coin = engine::CreateObject("Coin", {100, 200, 0});
    // A Ref can be asked whether its object still exists. The plain reference coin would dangle
    // once the flight has destroyed the object.
    const engine::Ref<engine::SceneObject> flying = coin;
    Popup().FlyToTarget(coin, {500, 200, 0});
    Run(0.5f);
    // Halfway in time is 7/8 of the way: 1 - (1 - 0.5)^3.
    ASSERT_TRUE(flying);
    EXPECT_NEAR(flying->Position().x, 450, 1);
    // This is the middle term of a quadratic curve, 2(1 - t)t, at t = 7/8, with its control point
    // raised by 0.3 of the 400 travelled: 0.21875 × 120 = 26.25 above the line.
    EXPECT_NEAR(flying->Position().y, 200 + 2 * 0.125f * 0.875f * 0.3f * 400, 1)
        << "The arc rises over the straight way";
    EXPECT_NEAR(flying->LocalScale().x, 1 - 0.7f * 0.875f, 0.01f);
    // The fade covers the last 0.3 of the eased way. With 0.125 still to go, alpha is 0.125 / 0.3,
    // about 0.42.
    EXPECT_NEAR(flying->Get<engine::CanvasGroup>()->alpha, 0.125f / 0.3f, 0.02f);
    // Adding 360 before fmod brings a negative angle into range, so -45 and 315 count as the same
    // turn.
    EXPECT_NEAR(std::fmod(engine::EulerAngles(flying->LocalRotation()).z + 360, 360), 315, 1)
        << "Seven eighths of a turn";

    engine::Time::SetScale(0);
    Run(2);
    EXPECT_TRUE(flying) << "It flies on game time";
    engine::Time::SetScale(1);
    // The pause does not count: 0.5 s before it and 0.55 s after it make 1.05 s of game time, just
    // past the flight's one second.
    Run(0.55f);
    EXPECT_FALSE(flying);
}

struct NewZombieNoticeTest : test::EngineTest {
    NewZombieNoticeTest() {
        engine::RegisterScene({"notice", [] {
                                   AddServices(Player::Scratch);
                                   AddNewEnemyNotice();
                               }});
        engine::LoadScene("notice");
        Frames();
    }

    static UINewZombie& Notice() { return *UINewZombie::Instance(); }
    // The kind must be a prefab in the enemy table, because the record found is dereferenced
    // directly.
    static void Meet(std::string_view kind) {
        Notice().NotifyNewZombie(*GameConfigManager::ConfigEnemy().GetConfigRecordByPrefab(kind));
    }
    static int Thumbnails() { return Notice().thumbnailContainer->ChildCount(); }
    static int Banners() { return Notice().bannerContainer->ChildCount(); }
};

TEST_F(NewZombieNoticeTest, KeepsOneBannerAndTheNewestThreeThumbnails) {
    Meet("zombie_walker");
    Meet("zombie_walker");
    EXPECT_EQ(Banners(), 1);
    EXPECT_EQ(Thumbnails(), 1) << "A kind is announced once";
    EXPECT_TRUE(
        GameDataManager::PlayerMe().Data.KeyActivity.notifiedZombies.contains("zombie_walker"));
    const engine::Ref<engine::SceneObject> oldest = Notice().thumbnailContainer->Child(0);

    // After 2 s the first banner is still in its hold and the first thumbnail has 0.5 s left, so
    // the next three kinds meet both on screen.
    Run(2);
    for (const std::string_view kind : {"zombie_rat", "zombie_fat", "zombie_mask"}) Meet(kind);
    EXPECT_FALSE(oldest) << "The fourth takes the oldest's place at once";
    EXPECT_EQ(Thumbnails(), 3);
    EXPECT_EQ(Banners(), 1) << "The banner starts its hold again";
    EXPECT_EQ(Notice().bannerContainer->Child(0).Get<engine::CanvasGroup>()->alpha, 1);

    // The first banner would have gone after 0.5 s in, 3 s held and 0.5 s out.
    Run(2.4f);
    // Now 4.4 s have passed, more than the 4 s of a banner that was not restarted. The three
    // thumbnails are 2.4 s old, just short of their 2.5 s.
    EXPECT_EQ(Banners(), 1);
    EXPECT_EQ(Thumbnails(), 3);
    // That makes 3.6 s since the last meeting, past the renewed 3 s hold and the 0.5 s fade-out.
    Run(1.2f);
    EXPECT_EQ(Banners(), 0);
    EXPECT_EQ(Thumbnails(), 0) << "Each leaves 2.5 s after it came";
}

}  // namespace
}  // namespace game
