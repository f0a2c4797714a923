#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "autoplay/battle_player.h"
#include "end_to_end/game_test.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game_data/player/client_data_player.h"
#include "pipe_board/pipe_line.h"
#include "pipe_board/tile_pipe.h"
#include "screens/menu/ui_garage.h"
#include "tutorial/tutorial_manager.h"

namespace test {
namespace {

using engine::Vec2;
using nlohmann::json;

constexpr double RestSeconds = 0.25;
/// Game time, far more than the guided waves take.
constexpr double TutorialSeconds = 600;
/// What one gesture that the tutorial shows takes, at most.
constexpr double GestureSeconds = 1;

Vec2 PointOf(const json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

int BattleTutorialSteps() {
    std::ifstream in(std::filesystem::path(ASSETS_FOLDER) / "Tutorials" / "Battle.json");
    return static_cast<int>(json::parse(in)["listTutorialBattleData"].size());
}

/// A new player in the real game, from the boot screen on.
class TutorialPlay : public GameTest {
protected:
    json Tutorial() const { return game->State()["tutorial"]; }
    bool InBattleTutorial() const {
        const json tutorial = Tutorial();
        return tutorial.is_object() && tutorial["type"] == "Battle";
    }
    int Step() const { return Tutorial()["step"].get<int>(); }
    bool HandDrags() const {
        const json tutorial = Tutorial();
        return tutorial.is_object() && tutorial["hand"].is_object() &&
               tutorial["hand"].contains("to");
    }

    /// Opens the menu for a player who has won the first chapter, where the level-up tutorial
    /// begins.
    void StartTheLevelUpTutorial() {
        game::ClientDataPlayer player;
        player.Data.KeyTutorial.tutorialBattle = true;
        player.Statistic.LevelMap = 2;
        folder.Write("save.json", SaveFileOf(player));
        Start("scene_main_menu");
    }
    bool HandOn(std::string_view control) const {
        const json tutorial = Tutorial();
        const auto widget = game->Find(control);
        return tutorial.is_object() && tutorial["hand"].is_object() && widget &&
               glm::distance(PointOf(tutorial["hand"]["from"]), widget->rect.Center()) < 1;
    }

    /// Does what the bubbles and the hand show, and nothing else, while `going` holds.
    void Follow(const std::function<bool()>& going) {
        autoplay::Screen screen(*game, std::nullopt);
        double waited = 0;
        while (going() && waited < TutorialSeconds) {
            if (screen.FollowTutorial(game->State())) {
                waited += GestureSeconds;
                continue;
            }
            game->Step(RestSeconds);
            waited += RestSeconds;
        }
        ASSERT_FALSE(going()) << "The tutorial stood still at " << Tutorial().dump();
    }

    /// The battle's own checks on the way: it is never lost, and the gold pays for every piece
    /// that the hand asks for.
    void ExpectGuidedWaveHolds(const json& state) {
        const json& battle = state["battle"];
        if (!battle.is_object()) return;
        EXPECT_NE(battle["state"], "OnGameOver");
        EXPECT_GT(battle["baseHP"].get<int>(), 0);
        const json& hand = state["tutorial"]["hand"];
        if (!hand.is_object() || !hand.contains("to")) return;
        for (const json& offer : state["board"]["tray"]) {
            if (offer.is_null() || offer["at"] != hand["from"]) continue;
            EXPECT_GE(state["player"]["Currency"]["GoldBattle"].get<int>(),
                      offer["cost"].get<int>())
                << offer.dump();
            ++piecesAskedFor;
        }
    }

    /// Between the moves that the tutorial shows, taps and drags anywhere but on the fire button,
    /// and now and then waits half a minute.
    void PlayAStray(unsigned seed) {
        std::mt19937 random(seed);
        const auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
        const auto anywhere = [&] {
            return Vec2{std::uniform_real_distribution<float>(0, 1080)(random),
                        std::uniform_real_distribution<float>(0, 1920)(random)};
        };
        const auto onFireButton = [&](Vec2 point) {
            const auto fire = game->Find("BtnFreeFire");
            return fire && fire->rect.Contains(point);
        };
        autoplay::Screen screen(*game, std::nullopt);
        for (double played = 0; InBattleTutorial() && played < TutorialSeconds;
             played += RestSeconds) {
            const json state = game->State();
            ExpectGuidedWaveHolds(state);
            if (chance(0.3)) {
                const Vec2 point = anywhere();
                if (!onFireButton(point)) game->Tap(point);
            } else if (chance(0.3)) {
                const Vec2 from = anywhere();
                if (!onFireButton(from)) game->Drag(from, anywhere());
            } else if (chance(0.05)) {
                game->Step(30);
                played += 30;
            } else {
                const json& hand = state["tutorial"]["hand"];
                const bool atFire = hand.is_object() && onFireButton(PointOf(hand["from"]));
                if (atFire || !screen.FollowTutorial(state)) game->Step(RestSeconds);
            }
        }
    }

    int piecesAskedFor = 0;
};

TEST_F(TutorialPlay, AFollowerFinishesBothTutorialsWinsTheChapterAndKeepsEveryControl) {
    Start();
    ASSERT_TRUE(game->StepUntil([&] { return InBattleTutorial(); }, 10));
    Follow([&] { return InBattleTutorial(); });
    EXPECT_EQ(game->State()["player"]["Data"]["KeyTutorial"]["tutorialBattle"], true);
    EXPECT_EQ(Tutorial()["type"], "LevelUpTurret");
    EXPECT_EQ(game->State()["battle"]["baseHP"], 10) << "No zombie got through";

    autoplay::Screen screen(*game, std::nullopt);
    const autoplay::BattleReport battle =
        autoplay::BattlePlayer(screen).PlayBattle([](const autoplay::WaveReport&) {});
    EXPECT_TRUE(battle.won);
    const auto inMenu = [&] {
        screen.PressIfPressable("BtnClaim");
        return Scene() == "scene_main_menu";
    };
    ASSERT_TRUE(game->StepUntil(inMenu, 60));

    Follow([&] { return Tutorial().is_object(); });
    for (const engine::Ref<engine::Button>& button : engine::FindAll<engine::Button>()) {
        EXPECT_TRUE(button->Enabled()) << button->Object().Path();
    }
    EXPECT_TRUE(game->FindPressable("BtnFight"));
    Quit();
    const json saved = Saved();
    EXPECT_EQ(saved["Data"]["KeyTutorial"]["tutorialBattle"], true);
    EXPECT_EQ(saved["Data"]["KeyTutorial"]["tutorialLevelUpTurret"], true);
    EXPECT_EQ(saved["Statistic"]["LevelMap"], 2);
    const json& turrets = saved["Inventory"]["listHeroes"];
    const auto gatling = std::ranges::find(turrets, "gatling_turret",
                                           [](const json& turret) { return turret["itemId"]; });
    ASSERT_NE(gatling, turrets.end());
    EXPECT_EQ((*gatling)["customData"]["lv"], "2") << "the guided upgrade was made";
}

/// The piece of that kind on the board or in the tray, and the tile at that place.
engine::Ref<game::PipeLine> PieceOfType(game::PipeLineType type) {
    for (const engine::Ref<game::PipeLine>& piece : engine::FindAll<game::PipeLine>()) {
        if (piece->type == type) return piece;
    }
    return {};
}
engine::Ref<game::TilePipe> TileAt(engine::Vec2i position) {
    for (const engine::Ref<game::TilePipe>& tile : engine::FindAll<game::TilePipe>()) {
        if (tile->position == position) return tile;
    }
    return {};
}

TEST_F(TutorialPlay, AForcedDropElsewhereOrOfAnotherPieceGoesBackAndTheStepGoesOn) {
    using game::PipeLine;
    using game::PipeLineType;
    constexpr int TurretStep = 2;
    constexpr int StraightStep = 3;
    constexpr int TurnStep = 4;
    const engine::Vec2i elsewhere{1, 1};
    const auto pieceAt = [&](engine::Vec2i position) {
        const json state = game->State();
        for (const json& tile : state["board"]["tiles"]) {
            if (tile["column"] == position.x && tile["row"] == position.y) return tile["piece"];
        }
        return json();
    };
    const auto expectBackInTheTray = [&](PipeLineType type, int step) {
        game->Step(RestSeconds);
        EXPECT_EQ(Step(), step);
        EXPECT_TRUE(pieceAt(elsewhere).is_null());
        const engine::Ref<PipeLine> piece = PieceOfType(type);
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->status, PipeLine::Status::OnBottom);
        EXPECT_FALSE(piece->match);
        EXPECT_NEAR(std::remainder(piece->Object().LocalEulerAngles().z, 360.0f), 0, 1e-2)
            << "it lies as the tray shows it";
        EXPECT_TRUE(game->StepUntil([&] { return HandDrags(); }, 3)) << "the hand shows it again";
    };
    const auto elsewhereAt = [&] { return TileAt(elsewhere)->Object().Position(); };

    Start();
    ASSERT_TRUE(game->StepUntil([&] { return InBattleTutorial(); }, 10));
    Follow([&] { return InBattleTutorial() && Step() < TurretStep; });
    ASSERT_TRUE(game->StepUntil([&] { return HandDrags(); }, 2));

    // The turret off its tile, then another piece on it: both go back.
    game->Drag(PointOf(Tutorial()["hand"]["from"]), engine::Vec2{elsewhereAt()});
    expectBackInTheTray(PipeLineType::End, TurretStep);
    const engine::Ref<PipeLine> straight = PieceOfType(PipeLineType::Straight);
    straight->match = TileAt({0, 2});
    game::TutorialManager::Instance->OnSetupPipe(*straight);
    expectBackInTheTray(PipeLineType::Straight, TurretStep);

    // The pipe off its tile goes back too, and once it is in place, the turn joins it up.
    Follow([&] { return Step() < StraightStep; });
    ASSERT_TRUE(game->StepUntil([&] { return HandDrags(); }, 2));
    game->Drag(PointOf(Tutorial()["hand"]["from"]), engine::Vec2{elsewhereAt()});
    expectBackInTheTray(PipeLineType::Straight, StraightStep);
    Follow([&] { return Step() <= TurnStep; });
    game->Step(1);
    const json joined = pieceAt({0, 1});
    ASSERT_TRUE(joined.is_object());
    EXPECT_EQ(joined["type"], "Straight");
    EXPECT_EQ(joined["lit"], true);
    EXPECT_EQ(pieceAt({0, 2})["lit"], true);
}

TEST_F(TutorialPlay, StrayGesturesLongWaitsAndNeverFiringStrandNobody) {
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::filesystem::remove(folder.Path() / "save.json");
        PlayEarlier([&] {
            Start();
            ASSERT_TRUE(game->StepUntil([&] { return InBattleTutorial(); }, 10));
            PlayAStray(seed);
            EXPECT_FALSE(InBattleTutorial()) << Tutorial().dump();
            EXPECT_GT(piecesAskedFor, 0);
            EXPECT_EQ(game->State()["player"]["Data"]["KeyTutorial"]["tutorialBattle"], true);
        });
    }
}

TEST_F(TutorialPlay, ARestartAtAnyStepBeginsTheTutorialAgainAndItStillFinishes) {
    // Each run stops one step later than the last, and has to climb there from the start.
    for (int stop = 1; stop < BattleTutorialSteps(); ++stop) {
        SCOPED_TRACE(stop);
        PlayEarlier([&] {
            Start();
            ASSERT_TRUE(game->StepUntil([&] { return InBattleTutorial(); }, 10));
            EXPECT_LE(Step(), 1);
            Follow([&] { return InBattleTutorial() && Step() < stop; });
        });
    }
    Start();
    ASSERT_TRUE(game->StepUntil([&] { return InBattleTutorial(); }, 10));
    EXPECT_LE(Step(), 1);
    Follow([&] { return InBattleTutorial(); });
    EXPECT_EQ(game->State()["player"]["Data"]["KeyTutorial"]["tutorialBattle"], true);
}

TEST_F(TutorialPlay, TheGarageRefreshingUnderTheHandKeepsTheStepListening) {
    StartTheLevelUpTutorial();
    Follow([&] { return !HandOn("gatling_turret"); });
    ASSERT_TRUE(HandOn("gatling_turret")) << Tutorial().dump();
    const int step = Step();

    // Closing any card of the garage lays its list out again, as this does.
    game::UIGarage::Instance()->LoadUI();
    game->Tap("gatling_turret");
    EXPECT_TRUE(game->StepUntil([&] { return Tutorial().is_null() || Step() > step; }, 3));
    Follow([&] { return Tutorial().is_object(); });
    EXPECT_EQ(game->State()["player"]["Data"]["KeyTutorial"]["tutorialLevelUpTurret"], true);
}

TEST_F(TutorialPlay, TheTurretCardCannotBeClosedWhileTheHandPointsAtItsUpgrade) {
    StartTheLevelUpTutorial();
    const auto handOnUpgrade = [&] {
        return HandOn("TurretInfo/TurretInfoPopup/Panel/BtnUpgrade");
    };
    Follow([&] { return !HandOn("gatling_turret"); });
    // A card closed before lays the list out again, so the card opens only after the next step
    // has taken its lock.
    game::UIGarage::Instance()->LoadUI();
    Follow([&] { return !handOnUpgrade(); });
    ASSERT_TRUE(handOnUpgrade()) << Tutorial().dump();

    // The card opened after the step took its lock; its close, its backdrop and its steps to the
    // other turrets are locked all the same, so the upgrade stays in reach.
    for (const char* control :
         {"TurretInfo/TurretInfoPopup/Panel/BtnClose", "TurretInfo/TurretInfoPopup/Dimmer",
          "TurretInfo/TurretInfoPopup/Panel/BtnNext", "TurretInfo/TurretInfoPopup/Panel/BtnBack"}) {
        SCOPED_TRACE(control);
        const auto widget = game->Find(control);
        ASSERT_TRUE(widget);
        // Near a corner: the backdrop's middle lies under the card.
        game->Tap(widget->rect.min + Vec2{20, 20});
        game->Step(RestSeconds);
        EXPECT_TRUE(handOnUpgrade()) << Tutorial().dump();
    }
    Follow([&] { return Tutorial().is_object(); });
    EXPECT_EQ(game->State()["player"]["Data"]["KeyTutorial"]["tutorialLevelUpTurret"], true);
}

}  // namespace
}  // namespace test
