/*
 * Lays small pipe boards and follows ammo from the Start piece to the turret ends, from the paths
 * that are found to the amounts that arrive. Most delivery tests call Open, then StartByHand,
 * which silences the clock and makes the ends plain counters, and then Release, which returns once
 * no bubble is running. The end's CountBulletThrough is then the sum of what came in. The clock
 * test uses an endless wave with the real timer instead, and the rate tests need no wave at all.
 */
#include <limits>

#include "battle/flow/game_battle_manager.h"
#include "battle/turrets/unit_turret.h"
#include "end_to_end/board_test.h"
#include "engine/scene/world.h"
#include "game_data/config/config_hero.h"
#include "pipe_board/flow/ammo_rate.h"
#include "pipe_board/pipe_income.h"
#include "pipe_board/pipe_line_manager.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

// Serves as an interval, a conversion price and the base's health, and is far above the largest
// amount delivered here, 8512.
constexpr int Never = 1'000'000;
const std::string Turret = "gatling_turret";
// A piece is given by kind, column and row, then, where needed, by its angle and its level.
const std::vector<Placed> OneStraight = {{"Start", 0, 0}, {"Straight", 1, 0}, {Turret, 2, 0}};

class AmmoFlow : public BoardTest {
protected:
    static PipeLineManager& Manager() { return *PipeLineManager::instance; }
    // The tile must hold a piece, as the slot's pipe is used unchecked.
    static PipeLine& At(int column, int row) { return *Manager().GetSlot(column, row)->pipe; }
    static bool Lit(int column, int row) {
        return At(column, row).icon->color == engine::colors::White;
    }

    // Neither the number of spawned enemies nor damage to the base should end the wave while a
    // test is stepping.
    void StartEndlessWave() {
        StartWave();
        GameBattleManager::Instance()->totalSpawnCreeps = std::numeric_limits<int>::max();
        GameBattleManager::Instance()->baseHP = Never;
    }

    /// Starts a wave in which only `Release` sends bubbles, the turrets hold their fire, and their
    /// ends convert at these terms. By default they never do, so they count all that arrives.
    void StartByHand(int require = Never, int convert = 1) {
        // Set before the wave starts, so the clock has no short interval to run on.
        Manager().intervalGenBullet = Never;
        StartEndlessWave();
        terms.bulletRequire = require;
        terms.bulletConvert = convert;
        for (const auto& end : Manager().PipeEndTurret()) {
            // Every end points to the fixture's own record, so a test can change `terms` in the
            // middle of a wave and all ends follow.
            end->configTurret = &terms;
            // A firing turret would spend the ammo that the tests count.
            end->turretPrefab->SetEnabled(false);
            end->turretPrefab->SetAmmo(0);
        }
    }

    // Sends one bubble that carries `ammo` and waits for every running bubble, including those
    // already on their way.
    void Release(int ammo = 1) {
        Manager().NumBullet = ammo;
        Manager().StartGenBullet();
        ASSERT_TRUE(game->StepUntil([] { return Manager().RunningBubbles().empty(); }, 60));
    }

    ConfigHeroRecord terms;
};

TEST_F(AmmoFlow, OnlyPiecesOnAPathToAnEndAreLit) {
    Open({.pieces = {{"Start", 2, 2},
                     {"Straight", 3, 2},
                     {Turret, 4, 2},
                     {"Straight", 2, 3, 90},
                     {"End_rocket", 1, 2},
                     {"L", 0, 2},
                     {Turret, 0, 3}}});
    EXPECT_TRUE(Lit(2, 2) && Lit(3, 2) && Lit(4, 2));
    EXPECT_FALSE(Lit(2, 3)) << "a dead end";
    EXPECT_FALSE(Lit(1, 2)) << "an end right beside the Start piece";
    EXPECT_FALSE(Lit(0, 2) || Lit(0, 3)) << "behind another end";
    EXPECT_TRUE(Manager().CheckAvailablePath());

    // One turned piece breaks the only path, so even the Start piece goes dark.
    Turn(3, 2);
    EXPECT_FALSE(Lit(2, 2) || Lit(3, 2) || Lit(4, 2));
    EXPECT_FALSE(Manager().CheckAvailablePath());
}

TEST_F(AmmoFlow, APathListsEachOpeningAndMidPointOnTheWay) {
    Open({.pieces = OneStraight});
    PipeLine& straight = At(1, 0);
    const auto paths = Manager().GetAllWaterPaths(*Manager().pipeStart, At(2, 0));
    ASSERT_EQ(paths.size(), 1u);
    std::vector<std::string> points;
    for (const PipeLineManager::PathPipe& point : paths[0]) {
        points.push_back(fmt::format("{} {}", point.pipeLine->KindName(), point.path->name));
    }
    // The Start piece and the end give one opening each, and a piece between them gives entry, mid
    // point and exit: 1 + 3 + 1 = 5 points.
    EXPECT_THAT(points, ElementsAre("Start gate_right", "Straight gate_left", "Straight mid",
                                    "Straight gate_right", "gatling_turret gate_left"));

    engine::Ref<engine::SceneObject> joined;
    EXPECT_EQ(Manager().FindConnectedPipe(*straight.gates[1], joined), &At(2, 0));
    EXPECT_EQ(joined, At(2, 0).gates[3]);
    // No piece meets this opening. `joined` still holds the turret's gate from the call above, so
    // the next check shows that a failed search clears it.
    EXPECT_FALSE(Manager().FindConnectedPipe(*Manager().pipeStart->gates[0], joined));
    EXPECT_FALSE(joined);
}

TEST_F(AmmoFlow, TwoWaysToOneEndShareTheTreeUpToWhereTheyPart) {
    Open({.pieces = {{"Start", 0, 0},
                     {"T", 1, 0, 180},
                     {"L", 2, 0, 90},
                     {"L", 1, 1, 270},
                     {Turret, 2, 1}}});
    ASSERT_EQ(Manager().CountPaths(At(2, 1)), 2);
    const std::shared_ptr<const PathTree> tree = Manager().BuildPathTree();
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->Children(tree->root).size(), 1u);
    const std::vector<PathNode::Id> ofT = tree->GetNodesForPipe(At(1, 0));
    // Two separate lists would hold the entry and the mid point twice. The tree holds them once,
    // and only the exits differ.
    ASSERT_EQ(ofT.size(), 4u) << "its entry, its mid point and both exits";
    EXPECT_TRUE(tree->Node(ofT[1]).isMidPoint);
    EXPECT_EQ(tree->Node(ofT[1]).parent, ofT[0]);
    EXPECT_EQ(tree->Children(ofT[1]), (std::vector{ofT[2], ofT[3]}));
    // Beyond the T nothing is shared again: the turret has a node for each way that reaches it.
    EXPECT_EQ(tree->GetNodesForPipe(At(2, 1)).size(), 2u);

    StartByHand();
    Release();
    EXPECT_EQ(At(2, 1).CountBulletThrough, 2) << "one bubble split in two at the T";
}

TEST_F(AmmoFlow, OpeningsJoinWhenTheyAreLessThanTenUnitsApart) {
    Open({.pieces = OneStraight});
    At(2, 0).Object().MoveBy({0, 9.5f, 0});
    EXPECT_EQ(Manager().CountPaths(At(2, 0)), 1);
    // The moves add up, so the gap is now 10.5 units and the openings no longer join.
    At(2, 0).Object().MoveBy({0, 1, 0});
    EXPECT_EQ(Manager().CountPaths(At(2, 0)), 0);
}

TEST_F(AmmoFlow, ADoublerAddsItsLevelFirstAndDoublesWhatEarlierPiecesAdded) {
    Open({.pieces = {{"Start", 0, 0},
                     {"Straight", 1, 0, 0, 3},
                     {"Straight_X2", 2, 0},
                     {"Straight", 3, 0, 0, 2},
                     {Turret, 4, 0}}});
    StartByHand();
    Release();
    // Level n adds n - 1. The bubble starts at 1, becomes 3 after the level 3 piece, 6 after the
    // doubler and 7 after the level 2 piece.
    EXPECT_EQ(At(4, 0).CountBulletThrough, (1 + 2) * 2 + 1);

    // Init sets the end's count back to zero; otherwise the 7 from before would be added to the
    // next result.
    At(4, 0).Init();
    // Gives the doubler the level 2 record. Adding before doubling yields 9, while doubling first
    // would yield 3 * 2 + 1 + 1 = 8.
    At(2, 0).configPipeCost = At(3, 0).configPipeCost;
    Release();
    EXPECT_EQ(At(4, 0).CountBulletThrough, (1 + 2 + 1) * 2 + 1);
}

TEST_F(AmmoFlow, EveryBranchCarriesTheFullAmount) {
    Open({.pieces = {{"Start", 1, 1},
                     {"Straight", 2, 1, 0, 2},
                     {"Plus", 3, 1, 0, 3},
                     {Turret, 3, 0},
                     {"Straight", 3, 2, 90, 2},
                     {Turret, 3, 3},
                     {"Straight", 1, 2, 90},
                     {Turret, 1, 3}}});
    StartByHand();
    Release();
    EXPECT_EQ(At(3, 0).CountBulletThrough, 4);
    // The bubble is 2 after the straight and 4 after the plus. The branches do not divide it: one
    // end gets all 4, and the other gets 4 + 1 from the level 2 piece on its way.
    EXPECT_EQ(At(3, 3).CountBulletThrough, 5);
    EXPECT_EQ(At(1, 3).CountBulletThrough, 1);
    EXPECT_EQ(At(2, 1).CountBulletThrough, 1) << "one bubble serves both ends behind it";
}

TEST_F(AmmoFlow, AFullBoardDeliversOneBubbleForEachOfItsPaths) {
    PreparedBattle battle{.pieces = {{"Start", 0, 0}, {Turret, 4, 4}}};
    // Tiles are numbered down the columns, so 7 is column 1, row 2. Tiles 0 and 24 are left out
    // because the Start piece and the turret stand there.
    for (int tile = 1; tile < 24; ++tile) battle.pieces.push_back({"Plus", tile / 5, tile % 5});
    Open(battle);
    // The number of ways from corner to opposite corner of a 5 x 5 grid that visit no tile twice.
    constexpr int WaysAcrossFiveByFive = 8512;
    EXPECT_EQ(Manager().CountPaths(At(4, 4)), WaysAcrossFiveByFive);
    StartByHand();
    Release();
    EXPECT_EQ(At(4, 4).CountBulletThrough, WaysAcrossFiveByFive);
}

TEST_F(AmmoFlow, ATurretEndConvertsWholeLotsAndKeepsTheRest) {
    Open({.pieces = OneStraight});
    StartByHand(3, 2);
    // Gives what the end still holds unconverted, then the turret's ammo. Both carry over from one
    // call to the next.
    const auto after = [&](int ammo) {
        Release(ammo);
        return std::vector{At(2, 0).CountBulletThrough, At(2, 0).turretPrefab->Ammo()};
    };
    EXPECT_THAT(after(2), ElementsAre(2, 0));
    EXPECT_THAT(after(2), ElementsAre(1, 2));
    // 1 kept and 9 new make 10: three lots of 3 bring 3 * 2 = 6 ammo on top of the 2, and 1 stays
    // behind.
    EXPECT_THAT(after(9), ElementsAre(1, 8));
    terms.bulletRequire = 0;
    // A price of zero converts nothing: the 5 join the 1 that was kept, and the ammo stays at 8.
    EXPECT_THAT(after(5), ElementsAre(6, 8));
}

TEST_F(AmmoFlow, AnIncomePiecePaysForEveryBubbleOnceItIsFullUntilTheNextWave) {
    Open({.pieces = {{"Start", 0, 0}, {"Straight_Income", 1, 0}, {Turret, 2, 0}}});
    auto& income = dynamic_cast<Pipe_Income&>(At(1, 0));
    income.BulletRequired = 5;
    income.incomeAmount = 3;
    StartByHand();
    const int before = Gold();
    // One bubble of 4 counts as 4 toward the 5 required, so the piece is one short and pays
    // nothing.
    Release(4);
    EXPECT_EQ(Gold(), before);
    Release(1);
    EXPECT_EQ(Gold(), before + 3);
    // The count is not used up by paying, so the sixth unit pays another 3 at once.
    Release(1);
    EXPECT_EQ(Gold(), before + 6);
    EXPECT_TRUE(Played("sfx_collect_coin"));

    SkipWave();
    EXPECT_EQ(income.CountBulletThrough, 0);
}

TEST_F(AmmoFlow, TheClockReleasesAfterHalfASecondThenEverySecondUpToTheCap) {
    Open({.pieces = OneStraight});
    // With no speed a bubble never arrives, so every one released stays in the count. Search::All
    // is meant to reach the inactive ones too.
    for (const auto& bubble : engine::FindAll<BulletFlow>(engine::Search::All)) bubble->speed = 0;
    Manager().CapBullet = 3;
    const auto runningAfter = [&](double seconds) {
        game->Step(seconds);
        return Manager().RunningBubbles().size();
    };
    EXPECT_EQ(runningAfter(2), 0u);
    StartEndlessWave();
    EXPECT_EQ(runningAfter(0.4), 0u);
    EXPECT_EQ(runningAfter(0.2), 1u);
    EXPECT_EQ(runningAfter(0.8), 1u);
    EXPECT_EQ(runningAfter(0.2), 2u);
    // By now 4.6 seconds have passed, with releases due at 0.5, 1.5, 2.5, 3.5 and 4.5; the cap of
    // 3 holds back the last two.
    EXPECT_EQ(runningAfter(3), 3u) << "the growing bubble counts toward the cap";

    SkipWave();
    EXPECT_TRUE(engine::FindAll<BulletFlow>().empty());
}

TEST_F(AmmoFlow, BubblesOutliveAChangeOfTheBoard) {
    Open({.pieces = {{"Start", 0, 0},
                     {"T", 1, 0, 180},
                     {Turret, 2, 0},
                     {"Straight", 1, 1, 90},
                     {Turret, 1, 2}}});
    StartByHand();
    // This bubble sets out while both branches are whole, and no time passes before the piece is
    // destroyed.
    Manager().StartGenBullet();
    engine::DestroyNow(At(1, 1).Object());
    Release();
    // Both the early bubble and the one from Release arrive here, and the cut branch delivers
    // nothing.
    EXPECT_EQ(At(2, 0).CountBulletThrough, 2);
    EXPECT_EQ(At(1, 2).CountBulletThrough, 0);
}

TEST_F(AmmoFlow, TheRateLabelAddsUpThePathsOverTheirMeanTime) {
    // One path of one piece that brings 2, and one of three pieces that brings 4.
    Open({.pieces = {{"Start", 0, 0},
                     {"T", 1, 0, 180, 2},
                     {Turret, 2, 0},
                     {"L", 1, 1, 270, 3},
                     {"L", 2, 1, 180},
                     {Turret, 4, 4}}});
    Manager().bulletSpawn->Get<BulletFlow>()->speed = 3;
    terms.bulletRequire = 4;
    terms.bulletConvert = 3;
    At(2, 0).configTurret = &terms;
    Manager().UpdateEndAmmoUI();
    // The paths bring 2 + 4 = 6, which makes 4.5 ammo over 5 seconds. The rate uses the fraction
    // and does not round down to whole lots.
    EXPECT_EQ(At(2, 0).txtAmmo->Text(), "0.90/s") << "3 * 6 / 4 over the mean of 3 s and 7 s";
    EXPECT_FALSE(At(4, 4).txtAmmo->IsRunning());
    EXPECT_EQ(At(4, 4).txtAmmo->Text(), "0/s");

    terms.bulletConvert = 10;
    Manager().UpdateEndAmmoUI();
    // 10 * 6 / 4 = 15 over 5 seconds is exactly 3, and a whole rate is written without decimals.
    EXPECT_EQ(At(2, 0).txtAmmo->Text(), "3/s");

    // With no price there is no rate to work out, so the label is hidden.
    terms.bulletRequire = 0;
    Manager().UpdateEndAmmoUI();
    EXPECT_FALSE(At(2, 0).txtAmmo->IsRunning());
}

TEST(AmmoRate, LeavesOutBothEndsAndADoublersLevel) {
    const PieceGain pieces[] = {{false, 5}, {false, 3}, {true, 2}, {false, 2}, {false, 5}};
    // The first and last entries are the ends, so their level 5 adds nothing. Counting the
    // doubler's level would give (1 + 2 + 1) * 2 + 1 = 9 instead of 7.
    EXPECT_EQ(CalculateAmmoForPath(pieces, 1), (1 + 2) * 2 + 1);
}

}  // namespace
}  // namespace test
