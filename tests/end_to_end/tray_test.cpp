/*
 * Plays the setup phase of a battle through its buttons and checks which pieces the tray offers,
 * what they cost and how the wave starts. A test writes its own price table before `Open`, then
 * compares `Offers()` with what is forced by the wave or a tutorial and what the weighted roll
 * adds. Gold, prices, the table and the tray's pieces are read back after each tap. `SkipWave`
 * leads on to the next setup phase, where offers and button handlers are made anew.
 */
#include <set>

#include "battle/flow/tutorial_hooks.h"
#include "end_to_end/board_test.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "pipe_board/pipe_line_manager.h"
#include "pipe_board/ui_setup_pipe.h"

namespace test {
namespace {

using namespace game;
using namespace testing;

class TrayTest : public BoardTest {
protected:
    static UISetupPipe& Tray() { return *PipeLineManager::instance->uiBattleSetup; }

    static std::string PriceLabel(int slot) {
        return Tray().listPipe->Child(slot).GetInChildren<engine::Label>()->Text();
    }

    /// Each row is a kind, a cost, a weight and a chapter, with tabs between them.
    void UsePrices(const std::vector<std::string>& rows) {
        // The id column comes from the row's index, so callers leave it out: the first row
        // "L\t5\t1\t1" is written as "0\tL\t5\t1\t1".
        std::string table = "id\tpipeType\tcost\tweightRandom\tunlock_at_chapter\n";
        for (size_t id = 0; id < rows.size(); ++id) table += fmt::format("{}\t{}\n", id, rows[id]);
        folder.Write("Configs/Share/ConfigPipeCost", table);
    }

    /// Only "L" is ever drawn, which tells a forced offer from a rolled one.
    void UsePricesThatRollOneKind() {
        // A weight of 0 keeps a kind out of the roll but leaves it its price, so it can still be
        // forced. "canon_turret" also waits for chapter 2.
        UsePrices({"L\t5\t1\t1", "Straight\t5\t0\t1", "Plus\t10\t0\t1", "T\t8\t0\t1",
                   "T_lv3\t24\t0\t1", "Straight_X2\t25\t0\t1", "End_rocket\t20\t0\t1",
                   "gatling_turret\t15\t0\t1", "canon_turret\t20\t0\t2"});
    }

    void Reroll() {
        game->Tap("BtnReroll");
        game->Frames();
    }
};

TEST_F(TrayTest, TheWavesOwnOffersComeOnItsFirstRollOnlyAndEvenWhenLocked) {
    UsePricesThatRollOneKind();
    // With no unlocked items left, the forced offers below can't owe their place to the skill
    // tree.
    player.Data.KeySkillTree.unlockedItems.clear();
    Open({.wave = 2});
    EXPECT_THAT(Offers(), ElementsAre("Straight", "Straight_X2", "End_rocket"));
    Reroll();
    EXPECT_THAT(Offers(), ElementsAre("L", "L", "L"));

    SkipWave();
    EXPECT_THAT(Offers(), ElementsAre("T_lv3", "gatling_turret", "gatling_turret"));
    // Three offers and one piece besides them. Pieces left from the wave before would raise the
    // count.
    EXPECT_EQ(engine::FindAll<PipeLine>(engine::Search::All).size(), 4u) << "Old offers linger";

    // One tap must cost 5. A handler still bound from the first setup phase would charge a second
    // time.
    const int gold = Gold();
    Reroll();
    EXPECT_EQ(Gold(), gold - 5) << "Each setup phase binds the button anew";
}

TEST_F(TrayTest, AShortListOfForcedOffersIsFilledUpByTheRoll) {
    UsePricesThatRollOneKind();
    Open({.chapter = 2, .wave = 4});
    // The wave forces a single offer, so the other two slots are rolled, and only "L" has a
    // weight.
    EXPECT_THAT(Offers(), ElementsAre("canon_turret", "L", "L"));
}

TEST_F(TrayTest, APendingTutorialForcesItsOffersOnce) {
    UsePricesThatRollOneKind();
    Open();
    // The player has finished both tutorials, so the director does nothing by itself.
    TutorialHooks& director = *TutorialHooks::Find();
    director.isTut = true;
    // The list is keyed by wave, and `SkipWave` brings the battle to wave 2. Of its two kinds,
    // End_mine drops out, T comes up as "T_lv3", and the roll fills the two slots that remain.
    director.HardPipeTutorial = {{2, {PipeConfigType::End_mine, PipeConfigType::T}}};

    SkipWave();
    EXPECT_THAT(Offers(), ElementsAre("T_lv3", "L", "L")) << "The mine has no price row";
    Reroll();
    EXPECT_THAT(Offers(), ElementsAre("L", "L", "L"));
}

TEST_F(TrayTest, ARollNeverOffersWhatIsLocked) {
    // The chapter column doesn't lock every kind: "L" and "End_car" say 9 and still come up in
    // chapter 2. "canon_turret" opens in chapter 2 itself, "shotgun_turret" only in 3, and
    // "End_mine" stays locked although its chapter is 1. The two locked kinds weigh the most, so a
    // roll that ignored locks would soon show them.
    UsePrices({"L\t5\t1\t9", "End_car\t5\t1\t9", "End_mine\t5\t3\t1", "canon_turret\t5\t1\t2",
               "shotgun_turret\t5\t3\t3"});
    // The gold pays for exactly the 30 rerolls at 5 each. They bring 90 offers, ample for three
    // kinds of equal weight to turn up.
    Open({.gold = 150, .chapter = 2});
    std::set<std::string> seen;
    for (int roll = 0; roll < 30; ++roll) {
        Reroll();
        for (const std::string& offer : Offers()) seen.insert(offer);
    }
    EXPECT_THAT(seen, UnorderedElementsAre("L", "End_car", "canon_turret"));
    EXPECT_TRUE(Logged("Pipe End_mine is locked."));
}

TEST_F(TrayTest, WithNothingUnlockedTheSlotsStayEmpty) {
    UsePrices({"End_mine\t5\t1\t1", "gatling_turret\t15\t0\t1"});
    Open();
    // The turret has no weight, so it can only be the wave's forced offer. The roll is left with a
    // locked kind alone, and both its slots stay empty.
    EXPECT_THAT(Offers(), ElementsAre("gatling_turret", "", ""));
    EXPECT_EQ(PriceLabel(1), "");
    EXPECT_TRUE(Logged("no unlocked piece"));
}

TEST_F(TrayTest, ARerollCostsFiveAndPricesOutOfReachAreRed) {
    UsePricesThatRollOneKind();
    Open({.gold = 5});
    // The turret costs 15 against 5 gold, so it is red. A price equal to the gold, as in the next
    // slot, still counts as within reach.
    EXPECT_EQ(PriceLabel(0), "<color=red><sprite name=\"GO\"> 15");
    EXPECT_EQ(PriceLabel(1), "<color=white><sprite name=\"GO\"> 5");
    EXPECT_EQ(Tray().txtRefreshCost->Text(), "<color=white>5 <sprite name=GO>");

    Reroll();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Tray().txtRefreshCost->Text(), "<color=red>5 <sprite name=GO>");
    EXPECT_FALSE(Played("not_enough_money"));

    // A copy, so that the comparison after the refused reroll shows that the same pieces are still
    // there.
    const auto offers = Tray().pipeLines;
    Reroll();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Tray().pipeLines, offers);
    EXPECT_TRUE(Played("not_enough_money"));
    EXPECT_THAT(game->Widgets(),
                Contains(Field(&playtest::Widget::text, Optional(HasSubstr("NOT ENOUGH COIN")))));
}

TEST_F(TrayTest, StartingWithoutAPathAsksFirst) {
    Open();
    EXPECT_FALSE(game->Find("BtnContinueAnyway"));
    game->Tap("BtnStart");
    game->Step(0.5);
    EXPECT_EQ(Battle()["state"], "Setup");

    game->Tap("BtnContinueAnyway");
    EXPECT_EQ(Battle()["state"], "Battle");
    EXPECT_FALSE(game->Find("BtnContinueAnyway"));
}

TEST_F(TrayTest, APathStartsAtOnceAndTheButtonsThenDoNothing) {
    Open({.pieces = {{"Start", 0, 0}, {"Plus", 0, 1}, {"gatling_turret", 0, 2}}});
    game->Tap("BtnStart");
    ASSERT_EQ(Battle()["state"], "Battle");
    // Held across the clicks below: it tests false once the turret that this wave set up is gone.
    const auto turret = PipeLineManager::instance->pipeEnds.at(0)->turretPrefab;
    ASSERT_TRUE(turret);

    // `OnClick` is called directly, so the handlers themselves have to refuse once the battle
    // runs. A reroll that went through would leave 95 gold.
    Tray().btnStart->OnClick();
    Tray().btnContinueAnyway->OnClick();
    Tray().btnRerollPipe->OnClick();
    EXPECT_TRUE(turret) << "The wave began again";
    EXPECT_EQ(Gold(), 100);
}

TEST_F(TrayTest, OnlyABossOfTheFifthOrTenthWaveIsAnnounced) {
    std::string waves = "idx\tchapter\twave\tenemies\tgoldStart\thard_pipe\n";
    for (int wave = 1; wave <= 11; ++wave) {
        // Wave 5 is the only one without a boss. So 5 shows that the number alone isn't enough, 6
        // that a boss alone isn't, and 10 has both.
        const char* unit = wave == 5 ? "zombie_walker" : "zombie_boss";
        waves += fmt::format(
            "{0}\t1\t{0}\t[{{\"unit\":\"{1}\",\"level\":1,\"num\":1,\"interval\":1}}]\t0\t\n", wave,
            unit);
    }
    folder.Write("Configs/Share/ConfigChapterWave", waves);
    for (const auto& [wave, announced] : {std::pair{5, false}, {6, false}, {10, true}}) {
        PlayEarlier([&] {
            Open({.wave = wave});
            StartWave();
            // The announcement holds the game still, so a time scale of 0 stands for it.
            EXPECT_EQ(engine::Time::Scale() == 0, announced) << "Wave " << wave;
        });
    }
}

}  // namespace
}  // namespace test
