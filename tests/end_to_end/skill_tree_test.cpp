/*
 * Drives the main menu's skill tree by taps and checks each purchase or refusal in several places:
 * the toast, the texts on the rows, the live player data and, after quitting, the saved json. The
 * tests first shape the fixture's player and any replacement config tables. OpenTree then writes
 * that player as the save, starts the menu and opens the tab, so changes to the fixture's player
 * after it no longer reach the game. From there on, tests change the running game's own player
 * through GameDataManager. The last test carries the purchases into a battle.
 */
#include <nlohmann/json.hpp>

#include "battle/flow/game_battle_manager.h"
#include "battle/turrets/unit_turret.h"
#include "end_to_end/game_test.h"
#include "engine/scene/world.h"
#include "foundation/events/game_event_publisher.h"
#include "game_data/config/config_chapter_wave.h"
#include "game_data/config/config_hero.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/client_data_player.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/stats/game_formula.h"
#include "screens/menu/skill_tree_rules.h"
#include "screens/menu/ui_menu_buttons.h"
#include "screens/menu/ui_skill_tree.h"

namespace test {
namespace {

using game::GameDataManager;

/// The pages' slide, the scroll two frames later, the top bar's count and the tab bar's calm.
constexpr double SlideSeconds = 0.8;

constexpr std::string_view Bought = "SFX_Menu_EquipGear";

std::string NodeButton(int id) {
    return fmt::format("Skill{}/Node/BtnSkill", id);
}

std::string StageButton(int id) {
    return fmt::format("Skill{}/Stage/Frame/BtnStage", id);
}

class SkillTreeTest : public GameTest {
protected:
    SkillTreeTest() {
        // Both tutorial flags are set in the save, so that no tutorial comes between a test and
        // its taps.
        player.Data.KeyTutorial = {.tutorialLevelUpTurret = true, .tutorialBattle = true};
    }

    /// Buys the tree's rows up to `last` in table order, as a player before this one did.
    void OwnUpTo(int last) {
        // Later rows get an explicit false instead of no entry. OwnUpTo(5) sets 1 to 5 to true,
        // and 7, 8, 9, 10, 11 and 13 to false. The ids have gaps: there is no 6 or 12 in the list.
        auto& owned = player.Data.KeySkillTree.skillInventory;
        for (const int id : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13}) owned[id] = id <= last;
    }

    void OpenTree() {
        // The save must be in the folder before the game starts, as the game loads its player from
        // there.
        folder.Write("save.json", SaveFileOf(player));
        Start("scene_main_menu");
        game->Step(SettleSeconds);
        game->Tap("TabSkills");
        game->Step(SlideSeconds);
    }

    /// Half a screen further down the tree, by a swipe up.
    void ScrollDown() {
        // The y axis points up, so the finger moves from 700 to 1200 and pulls the content up by
        // 500. The wait lets the scroll come to rest before the next tap.
        game->Drag({540, 700}, {540, 1200});
        game->Step(1);
    }

    std::string Toast() const { return Text("ToastText"); }
    int SkillPoints() const { return Me().Currency.SkillPoint(); }
    static const game::ClientDataPlayer& Me() { return GameDataManager::PlayerMe(); }
    static bool Owns(int id) { return game::IsSkillBought(Me().Data.KeySkillTree, id); }
    static game::UISkillTree& Tree() {
        // Needs the menu scene to be loaded, since the result is dereferenced without a check.
        return *engine::FindFirst<game::UISkillTree>(engine::Search::All);
    }

    game::ClientDataPlayer player;
};

TEST_F(SkillTreeTest, ANewPlayerBuysTheFirstNodeAndKeepsIt) {
    player.Currency.SetSkillPoint(5);
    // No quest list has been read yet: this week's "Learn 4 skills" counts all the same.
    OpenTree();
    EXPECT_EQ(Text("Totals/Bonuses/Attack/Value"), "0");
    EXPECT_EQ(Text("Skill2/PricePlate/Price/Text"), "<color=green>2<sprite name=SP>");
    // Red although 5 points would pay the price of 2: the colour also depends on the previous node
    // being owned, which node 2 is not yet.
    EXPECT_EQ(Text("Skill3/PricePlate/Price/Text"), "<color=red>2<sprite name=SP>");
    EXPECT_EQ(Text("SkillsCurrency/SkillPoints/Text"), "5");

    game->Tap(NodeButton(2));
    EXPECT_EQ(Toast(), "Skill Unlocked");
    EXPECT_TRUE(Played(Bought));
    EXPECT_EQ(SkillPoints(), 3);
    EXPECT_TRUE(Owns(2));
    EXPECT_EQ(Text("Skill2/PricePlate/Price/Text"), "+1");
    EXPECT_EQ(Text("Totals/Bonuses/Attack/Value"), "1");
    // The next node is now for sale.
    EXPECT_EQ(Text("Skill3/PricePlate/Price/Text"), "<color=green>2<sprite name=SP>");
    game->Step(SlideSeconds);
    // The data already says 3 above, but the top bar counts its way there, so its text is read
    // only after the wait.
    EXPECT_EQ(Text("SkillsCurrency/SkillPoints/Text"), "3");
    // The 3 points left still pay for node 3 at 2, so the tab keeps its notification.
    EXPECT_TRUE(game::UIMenuButtons::Instance()->notificationSkill->IsActive());

    Quit();
    const nlohmann::json saved = Saved();
    EXPECT_EQ(saved["Currency"]["SkillPoint"], 3);
    EXPECT_EQ(saved["Data"]["KeySkillTree"]["skillInventory"]["2"], true);
    // The save has an entry for an unbought node too. It has to be there, because reading a
    // missing key of a const json is undefined.
    EXPECT_EQ(saved["Data"]["KeySkillTree"]["skillInventory"]["3"], false);
    EXPECT_EQ(saved["Data"]["KeySkillTree"]["totalSkillPoints"]["atk"], 1);
    EXPECT_EQ(saved["Data"]["KeyActivity"]["questWeeklyProgress"]["206"], 1);
}

TEST_F(SkillTreeTest, EachRefusalSaysWhyAndChangesNothing) {
    player.Currency.SetSkillPoint(1);
    OpenTree();
    struct Case {
        std::string control;
        int points;
        std::string toast;
    };
    // Each case leaves one possible reason. Node 2 costs 2, so 1 point is too little. The 10
    // points of the other two cases cover the price, so only the order of the rows can refuse
    // them.
    const Case cases[] = {
        {NodeButton(2), 1, "Not enough Skill Points"},
        {NodeButton(3), 10, "Unlock the previous skill first"},
        {StageButton(7), 10, "Unlock all the previous stage first"},
    };
    for (const Case& each : cases) {
        // Set in the running game, because the save was read when it started.
        game::GameDataManager::PlayerMe().Currency.SetSkillPoint(each.points);
        // Stage 7 lies further down the tree and has to be scrolled into reach before the tap.
        if (each.control == StageButton(7)) ScrollDown();
        game->Tap(each.control);
        EXPECT_EQ(Toast(), each.toast) << each.control;
        EXPECT_EQ(SkillPoints(), each.points) << each.control;
    }
    // Checked once after the loop, so this covers all three refusals together.
    EXPECT_FALSE(Owns(2) || Owns(3) || Owns(7));
    EXPECT_FALSE(Played(Bought));
    EXPECT_FALSE(Played("not_enough_money"));
    Quit();
    EXPECT_EQ(Saved()["Data"]["KeySkillTree"]["skillInventory"]["2"], false);
}

TEST_F(SkillTreeTest, AStageUnlocksItsPiecesForTheGarageOnce) {
    // Every row before 7 is owned, so the stage is for sale, and the 5 points set next are exactly
    // its price.
    OwnUpTo(5);
    player.Currency.SetSkillPoint(5);
    // The quest starts with an entry at 0, so the check at the end reads a real count.
    player.Data.KeyActivity.questWeeklyProgress = {{206, 0}};
    OpenTree();
    int garageChecks = 0;
    // Added only after the menu has opened, so anything announced while it loads is not counted.
    game::GameEventPublisher::OnUpgradeGarageE.Add(nullptr, [&] { ++garageChecks; });
    EXPECT_EQ(Text("Skill7/Stage/Frame/Items/Item/Name"), "Minefield");
    EXPECT_EQ(Text("Skill7/Stage/Frame/BtnStage/Face/Body/Caption"),
              "<color=green>5<sprite name=SP>");

    game->Tap(StageButton(7));
    EXPECT_EQ(Toast(), "New Stage Unlocked");
    EXPECT_EQ(garageChecks, 1);
    EXPECT_EQ(SkillPoints(), 0);
    EXPECT_TRUE(Me().Data.KeySkillTree.unlockedItems.contains("End_mine"));
    EXPECT_EQ(Text("Skill7/Stage/Frame/BtnStage/Face/Body/Caption"), "UNLOCKED");

    game->Tap(StageButton(7));
    // There are 0 points left, yet the answer is not that points are lacking: being owned already
    // takes precedence over the price.
    EXPECT_EQ(Toast(), "Stage already unlocked");
    EXPECT_EQ(garageChecks, 1);
    Quit();
    const nlohmann::json saved = Saved();
    EXPECT_EQ(saved["Data"]["KeySkillTree"]["skillInventory"]["7"], true);
    // ElementsAre compares the order too: the saved list is in alphabetical order and holds two
    // pieces besides the mine bought here.
    EXPECT_THAT(saved["Data"]["KeySkillTree"]["unlockedItems"],
                testing::ElementsAre("End_car", "End_mine", "End_rocket"));
    // A stage counts for no quest.
    EXPECT_EQ(saved["Data"]["KeyActivity"]["questWeeklyProgress"]["206"], 0);
}

TEST_F(SkillTreeTest, AComingSoonRowSellsNothing) {
    // Replaces the shipped table before the game starts. Row 2 costs 0 and requires only row 1, so
    // a lack of points cannot be what keeps it from being sold.
    folder.Write("Configs/Share/ConfigSkillTree",
                 "id\trequired\tisUpStage\ttype\tunlock_items\tcost\tpoint\n"
                 "1\t-1\t1\tunlock_stage\tEnd_rocket;End_car\t0\t0\n"
                 "2\t1\t1\tcoming_soon\t\t0\t0\n");
    OpenTree();
    EXPECT_TRUE(Logged("SkillTree 2 is coming soon."));
    EXPECT_EQ(Text("Skill2/ComingSoon/Caption"), "COMING SOON");
    EXPECT_FALSE(game->FindPressable(NodeButton(2)));
    EXPECT_FALSE(game->FindPressable(StageButton(2)));
    // The row has no button to tap by name, so the tap goes to the middle of its plate.
    game->Tap(game->Find("Skill2/ComingSoon")->rect.Center());
    // A refusal would have put its own text into the toast, so this shows that the tap was not
    // taken as an attempt to buy.
    EXPECT_EQ(Toast(), "hidden");
    EXPECT_FALSE(Owns(2));
    EXPECT_FALSE(game::UIMenuButtons::Instance()->notificationSkill->IsActive());
}

TEST_F(SkillTreeTest, TheTabOpensOnTheFirstNodeForSaleOrOnTheLastRow) {
    // With rows up to 9 owned, 10 is the first for sale, and its centre must lie within 1 of the
    // viewport's centre.
    OwnUpTo(9);
    OpenTree();
    const game::UISkillTree& tree = Tree();
    const engine::Rect shown = tree.viewport->Rect().WorldRect();
    const engine::Rect first = engine::FindObject("Skill10")->Rect().WorldRect();
    EXPECT_NEAR(first.Center().y, shown.Center().y, 1);

    game->Tap("TabCampaign");
    game->Step(SlideSeconds);
    // Bought meanwhile, elsewhere: every node is owned now.
    for (auto& [id, bought] : game::GameDataManager::PlayerMe().Data.KeySkillTree.skillInventory)
        bought = true;
    game->Step(SettleSeconds);
    game->Tap("TabSkills");
    game->Step(SlideSeconds);
    // With nothing left for sale the tab opens on the last row, and 0 is the bottom end of the
    // scroll range.
    EXPECT_NEAR(tree.scrollRect->NormalizedPosition().y, 0, 1e-3);
}

// On opening, 10 is first for sale. Buying it makes 11 the next, and buying 11 makes 13 the next,
// but only the first purchase moves the place where the tab reopens. So the view is centred on 11,
// a node that is already owned.
TEST_F(SkillTreeTest, AfterTwoPurchasesTheTabReopensOnTheNodeThatWasNextAfterTheFirst) {
    OwnUpTo(9);
    player.Currency.SetSkillPoint(6);
    OpenTree();
    game->Tap(NodeButton(10));
    game->Tap(NodeButton(11));
    // If either purchase were refused, the row checked below would say nothing about two
    // purchases.
    ASSERT_TRUE(Owns(10) && Owns(11));

    game->Tap("TabCampaign");
    game->Step(SettleSeconds);
    game->Tap("TabSkills");
    game->Step(SlideSeconds);
    const engine::Rect shown = Tree().viewport->Rect().WorldRect();
    const engine::Rect row = engine::FindObject("Skill11")->Rect().WorldRect();
    EXPECT_NEAR(row.Center().y, shown.Center().y, 1) << "Not on 13, the first one for sale now";
}

TEST_F(SkillTreeTest, WhatIsBoughtChangesTheNextBattle) {
    // Exactly enough for everything bought below: 2 each for nodes 2 and 3, 4 for nodes 4 and 5
    // together, and 5 for stage 7. That leaves the 0 checked after the last tap.
    player.Currency.SetSkillPoint(13);
    // Only the mine and the rocket can be drawn, so the mine shows up soon once it is unlocked.
    folder.Write("Configs/Share/ConfigPipeCost",
                 "id\tpipeType\tcost\tweightRandom\tunlock_at_chapter\n"
                 "0\tEnd_rocket\t5\t1\t1\n1\tEnd_mine\t5\t1\t1\n2\tEnd_freeze\t5\t1\t1\n"
                 "3\tgatling_turret\t5\t0\t1\n4\tStraight\t5\t0\t1\n");
    OpenTree();
    // The order matters, since each node is refused until the one before it is owned.
    for (const int id : {2, 3, 4, 5}) {
        game->Tap(NodeButton(id));
        EXPECT_EQ(Toast(), "Skill Unlocked") << id;
    }
    ScrollDown();
    game->Tap(StageButton(7));
    EXPECT_EQ(Toast(), "New Stage Unlocked");
    EXPECT_EQ(SkillPoints(), 0);

    game->Tap("TabCampaign");
    game->Step(SettleSeconds);
    game->Tap("BtnFight");
    game->Step(CurtainSeconds + SettleSeconds);
    ASSERT_EQ(Scene(), "scene_battle");

    auto& battle = *game::GameBattleManager::Instance();
    EXPECT_EQ(battle.AdditionalCoinsPerWave(), 1);
    const engine::Ref<game::UnitTurret> turret = battle.SpawnTurret("gatling_turret", 1, 1);
    ASSERT_TRUE(turret);
    const auto* row =
        game::GameConfigManager::ConfigHero().GetConfigRecordByPrefab("gatling_turret");
    // The level 1 stats before the tree adds anything, so the 2 damage and 30 HP on top of them
    // are what the purchases gave.
    const game::BaseAttribute plain = game::GameFormula::GetHeroBaseUpStats(*row, 1);
    EXPECT_EQ(turret->UnitStat().Damage(), plain.atkDamage + 2);
    EXPECT_EQ(turret->UnitStat().MaxHP(), plain.maxHP + 30);
    // Taken away again so that it plays no part in the rest of the battle.
    battle.DesSpawnTurret(turret);

    std::set<std::string> offered;
    for (int roll = 0; roll < 20; ++roll) {
        const nlohmann::json state = game->State();
        for (const auto& offer : state["board"]["tray"]) {
            // An empty place in the tray is null and has no type to read.
            if (!offer.is_null()) offered.insert(offer["type"].get<std::string>());
        }
        // Refilled before each reroll, so that running out of gold cannot stop the rolls.
        game::GameDataManager::PlayerMe().Currency.SetGoldBattle(100);
        game->Tap("BtnReroll");
        game->Frames();
    }
    EXPECT_TRUE(offered.contains("End_mine"));
    // The freeze has the same weight as the mine in the table written above, so only the missing
    // unlock keeps it out of the tray.
    EXPECT_FALSE(offered.contains("End_freeze"));

    // The bonus gold comes with the next wave's own.
    const int gold = game::GameDataManager::PlayerMe().Currency.GoldBattle();
    // The row for chapter 1, wave 2, which is the wave that the key press below brings on.
    const int next = game::GameConfigManager::ConfigChapterWave().GetConfig(1, 2)->goldStart;
    game->Press(engine::Key::Digit1);
    game->Step(1);
    // The last 1 is the extra coin per wave checked at the start of the battle.
    EXPECT_EQ(game::GameDataManager::PlayerMe().Currency.GoldBattle(), gold + next + 1);
}

}  // namespace
}  // namespace test
