/*
 * Checks the tutorial parser and the lock rule on their own, and the tutorial director inside a
 * small scene. Open stores a player, loads that scene and lets frames pass, after which the
 * director is reached through its static Instance; the helpers that use it therefore need Open
 * first. Play puts a test's own steps in place of the tutorial picked from the player's flags. The
 * tests then move it on with taps, presses, game events and passing time, and watch the step
 * index, the bubbles and the time scale.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "content/content.h"
#include "content/services.h"
#include "content/theme/theme.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "engine/storage/storage.h"
#include "foundation/events/game_event_publisher.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/player/player_json.h"
#include "support/engine_test.h"
#include "tutorial/tutorial_manager.h"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;

// Its data() is also used as a C string below, which works because a literal ends in a zero.
constexpr std::string_view FreeFireButton = "BtnFire";

ClientDataPlayer Veteran() {
    ClientDataPlayer player;
    player.Data.KeyTutorial = {.tutorialLevelUpTurret = true, .tutorialBattle = true};
    return player;
}

// A conversation step. With an empty check a tap ends it; `isTop` chooses between the upper and
// the lower bubble.
TutorialBattleData Talk(std::string check = {}, bool isTop = true) {
    return {.textConversation = {{"Hello.", isTop}},
            .type = TutorialBattleType::IsConversation,
            .FunctionCheck = std::move(check)};
}

// A step that ends when the button named `control` is pressed, not when the bubble is tapped.
TutorialBattleData Click(std::string control, std::string check = {}) {
    return {.textConversation = {{"Press it.", true}},
            .btnForceClick = std::move(control),
            .type = TutorialBattleType::IsClick,
            .FunctionCheck = std::move(check)};
}

/// A scene with the process's services and a few controls. Its player has finished both
/// tutorials unless a test says otherwise, so that the director waits for the test's own.
struct TutorialTest : test::EngineTest {
    // Only registers the scene; nothing is loaded until Open, so a test can choose its player
    // first.
    TutorialTest() {
        Screen::Resize({1080, 1920});
        RegisterContent();
        RegisterScene({"stage", [] {
                           AddServices(Player::Real);
                           SceneObject& canvas = CreateCanvas("Canvas");
                           // BtnGo is there twice as a button and once more as a scroll list, so
                           // the lock test can tell what happens to controls that share the
                           // allowed name.
                           for (const char* name : {"BtnGo", "BtnGo", "btn_ok", "BtnCancelRun",
                                                    "BtnStay", FreeFireButton.data()}) {
                               theme::AddPressable(canvas, name, theme::Centered(100, 100));
                           }
                           theme::AddScrollList(canvas, "List", theme::Stretched(), 10);
                           theme::AddScrollList(canvas, "BtnGo", theme::Stretched(), 10);
                       }});
    }

    void Open(const ClientDataPlayer& player = Veteran()) {
        // The save must be in place before the scene loads, because the director chooses its
        // tutorial from the stored flags.
        Saves().Set("PlayerData", PlayerToJson(player));
        LoadScene("stage");
        Frames();
    }

    static TutorialManager& Director() { return *TutorialManager::Instance; }
    static int Index() { return Director().currentTutorialIndex; }

    // Sets the director's state directly, without regard to the player's flags. NextStepTutorial
    // starts the step at the current index, so the index is still 0 afterwards. `type` decides
    // which flag the last step sets.
    static void Play(std::vector<TutorialBattleData> steps,
                     TutorialType type = TutorialType::Battle) {
        Director().currentTutorial = TutorialBattle{type, std::move(steps)};
        Director().currentTutorialIndex = 0;
        Director().NextStepTutorial();
    }

    // Returns each button of that name, since names need not be unique. Locked buttons are found
    // too, which Enabled depends on to report false.
    static std::vector<Ref<Button>> Buttons(std::string_view name) {
        std::vector<Ref<Button>> found;
        for (const Ref<Button>& button : FindAll<Button>(Search::All)) {
            if (button->Object().name == name) found.push_back(button);
        }
        return found;
    }
    // Looks at the first match only and needs at least one, as does Press.
    static bool Enabled(std::string_view name) { return Buttons(name).front()->Enabled(); }
    // Calls the click directly, so no pointer, position or frame is involved.
    static void Press(std::string_view name) { Buttons(name).front()->OnClick(); }
    // The upper bubble is conversationParent1 and the lower one conversationParent.
    static bool TopBubbleShown() { return Director().conversationParent1->ActiveSelf(); }
    static bool BottomBubbleShown() { return Director().conversationParent->ActiveSelf(); }
    static bool HintShown() {
        return Director().conversationParent1->FindDescendant("btn_press_text")->ActiveSelf();
    }
};

TEST(TutorialAssets, TheShippedOnesReadAndUseOnlyKnownChecks) {
    // The full list of checks the shipped tutorials may use; the empty name stands for a step
    // without one. An asset with a new check fails here until the name is added.
    const auto known = {"",
                        "WaitEndWave",
                        "ViewPipeConnect",
                        "OnTurretGetBullet",
                        "ViewBulletTurret",
                        "LoadBattle",
                        "WaitEndWave2",
                        "WaitSetupWave3",
                        "Delay1s",
                        "Delay2s",
                        "AwaitSceneBattleLoad",
                        "OnClickPipe",
                        "Delay5s",
                        "OnSetupTurret",
                        "OnSetupPipe",
                        "OnSetupPipePlus",
                        "OnSetupPipeCar"};
    // Each file must also declare the tutorial type it is paired with here.
    for (const auto& [file, type] :
         {std::pair{"Battle.json", TutorialType::Battle},
          std::pair{"LevelUpTurret.json", TutorialType::LevelUpTurret}}) {
        SCOPED_TRACE(file);
        std::ifstream in(std::filesystem::path(ASSETS_FOLDER) / "Tutorials" / file);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        const TutorialBattle tutorial = ParseTutorialBattle(text, file);
        EXPECT_EQ(tutorial.tutorialType, type);
        EXPECT_GT(tutorial.listTutorialBattleData.size(), 3u);
        for (const TutorialBattleData& step : tutorial.listTutorialBattleData) {
            EXPECT_THAT(known, testing::Contains(step.FunctionCheck));
            EXPECT_NE(step.type, TutorialBattleType::None);
        }
    }
}

// Each case holds one malformed text and a part of the message it must cause. The message has to
// begin with the file name passed in, so that an error can be traced to its asset.
TEST(TutorialAssets, AMistakeIsNamedWithItsPlace) {
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"{", "t.json"},
        {R"({"tutorialType": "Fight"})", R"(one of "Battle", "LevelUpTurret")"},
        {R"({"listTutorialBattleData": [{"tpye": "IsClick"}]})",
         "listTutorialBattleData[0].tpye is not a member"},
        {R"({"listTutorialBattleData": [{"isForceClick": "yes"}]})", "true or false"},
        {R"({"listTutorialBattleData": [{"textConversation": [{"text": 3}]}]})",
         "textConversation[0].text should be a text"},
        {R"([])", "the tutorial should be an object"},
    };
    for (const auto& [text, says] : cases) {
        try {
            ParseTutorialBattle(text, "t.json");
            // Reached only if the parser accepted the text without throwing.
            ADD_FAILURE() << text;
        } catch (const ResourceError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(says)) << text;
            EXPECT_THAT(error.what(), testing::StartsWith("t.json: ")) << text;
        }
    }
    // An empty object is no mistake: members that are left out keep their defaults.
    const TutorialBattle empty = ParseTutorialBattle("{}", "t.json");
    EXPECT_EQ(empty, TutorialBattle{});
}

// The cases show that letter case decides: "item_buff" stays but "BtnBuffSpeed" does not, and
// "BtnBook" stays for the "ok" inside it while "BtnOk" and "BtnOK" are locked. The allowed name
// itself stays whatever it contains.
TEST(TutorialLock, SparesItsOwnNameAndAFewOthers) {
    const struct {
        const char* name;
        const char* allowed;
        bool stays;
    } cases[] = {
        {"BtnStart", "BtnStart", true},
        {"BtnStart", "", false},
        {"BtnReroll", "BtnStart", false},
        {"btn_close", "", true},
        {"BtnBuffSpeed", "", false},
        {"item_buff", "", true},
        {"Mercenary", "", false},
        {"BtnMercenaryHire", "", false},
        {"mercenary_1", "", true},
        {"BtnCancel", "", false},
        {"cancel", "", true},
        {"BtnOk", "", false},
        {"BtnBook", "", true},
        {"BtnOK", "", false},
    };
    for (const auto& [name, allowed, stays] : cases) {
        EXPECT_EQ(StaysUnlocked(name, allowed), stays) << name << " / " << allowed;
    }
}

TEST_F(TutorialTest, ARectangleIsGivenInFractionsOfTheScreen) {
    Open();
    SceneObject& half =
        theme::AddGroup(*FindObject("Canvas"), "Half", {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}});
    // On the screen of 1080 by 1920 the group covers 540 by 1920 around (270, 960), which gives
    // the centre (0.25, 0.5) and the size (0.5, 1).
    const ScreenFractions fractions = GetUIRectUV(half.Rect());
    EXPECT_EQ(fractions.centre, (Vec2{0.25f, 0.5f}));
    EXPECT_EQ(fractions.size, (Vec2{0.5f, 1}));
}

TEST_F(TutorialTest, TheSpotlightClosesInWhileTheGameIsPausedAndTheWideOneWaitsForIt) {
    Open();
    SceneObject& half =
        theme::AddGroup(*FindObject("Canvas"), "Half", {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}});
    const auto hole = [](std::string_view property) {
        return Vec2{Director().SpotlightMaterial->Property(property)};
    };
    // With the time scale at 0 the plain spotlight still reaches its target within the second, so
    // it cannot depend on game time.
    Time::SetScale(0);
    Director().Spotlight(half.Rect());
    Run(1);
    EXPECT_EQ(hole("_HoleCenter"), (Vec2{0.25f, 0.5f}));
    EXPECT_EQ(hole("_HoleSize"), (Vec2{0.5f, 1}));

    // The wide spotlight takes its centre and its starting size of (2, 2) even while paused, but
    // shrinks to (0.5, 3) only once the scale is back at 1.
    Director().WideSpotlight(half.Rect());
    Run(1);
    EXPECT_EQ(hole("_HoleCenter"), (Vec2{0.25f, 0.25f}));
    EXPECT_EQ(hole("_HoleSize"), (Vec2{2, 2}));
    Time::SetScale(1);
    Run(1);
    EXPECT_EQ(hole("_HoleSize"), (Vec2{0.5f, 3}));
}

TEST_F(TutorialTest, TheLockLeavesOneControlOfTheNameAndTheUnlockPassesOverWhatIsGone) {
    Open();
    Director().SetTextConversation({"Hello.", true}, true);
    Director().LockAllBtns("BtnGo");
    const std::vector<Ref<Button>> go = Buttons("BtnGo");
    // An assertion, because the next line indexes both buttons.
    ASSERT_EQ(go.size(), 2u);
    // Compares the two with each other, so the test does not depend on which of them the lock
    // spares.
    EXPECT_NE(go[0]->Enabled(), go[1]->Enabled()) << "Only one of the two stays";
    EXPECT_TRUE(Enabled("btn_ok"));
    EXPECT_FALSE(Enabled("BtnStay"));
    EXPECT_FALSE(Enabled("BtnCancelRun")) << "Letter case counts";
    EXPECT_TRUE(Buttons("BtnBubble").front()->Enabled()) << "The bubbles are never locked";
    // Scroll lists are locked by name as well: "List" is disabled and "BtnGo" is spared, which
    // leaves one entry in scrollRects.
    for (const Ref<ScrollView>& scroll : FindAll<ScrollView>()) {
        EXPECT_EQ(scroll->Enabled(), scroll->Object().name == "BtnGo") << scroll->Object().name;
    }
    EXPECT_EQ(Director().scrollRects.size(), 1u);

    // A locked control that is gone, as when its scene was left, holds back none of the others.
    DestroyNow(Ref<SceneObject>(Buttons("BtnCancelRun").front()->Object()));
    Director().UnlockAllBtns();
    for (const Ref<Button>& button : FindAll<Button>()) {
        EXPECT_TRUE(button->Enabled()) << button->Object().Path();
    }
    for (const Ref<ScrollView>& scroll : FindAll<ScrollView>()) EXPECT_TRUE(scroll->Enabled());
    // Both lists must end empty, including the entry of the destroyed button.
    EXPECT_TRUE(Director().btnsGet.empty());
    EXPECT_TRUE(Director().scrollRects.empty());
}

TEST_F(TutorialTest, TheFlagsPickTheTutorialAndTheLevelUpOneTopsThePlayerUp) {
    // A new player has finished neither tutorial, and the battle one comes first.
    Open(ClientDataPlayer{});
    EXPECT_TRUE(Director().isTut);
    EXPECT_TRUE(Director().IsTutBattle);
    EXPECT_TRUE(Director().isLockRotate);
    EXPECT_TRUE(Director().IsHideFreeFire);
    EXPECT_EQ(Director().currentTutorial->tutorialType, TutorialType::Battle);
    EXPECT_FALSE(Enabled("BtnStay")) << "A pending tutorial locks each scene it comes to";

    // Amounts are added, not filled up to a level: 3 shards get 5 more and become 8, and 150 gems
    // get 200 more and become 350. With 5 shards and 200 gems nothing is added. Each of the two is
    // judged on its own balance.
    const struct {
        int shards, gems;
        int shardsAfter, gemsAfter;
    } cases[] = {{3, 150, 8, 350}, {5, 200, 5, 200}, {0, 0, 5, 200}};
    ClientDataPlayer& player = GameDataManager::PlayerMe();
    player.Data.KeyTutorial.tutorialBattle = true;
    for (const auto& [shards, gems, shardsAfter, gemsAfter] : cases) {
        SCOPED_TRACE(shards);
        // Emptied in each round, so that shards from the previous case do not count.
        player.Inventory = {};
        if (shards > 0) player.ClaimReward({.itemId = "shard_gatling_turret", .quantity = shards});
        player.Currency.SetGem(gems);
        // The save is deleted first, so finding one afterwards proves that LoadTutorial wrote it.
        Saves().Delete("PlayerData");
        Director().LoadTutorial();
        EXPECT_EQ(Director().currentTutorial->tutorialType, TutorialType::LevelUpTurret);
        EXPECT_FALSE(Director().IsTutBattle);
        EXPECT_EQ(player.Inventory.GetHeroData("gatling_turret").shards, shardsAfter);
        EXPECT_EQ(player.Currency.Gem(), gemsAfter);
        EXPECT_TRUE(Saves().Has("PlayerData")) << "It saves in every case";
    }

    // With both flags set there is nothing left to pick, and the director ends up without a
    // tutorial.
    player.Data.KeyTutorial.tutorialLevelUpTurret = true;
    Director().LoadTutorial();
    EXPECT_FALSE(Director().currentTutorial);
    EXPECT_FALSE(Director().isTut);
}

TEST_F(TutorialTest, ALaterDirectorRemovesItselfAndLeavesTheRunningTutorialAlone) {
    Open(ClientDataPlayer{});
    TutorialManager& first = Director();
    // Gives the first director time to get under way, so that a restart by the second could show
    // in the index.
    Frames(90);
    const int index = Index();
    const Ref<SceneObject> copy = CreateObject("Tutorial");
    copy->Add<TutorialManager>();
    Frames();
    // The reference turns false once its object is destroyed.
    EXPECT_FALSE(copy);
    EXPECT_EQ(&Director(), &first);
    EXPECT_EQ(Index(), index);
}

TEST_F(TutorialTest, EachConversationEndsAsItsCheckSays) {
    Open();
    // Seven steps with a different way to end each of the first six. The test walks through them
    // in order, and each ASSERT on the index guards the checks that follow, which make sense only
    // at that step.
    Play({Talk(), Click("BtnGo"), Talk("OnTurretGetBullet"), Talk("ViewBulletTurret", false),
          Talk("Delay1s"), Talk("WaitEndWave2"), Talk()});
    EXPECT_TRUE(TopBubbleShown());
    EXPECT_FALSE(BottomBubbleShown());
    EXPECT_TRUE(HintShown());
    Director().OnClickConversation();
    ASSERT_EQ(Index(), 1);

    // Neither a tap nor ammunition ends the click step. The ammunition that arrives now is not
    // remembered either: the next step still waits for its own.
    Director().OnClickConversation();
    Director().OnTurretAddBullet();
    Frames(40);
    EXPECT_EQ(Index(), 1) << "A tap does not end a click step";
    EXPECT_FALSE(HintShown());
    Press("BtnGo");
    ASSERT_EQ(Index(), 2);

    EXPECT_FALSE(TopBubbleShown()) << "It waits for ammunition that comes after it began";
    // New ammunition pauses the game and brings up the bubble, but the step ends only with the tap
    // after it.
    Director().OnTurretAddBullet();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(TopBubbleShown());
    Director().OnClickConversation();
    ASSERT_EQ(Index(), 3);

    EXPECT_EQ(Time::Scale(), 0) << "The game stays paused until the view is over";
    EXPECT_TRUE(BottomBubbleShown());
    EXPECT_FALSE(TopBubbleShown());
    // 1.9 s is just short of the two seconds this view lasts and 0.2 s more goes past them. They
    // pass although the time scale is 0, and the end of the view sets it back to 1.
    Run(1.9f);
    EXPECT_EQ(Index(), 3);
    Run(0.2f);
    ASSERT_EQ(Index(), 4);
    EXPECT_EQ(Time::Scale(), 1);

    // Delay1s counts game time instead: three seconds at scale 0 leave the index at 4, and 1.1 s
    // at scale 1 move it to 5.
    Time::SetScale(0);
    Run(3);
    EXPECT_EQ(Index(), 4) << "Game time stood still";
    Time::SetScale(1);
    Run(1.1f);
    ASSERT_EQ(Index(), 5);

    // This check keeps its bubble hidden and ends with the wave, without a tap.
    EXPECT_FALSE(TopBubbleShown());
    GameEventPublisher::OnBattleEndWave();
    EXPECT_EQ(Index(), 6);
    EXPECT_TRUE(TopBubbleShown());
}

TEST_F(TutorialTest, EndingTheFreeFireStepEitherWayDisarmsBothItsEndings) {
    for (const bool pressed : {true, false}) {
        SCOPED_TRACE(pressed);
        // The second round reuses the scene and the director, so it also shows that Play can start
        // over after an earlier run.
        if (pressed) Open();
        Director().IsHideFreeFire = true;
        // The step after the button waits for the end of a wave, and two plain ones follow, so an
        // ending that fires once too often has room to show in the index.
        Play({Click(std::string(FreeFireButton), "Delay5s"), Talk("WaitEndWave2"), Talk(), Talk()});
        // By 3.1 s the button is no longer hidden, and by 5.6 s the hand is shown, starting at the
        // button's position.
        Run(3.1f);
        EXPECT_FALSE(Director().IsHideFreeFire);
        Run(2.5f);
        EXPECT_TRUE(Director().IsHandShown());
        EXPECT_EQ(Director().HandFrom(), Vec2{FindObject(FreeFireButton)->Position()});
        if (pressed) {
            Director().OnFreeFire();
        } else {
            GameEventPublisher::OnBattleEndWave();
        }
        EXPECT_EQ(Index(), 1);
        EXPECT_FALSE(Director().IsHandShown());

        // The other ending no longer reaches the steps that follow.
        if (pressed) {
            GameEventPublisher::OnBattleEndWave();
            // The event ends the waiting step 1 once. Were the ending of step 0 still armed, the
            // index would go past 2.
            EXPECT_EQ(Index(), 2);
        } else {
            Director().OnFreeFire();
            // Step 1 does not listen for free fire, so the index must not move.
            EXPECT_EQ(Index(), 1);
        }
    }
}

TEST_F(TutorialTest, AStepThatMayBePassedOverWaitsASecondForItsControl) {
    Open();
    // Makes the control present but unusable, which a step with skipIfMissing treats like a
    // missing one.
    Buttons("BtnStay").front()->interactable = false;
    TutorialBattleData missing = Click("BtnNowhere");
    missing.skipIfMissing = true;
    TutorialBattleData unusable = Click("BtnStay");
    unusable.skipIfMissing = true;
    unusable.isForceClick = true;
    TutorialBattleData there = Click("btn_ok");
    there.skipIfMissing = true;
    Play({missing, unusable, there, Talk()});
    // Each skipped step waits its own second: at 0.9 s the index is 0, at 1.1 s it is 1 and at 2.2
    // s it is 2. The third control is usable, so three more seconds change nothing.
    Run(0.9f);
    EXPECT_EQ(Index(), 0);
    Run(0.2f);
    EXPECT_EQ(Index(), 1);
    Run(1.1f);
    EXPECT_EQ(Index(), 2);
    Run(3);
    EXPECT_EQ(Index(), 2) << "A control that is there is waited for";
    EXPECT_TRUE(Director().IsHandShown());
    Press("btn_ok");
    EXPECT_EQ(Index(), 3);
}

TEST_F(TutorialTest, TheLastStepSetsTheFlagSavesAndLiftsEveryLock) {
    ClientDataPlayer player;
    player.Inventory = {};
    Open(player);
    Play({Talk()});
    // Locks controls beforehand, so that the checks below can see them released.
    Director().LockAllBtns("BtnGo");
    // Without an old save, the JSON parsed below can only come from the last step.
    Saves().Delete("PlayerData");
    Director().OnClickConversation();

    const KeyTutorial done = GameDataManager::PlayerMe().Data.KeyTutorial;
    EXPECT_TRUE(done.tutorialBattle);
    EXPECT_FALSE(done.tutorialLevelUpTurret);
    const auto saved = nlohmann::json::parse(Saves().Get("PlayerData").value());
    EXPECT_EQ(saved["Data"]["KeyTutorial"]["tutorialBattle"], true);
    for (const Ref<Button>& button : FindAll<Button>()) EXPECT_TRUE(button->Enabled());
    // The level-up flag is still unset, so finishing the battle tutorial at once loads the other
    // one at index 0.
    EXPECT_EQ(Director().currentTutorial->tutorialType, TutorialType::LevelUpTurret);
    EXPECT_EQ(Index(), 0);
    EXPECT_FALSE(Director().isLockRotate);
    EXPECT_FALSE(Director().IsTutBattle);
    EXPECT_TRUE(Logged("Tutorial Done"));
    EXPECT_FALSE(TopBubbleShown()) << "The level-up tutorial waits for the main menu";
}

}  // namespace
}  // namespace game
