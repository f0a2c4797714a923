/*
 * Plays battles frame by frame through the battle manager and checks its phases, saves, rewards
 * and wave endings. A test may first swap the wave table with SetWaves; Open then loads a scene
 * that holds a FakePorts, and ChangeState and Reaches drive and await the phases. What the manager
 * tells the board, the wave bar and the end popup collects in the fields of that FakePorts, while
 * SavedPlayer shows what reached storage. The tests of RollWave and DefeatRewards at the end call
 * those functions directly and run no wave.
 */
#include "battle/battle_test.h"
#include "battle/flow/battle_ports.h"
#include "battle/flow/battle_rules.h"
#include "engine/storage/storage.h"
#include "foundation/events/game_event_publisher.h"
#include "game_data/config/config_chapter.h"
#include "game_data/config/config_chapter_wave.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/player/player_json.h"

namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;
using State = GameBattleManager::BattleState;
using Rewards = std::vector<CustomItemReward>;

ClientDataPlayer& Player() {
    return GameDataManager::PlayerMe();
}

// Parses the stored JSON and not the live player, so a change that was made in memory but never
// saved does not show up here.
ClientDataPlayer SavedPlayer() {
    return PlayerFromJson(Saves().Get("PlayerData").value());
}

/// Stands in for the board and the screens, and notes what they are told.
struct FakePorts : Component, BattleBoard, WaveBar, EndPopup {
    void OnCreate() override {
        Supplier<BattleBoard>::Register(*this);
        Supplier<WaveBar>::Register(*this);
        Supplier<EndPopup>::Register(*this);
    }

    void SetupGame() override {
        // Acts as a board that brings back a saved chapter during setup. The exchange zeroes the
        // field, so later setups leave the player's level alone.
        if (restoredChapter) Player().Statistic.LevelMap = std::exchange(restoredChapter, 0);
        // Read after the level may have changed, so it records the chapter that the manager goes
        // by once the board is restored.
        trayWave = GameBattleManager::Instance()->CurrentWaveConfig();
    }
    void SaveData() override {
        // One pipe gives the saved battle some content, which the tests look for through
        // IsNullOrEmpty.
        Player().Data.KeyBattle.lastbattleData.pipeSetupData = {{.type = "Straight"}};
        Player().SaveData();
    }
    void ClearDataSaveBattle() override {}
    void ToggleEndAmmoUI(bool) override {}
    void OnStartBattle() override {}
    bool CheckAvailablePath() override { return true; }
    void SetValue(int wave) override { waveBar.push_back(wave); }
    void ShowPopup(bool victory, int wave, int waves, const Rewards& shown,
                   std::function<void()> onClaimed) override {
        popups.push_back(fmt::format("{} {}/{}", victory ? "won" : "lost", wave, waves));
        rewards = shown;
        // Kept and not called, so that a test decides when the player claims and can compare the
        // currency before and after.
        claim = onClaimed;
    }

    int restoredChapter = 0;
    const ConfigChapterWaveRecord* trayWave = nullptr;
    std::vector<int> waveBar;
    std::vector<std::string> popups;
    Rewards rewards;
    std::function<void()> claim;
};

class BattleFlowTest : public test::BattleTest {
protected:
    // The ports join while the scene is being built, because SetupGame consumes restoredChapter as
    // soon as the battle starts. Zero means that nothing is restored.
    void Open(int restoredChapter = 0) {
        OpenBattle([this, restoredChapter] {
            ports = CreateObject("Ports").Add<FakePorts>();
            ports->restoredChapter = restoredChapter;
        });
    }

    /// Replaces the wave table by one chapter, each of whose waves grants 10 gold.
    static void SetWaves(const std::vector<std::string>& spawnLists) {
        std::string table = "idx\tchapter\twave\tenemies\tgoldStart\thard_pipe\n";
        for (size_t i = 0; i < spawnLists.size(); ++i) {
            // Row i + 1 serves as both idx and wave, so the second list becomes row 2, chapter 1,
            // wave 2. The last column stays empty.
            table += fmt::format("{0}\t1\t{0}\t{1}\t10\t\n", i + 1, spawnLists[i]);
        }
        GameConfigManager::ConfigChapterWave().Clear();
        GameConfigManager::ConfigChapterWave().LoadFromTextAsset("waves", table);
    }

    // Doubled braces are fmt's escape for single ones. Group("zombie_rat", 4) gives a list of one
    // object with num 4, interval 0.5 and randomrate 0.
    static std::string Group(std::string_view unit, int count, int randomRate = 0) {
        return fmt::format(R"([{{"unit":"{}","level":1,"num":{},"interval":0.5,"randomrate":{}}}])",
                           unit, count, randomRate);
    }

    static void KillZombies() {
        // Walks a copy, since a death may change the active list during the loop.
        for (const Ref<Unit>& zombie : UnitList(SpawnManager::GetActiveCreepList())) {
            if (zombie->IsLive()) zombie->OnTakeDamage({}, zombie->GetHP() * 1000, false);
        }
    }

    // Gives true at once, without running a frame, when the battle is in that state already.
    bool Reaches(State state, float seconds) {
        return RunUntil([state] { return GameBattleManager::IsIn(state); }, seconds);
    }

    Ref<FakePorts> ports;
};

TEST_F(BattleFlowTest, TurretsWinTheFirstChapterAndEachWavePaysAndSaves) {
    // Set and saved, so the skill holds whether the new scene reads the live player or the stored
    // one.
    Player().Data.KeySkillTree.totalSkillPoints["income"] = 7;
    Player().SaveData();
    Open();
    std::vector<bool> endings;
    GameEventPublisher::OnEndBattleE.Add(ports.Get(), [&](bool won) { endings.push_back(won); });

    // The income of 7 comes with each wave but the first. Starting at -7 cancels it there: wave 1
    // expects -7 + goldStart + 7 = goldStart, and wave 2 adds its own goldStart + 7.
    int gold = -7;
    for (int wave = 1; wave <= 5; ++wave) {
        ASSERT_TRUE(Reaches(State::Setup, 1));
        Frames();
        gold += Battle().CurrentWaveConfig()->goldStart + 7;
        const ClientDataPlayer saved = SavedPlayer();
        EXPECT_EQ(saved.Currency.GoldBattle(), gold);
        EXPECT_EQ(saved.Statistic.Wave, wave);
        EXPECT_EQ(saved.Statistic.LongestWave, wave);
        EXPECT_FALSE(saved.Data.KeyBattle.lastbattleData.IsNullOrEmpty());

        // The pads are free again in each setup, so five turrets fit per wave. A sixth finds no
        // place, and SpawnTurret returns an empty ref.
        for (int pad = 0; pad < 5; ++pad) AddTurret("gatling_turret", 2, 10000);
        EXPECT_FALSE(Battle().SpawnTurret("gatling_turret", 1, 1));
        Battle().ChangeState(State::Battle);
        ASSERT_TRUE(Reaches(State::EndWave, 120));
        EXPECT_EQ(Battle().totalKillCreeps, Battle().totalSpawnCreeps);
    }
    // Outlasts the delayed end of a wave, to show that no further setup follows the last one.
    Run(3);

    EXPECT_TRUE(GameBattleManager::IsIn(State::EndWave));
    EXPECT_EQ(Battle().baseHP, 10);
    EXPECT_THAT(endings, ElementsAre(true));
    // The bar is told the number of the next wave, so five wins give 2 to 6, one past the last
    // wave.
    EXPECT_THAT(ports->waveBar, ElementsAre(2, 3, 4, 5, 6));
    EXPECT_EQ(SavedPlayer().Statistic.LevelMap, 2);
    EXPECT_EQ(SavedPlayer().Statistic.Wave, 1);
    EXPECT_TRUE(SavedPlayer().Data.KeyBattle.lastbattleData.IsNullOrEmpty());
}

TEST_F(BattleFlowTest, TheLastZombieTakesTheLastHitPointAndTheDefeatPaysOnce) {
    // The base starts with 10 hit points and each rat that arrives takes one. Four rats leave 6,
    // and the six of wave 2 bring it to 0 with the very last zombie, so the end of the wave and
    // the defeat fall together. The defeat must win: the bar stays at 2 and wave 3 is not reached.
    SetWaves({Group("zombie_rat", 4), Group("zombie_rat", 6), Group("zombie_rat", 1)});
    Open();
    Battle().ChangeState(State::Battle);
    ASSERT_TRUE(Reaches(State::Setup, 60));
    EXPECT_EQ(Battle().baseHP, 6);
    Battle().ChangeState(State::Battle);
    ASSERT_TRUE(Reaches(State::OnGameOver, 60));
    input.Push(KeyEvent{KeyEvent::Kind::Down, Key::Digit2});
    Run(3);

    EXPECT_TRUE(GameBattleManager::IsIn(State::OnGameOver));
    EXPECT_THAT(ports->popups, ElementsAre("lost 2/3"));
    EXPECT_THAT(ports->waveBar, ElementsAre(2));
    EXPECT_TRUE(SpawnManager::GetActiveCreepList().empty());
    EXPECT_TRUE(SavedPlayer().Data.KeyBattle.lastbattleData.IsNullOrEmpty());
    // Read after the popup but before the claim, so the 20 gems are what the claim itself adds.
    const int gems = SavedPlayer().Currency.Gem();
    ports->claim();
    EXPECT_EQ(SavedPlayer().Currency.Gem(), gems + 20);
}

TEST_F(BattleFlowTest, AWaveWaitsForSummonsAndEndsThreeSecondsAfterTheLastDeath) {
    SetWaves({Group("zombie_walker", 1), ""});
    Open();
    Battle().ChangeState(State::Battle);
    Run(1.2f);
    KillZombies();
    // Summoned before another frame runs, so the wave finds a living zombie again. Waiting 4
    // seconds, longer than the 3 second delay, shows that the summon holds the end back.
    Battle().SpawnCreepSummons("zombie_walker", 1, {}, {}, true);
    EXPECT_FALSE(Reaches(State::EndWave, 4));
    KillZombies();
    EXPECT_FALSE(Reaches(State::EndWave, 2.9f));
    EXPECT_TRUE(Reaches(State::EndWave, 0.2f));
}

TEST_F(BattleFlowTest, AWaveEndsWhenItHasNoZombiesOrNoneCanBeSpawned) {
    // Three ways to have nobody to fight: no group, a group of zero, and a unit without a prefab.
    // The fourth wave is there so that the third has a setup to lead to.
    SetWaves({"", Group("zombie_rat", 0), Group("zombie_nobody", 2), ""});
    Open();
    for (int wave = 1; wave <= 3; ++wave) {
        Battle().ChangeState(State::Battle);
        ASSERT_TRUE(Reaches(State::Setup, 4)) << wave;
    }
    EXPECT_EQ(Player().Statistic.Wave, 4);
    // One failure for each of the two zombies that wave 3 asks for in vain.
    EXPECT_EQ(TakeFailures(), 2);
    EXPECT_TRUE(Logged("Fatal Error! Missing prefab zombie_nobody"));
}

TEST_F(BattleFlowTest, TheDelayedEndRunsOnceAndNeverAfterADefeat) {
    SetWaves({"", "", ""});
    Open();
    Battle().ChangeState(State::Battle);
    for (int extra = 0; extra < 2; ++extra) {
        // Raises the death event by hand while the end of the empty wave is already pending. If
        // each event started an end of its own, the bar would be told more than one wave.
        GameEventPublisher::OnUnitDestroy(*AddZombie());
    }
    Run(3);
    EXPECT_THAT(ports->waveBar, ElementsAre(2));

    Battle().ChangeState(State::Battle);
    // Stops inside the 3 second delay, so the defeat comes while the end of the wave is still
    // pending.
    Run(0.5f);
    Battle().ChangeState(State::OnGameOver);
    Run(3);
    EXPECT_TRUE(GameBattleManager::IsIn(State::OnGameOver));
    EXPECT_EQ(Player().Statistic.Wave, 2);
}

TEST_F(BattleFlowTest, ARestoredBoardsChapterIsTheOnePlayedAndPaid) {
    Open(2);
    EXPECT_EQ(ports->trayWave->chapter, 2);
    Battle().ChangeState(State::OnGameOver);
    const auto& second = *GameConfigManager::ConfigChapter().GetChapterRecord(2);
    // The popup may list further rewards, so just the presence of those for chapter 2, wave 1, is
    // checked.
    EXPECT_THAT(ports->rewards, testing::IsSupersetOf(DefeatRewards(second, 1, 10, 0.2f)));
}

TEST_F(BattleFlowTest, AMissingChapterOrAStagingBenchHoldsTheState) {
    Player().Statistic.LevelMap = 999;
    Player().SaveData();
    Open();
    EXPECT_TRUE(GameBattleManager::IsIn(State::Start));
    EXPECT_TRUE(Logged("ConfigChapter not found! Chapter: 999"));

    // While a staging bench is registered, even a direct ChangeState leaves the state as it was.
    struct Bench : Component, StagingBench {};
    Supplier<StagingBench>::Register(CreateObject("Bench").Add<Bench>());
    Battle().ChangeState(State::OnGameOver);
    EXPECT_TRUE(GameBattleManager::IsIn(State::Start));
}

TEST_F(BattleFlowTest, TheRandomExtraIsBoundedAndDoesNotAddUpOverAttempts) {
    SetWaves({Group("zombie_rat", 3, 5), Group("zombie_rat", 2147483647, 5)});
    const ConfigChapterWave& waves = GameConfigManager::ConfigChapterWave();
    std::set<int> counts;
    // Rolls the same record again and again. If the extra were added to the record itself, the
    // counts would climb past 7; as it is, 3 plus an extra of 0 to 4 gives 3 to 7. A hundred rolls
    // make it very unlikely that one of the five values is missed.
    for (int i = 0; i < 100; ++i) counts.insert(RollWave(*waves.GetConfig(1, 1)).at(0).num);
    EXPECT_THAT(counts, ElementsAre(3, 4, 5, 6, 7));
    // Adding an extra to the largest int would overflow; the count is capped at 1000 instead.
    EXPECT_EQ(RollWave(*waves.GetConfig(1, 2)).at(0).num, 1000);
}

TEST(DefeatRewardsTest, FollowTheWaveReached) {
    ConfigChapterRecord chapter;
    EXPECT_EQ(DefeatRewards(chapter, 3, 10, 0.2f), Rewards{});
    chapter.ListRewards = {{"EXP", 100}, {"GO", 50}, {"SP", 1}, {"GE", 5}, {"shard_x", 9}};
    // Wave 3 of 10 at a rate of 0.2 leaves 100 * 3 / 10 * 0.2 = 6 EXP. GO is dropped from the
    // list.
    EXPECT_EQ(DefeatRewards(chapter, 3, 10, 0.2f),
              (Rewards{{"EXP", 6}, {"SP", 3}, {"GE", 30}, {"shard_x", 3}}));
    // A chapter of zero waves pays 0 EXP and must not divide by zero. The front entry is EXP.
    EXPECT_EQ(DefeatRewards(chapter, 3, 0, 0.2f).front().quantity, 0);
}

}  // namespace
