/*
 * Starts the main menu from a prepared save and checks the campaign page, the offer to continue a
 * battle, the currencies and the sliding tabs. A test edits the fixture's player first, because
 * Open writes it to the save file and then loads the scene, so later edits would not reach the
 * game. Results are read from the running scene and its singletons, or from the save file.
 */
#include <nlohmann/json.hpp>

#include "battle/flow/tutorial_hooks.h"
#include "content/theme/place.h"
#include "end_to_end/game_test.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game_data/player/client_data_player.h"
#include "game_data/player/game_data_manager.h"
#include "screens/menu/ui_button_menu.h"
#include "screens/menu/ui_campaign.h"
#include "screens/menu/ui_continue_battle.h"
#include "screens/menu/ui_menu_buttons.h"

namespace test {
namespace {

using game::UICampaign;
using game::UIMenuButtons;

class MainMenuTest : public GameTest {
protected:
    MainMenuTest() {
        // Both tutorials count as done, so the menu opens without one. The test that needs a
        // pending tutorial sets that itself.
        player.Data.KeyTutorial = {.tutorialLevelUpTurret = true, .tutorialBattle = true};
    }

    void Open() {
        folder.Write("save.json", SaveFileOf(player));
        Start("scene_main_menu");
        game->Step(SettleSeconds);
    }

    static void GiveSavedBoard(game::ClientDataPlayer& someone) {
        // One Start piece is enough to make the board count as saved, and wave 2 is what the
        // continued battle must report.
        someone.Data.KeyBattle.lastbattleData = {
            .chapter = 1, .wave = 2, .currentGold = 30, .pipeSetupData = {{.type = "Start"}}};
    }

    game::ClientDataPlayer player;
};

TEST_F(MainMenuTest, ShowsTheChapterWithItsPreviewAndFightEntersTheBattle) {
    player.Data.KeyActivity.notifiedZombies = {"zombie_rat"};
    Open();
    EXPECT_EQ(Text("Banner/Text"), "1. RUSTY OUTSKIRTS");
    EXPECT_EQ(Text("Rewards/Text"),
              "rewards:    190 <sprite name=EXP>  300 <sprite name=GE>  12 <sprite name=SP>  "
              "12 <sprite name=shard_gatling_turret>  12 <sprite name=shard_canon_turret>");
    EXPECT_TRUE(Played("menu_theme"));

    const UICampaign& campaign = *UICampaign::Instance();
    ASSERT_EQ(campaign.mapContainer->ChildCount(), 1);
    ASSERT_TRUE(campaign.enemySpawner && campaign.turretSpawner);
    std::vector<std::string> preview;
    for (const auto& zombie : campaign.enemySpawner->Children()) preview.push_back(zombie->name);
    // The order matters here, while the match by substring allows for additions to the object
    // names.
    EXPECT_THAT(preview, testing::ElementsAre(testing::HasSubstr("zombie_boss"),
                                              testing::HasSubstr("zombie_rat"),
                                              testing::HasSubstr("zombie_walker")));
    EXPECT_EQ(campaign.turretSpawner->ChildCount(), 1);
    EXPECT_TRUE(Logged("Assemble Animation Complete!"));

    for (const auto* group : {&campaign.sideButtons, &campaign.sideButtons2}) {
        ASSERT_EQ(group->size(), 2u);
        for (const auto& row : *group) EXPECT_EQ(row->Rect().AnchoredPosition().x, 50);
    }

    game->Tap("BtnFight");
    game->Step(CurtainSeconds);
    EXPECT_TRUE(Played("sfx_close_metal_door"));
    EXPECT_EQ(Scene(), "scene_battle");
}

TEST_F(MainMenuTest, PastTheLastChapterTheMapIsTheFirstAndFightIsDisabled) {
    player.Statistic.LevelMap = 21;
    Open();
    EXPECT_EQ(Text("Banner/Text"), "Unknown Chapter.");
    EXPECT_TRUE(Logged("Fatal Error! Missing prefab Models/map/map_21"));
    EXPECT_EQ(UICampaign::Instance()->mapContainer->ChildCount(), 1);
    // The button is still shown but cannot be pressed, which sets a disabled button apart from a
    // hidden one.
    EXPECT_TRUE(Shows("BtnFight"));
    EXPECT_FALSE(game->FindPressable("BtnFight"));
}

TEST_F(MainMenuTest, ClosingTheOfferThrowsTheSavedBattleAway) {
    GiveSavedBoard(player);
    Open();
    ASSERT_TRUE(game->FindPressable("BtnContinueBattle"));
    game->Tap("BtnClose");
    EXPECT_FALSE(Shows("BtnContinueBattle"));
    // The board is gone from memory at once. The file is read only after quitting.
    EXPECT_TRUE(game::GameDataManager::PlayerMe().Data.KeyBattle.lastbattleData.IsNullOrEmpty());
    Quit();
    EXPECT_TRUE(Saved()["Data"]["KeyBattle"]["lastbattleData"]["pipeSetupData"].empty());
}

TEST_F(MainMenuTest, TheOfferContinuesTheSavedBattle) {
    GiveSavedBoard(player);
    Open();
    game->Tap("BtnContinueBattle");
    game->Step(CurtainSeconds);
    EXPECT_EQ(Scene(), "scene_battle");
    EXPECT_EQ(game->State()["player"]["Statistic"]["Wave"], 2);
}

TEST_F(MainMenuTest, APendingTutorialHidesTheOfferAndForgetsTheBoardWithoutSaving) {
    GiveSavedBoard(player);
    Open();
    // The director outlives the scene, and has nothing of its own to guide.
    game::TutorialHooks& director = *game::TutorialHooks::Find();
    director.isTut = true;

    // The first opening ran without the flag, so the scene is loaded again to let the menu start
    // with a tutorial pending.
    engine::LoadScene("scene_main_menu");
    game->Step(SettleSeconds);
    EXPECT_FALSE(Shows("BtnContinueBattle"));
    EXPECT_TRUE(game::GameDataManager::PlayerMe().Data.KeyBattle.lastbattleData.IsNullOrEmpty());
    // The file still holds the board that memory has just lost, which shows that forgetting it did
    // not save.
    EXPECT_FALSE(Saved()["Data"]["KeyBattle"]["lastbattleData"]["pipeSetupData"].empty());

    // Pressing continue with nothing saved does nothing.
    engine::FindObject("ContinueBattle")->Get<game::UIContinueBattle>()->OnClickContinueBattle();
    game->Frames(2);
    EXPECT_EQ(Scene(), "scene_main_menu");
}

TEST_F(MainMenuTest, HAndJInOneFrameAddGemsAndASkillPointThatTheTopBarCountsUpTo) {
    // One point is too few for any node, so the dot stays dark until the key adds the second.
    player.Currency.SetSkillPoint(1);
    Open();
    const engine::SceneObject& dot = *UIMenuButtons::Instance()->notificationSkill;
    EXPECT_FALSE(dot.IsActive());
    game->PressTogether({engine::Key::H, engine::Key::J});
    // The numbers count up over time, so the texts are read only once they have reached their
    // ends.
    game->Step(0.6);
    EXPECT_EQ(Text("CampaignCurrency/Gems/Text"), "1000");
    EXPECT_EQ(Text("CampaignCurrency/SkillPoints/Text"), "2");
    // Two points buy the tree's first node.
    EXPECT_TRUE(dot.IsActive());
    Quit();
    EXPECT_EQ(Saved()["Currency"]["Gem"], 1000);
    EXPECT_EQ(Saved()["Currency"]["SkillPoint"], 2);
}

TEST_F(MainMenuTest, TabsIgnoreLockedAndRepeatedTapsAndSlideTheirPagesByDirection) {
    Open();
    // Locked here, whichever tabs the scene locks.
    auto& garage = *engine::FindObject("TabGarage")->Get<game::UIButtonMenu>();
    garage.isLock = true;
    // Loading the button again applies the lock that was just set.
    garage.LoadButton(UIMenuButtons::GarageTab, true, false, {});
    EXPECT_TRUE(garage.lockObj->IsActive());
    EXPECT_FALSE(game->FindPressable("TabGarage"));
    // A locked tab is not pressable, so the tap goes to its position on the screen.
    game->Tap(game->Find("TabGarage")->rect.Center());
    // This has to be checked before the next tap, which plays the same sound.
    EXPECT_FALSE(Played("SFX_Menu_CampaignTab_Tap"));
    game->Tap("TabCampaign");
    EXPECT_TRUE(Played("SFX_Menu_CampaignTab_Tap"));

    // A page for the skill tree's tab, to the right of the campaign's.
    UIMenuButtons& bar = *UIMenuButtons::Instance();
    engine::SceneObject& skills = game::theme::AddGroup(engine::CreateCanvas("Skills"), "Page");
    skills.SetActive(false);
    bar.listUIDisplay[3] = skills;
    engine::SceneObject& campaign = UICampaign::Instance()->Object();
    const UICampaign& tab = *UICampaign::Instance();

    const auto width = [&](std::string_view tab) { return game->Find(tab)->rect.size.x; };
    // The row shares out what the preferred sizes of 60 and 20 leave of its 1080.
    EXPECT_FLOAT_EQ(width("TabCampaign"), 60 + 980 / 3.0f);
    EXPECT_FLOAT_EQ(width("TabSkills"), 20 + 980 / 3.0f);

    // The new tab comes first and the old one second. The new page enters from half a width away,
    // at 540, while the old one leaves by a full width to -1080.
    bar.DoSwitchTab(3, UIMenuButtons::CampaignTab);
    EXPECT_EQ(skills.Rect().AnchoredPosition().x, 540);
    EXPECT_TRUE(skills.IsActive());
    game->Step(0.2);
    // The preview zombies stay until the slide is over, so they are still there after 0.2 seconds
    // and gone after 0.4.
    EXPECT_TRUE(tab.enemySpawner->IsActive());
    game->Step(0.2);
    EXPECT_FALSE(campaign.IsActive());
    EXPECT_FALSE(tab.enemySpawner->IsActive());
    EXPECT_EQ(campaign.Rect().AnchoredPosition().x, -1080);
    EXPECT_EQ(skills.Rect().AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(width("TabSkills"), 60 + 980 / 3.0f);
    EXPECT_FLOAT_EQ(width("TabCampaign"), 20 + 980 / 3.0f);

    bar.DoSwitchTab(UIMenuButtons::CampaignTab, 3);
    // Going back mirrors the slide: the campaign enters from the left at -540 and the skills leave
    // to the right.
    EXPECT_EQ(campaign.Rect().AnchoredPosition().x, -540);
    EXPECT_TRUE(tab.enemySpawner->IsActive());
    game->Step(0.4);
    EXPECT_EQ(skills.Rect().AnchoredPosition().x, 1080);
    EXPECT_FALSE(skills.IsActive());
    EXPECT_EQ(campaign.Rect().AnchoredPosition().x, 0);

    // The first tab has no page.
    bar.DoSwitchTab(0, UIMenuButtons::CampaignTab);
    EXPECT_TRUE(Logged("DoSwitchTab error"));
    // The failed switch must leave the current page standing.
    EXPECT_TRUE(campaign.IsActive());
}

}  // namespace
}  // namespace test
