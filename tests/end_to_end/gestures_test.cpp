/*
 * Drives the battle board with simulated pointer input and checks what taps, drags, merges, swaps,
 * sales and refused drops do to pieces, offers and gold. A test opens a prepared board, makes its
 * gestures at screen positions, and reads the outcome back through the helpers for tiles, offers
 * and gold. The last test looks at the live pipe and tile objects instead, and balances gold and
 * pieces after each of 2000 random gestures.
 */
#include <set>

#include "battle/flow/game_battle_manager.h"
#include "end_to_end/board_test.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game_data/player/game_data_manager.h"
#include "pipe_board/pipe_line.h"
#include "pipe_board/tile_pipe.h"

namespace test {
namespace {

using engine::Vec2;
using nlohmann::json;

class Gestures : public BoardTest {
protected:
    Vec2 SellButton() const { return game->Find("BtnSell")->rect.Center(); }

    // Answers an empty string for a tile without a piece, since a null json cannot be asked for
    // its type.
    std::string KindOn(int column, int row) const {
        const json piece = PieceOn(column, row);
        return piece.is_null() ? "" : piece["type"].get<std::string>();
    }

    /// Moves there with the pointer still down.
    void Hold(Vec2 from, Vec2 to) {
        game->Down(from);
        game->Move(to);
        // These frames make the press too long for a tap, even when both ends are the same tile.
        game->Frames(20);
    }
};

TEST_F(Gestures, BuyingPaysEmptiesTheSlotAndLightsThePath) {
    Open({.offers = {"Straight", "gatling_turret"}, .gold = 20});
    Drag(OfferAt(0), TileAt(1, 0));
    // Touching the start does not light a pipe. The path needs an end, which the turret of the
    // next drop supplies.
    EXPECT_FALSE(PieceOn(1, 0)["lit"]);
    Drag(OfferAt(1), TileAt(2, 0));
    EXPECT_EQ(Gold(), 0);
    EXPECT_THAT(Offers(), testing::Each(""));
    EXPECT_TRUE(PieceOn(1, 0)["lit"]);
    EXPECT_EQ(PieceOn(2, 0)["paths"], 1);
}

TEST_F(Gestures, ARefusedOfferReturnsToItsSlotAndCostsNothing) {
    PreparedBattle battle{.offers = {"Plus_lv3", "gatling_turret", "L"}, .gold = 20};
    battle.pieces.push_back({"T", 2, 2});
    // Five turrets reach the limit, so the gatling offer is refused although 20 gold would pay for
    // it.
    for (int column = 0; column < 5; ++column) {
        battle.pieces.push_back({"gatling_turret", column, 4});
    }
    Open(battle);
    const json before = Board();

    const struct {
        int slot;
        Vec2 to;
        std::string text;
    } drops[] = {
        {0, TileAt(1, 1), "Not enough gold!"},
        {1, TileAt(1, 1), "You have reached the limit of turret!"},
        {2, TileAt(2, 2)},
        {2, TileAt(0, 0)},
        {2, TileAt(3, 4)},
        {2, SellButton()},
        {2, {540, 1500}},
    };
    for (const auto& drop : drops) {
        Drag(OfferAt(drop.slot), drop.to);
        // Each refusal must restore everything, because the next drop starts from the same board
        // and drags from the same slots.
        EXPECT_EQ(Board(), before);
        EXPECT_EQ(Gold(), 20);
        const auto says = [&](const playtest::Widget& widget) {
            // A drop listed without a text has an empty one, which is found in any text, so only
            // the first two rows demand a particular message.
            return widget.text && widget.text->find(drop.text) != std::string::npos;
        };
        EXPECT_TRUE(std::ranges::any_of(game->Widgets(), says)) << drop.text;
    }
    EXPECT_TRUE(Played("not_enough_money"));
}

TEST_F(Gestures, AMergeThatCostsMoreThanTheGoldIsRefused) {
    Open({.pieces = {{"Start"}, {"T", 2, 2}}, .offers = {"T"}, .gold = 7});
    Drag(OfferAt(0), TileAt(2, 2));
    EXPECT_EQ(PieceOn(2, 2)["level"], 1);
    EXPECT_THAT(Offers(), testing::ElementsAre("T", "", ""));
    EXPECT_EQ(Gold(), 7);
    EXPECT_TRUE(Played("not_enough_money"));
}

TEST_F(Gestures, EqualPiecesMergeUpToTheTopLevelAndOthersSwap) {
    // The numbers are column, row, turn and level. The offered L pays 5 and lifts the first to
    // level 2, that one merges with the second for nothing into level 3, and the two of level 3
    // can only swap.
    Open({.pieces = {{"Start"}, {"L", 1, 1}, {"L", 2, 2, 0, 2}, {"L", 3, 3, 90, 3}},
          .offers = {"L"},
          .gold = 5});
    Drag(OfferAt(0), TileAt(1, 1));
    EXPECT_EQ(PieceOn(1, 1)["level"], 2);
    EXPECT_EQ(Gold(), 0);
    Drag(TileAt(1, 1), TileAt(2, 2));
    EXPECT_EQ(KindOn(1, 1), "");
    EXPECT_EQ(PieceOn(2, 2)["level"], 3);
    Drag(TileAt(2, 2), TileAt(3, 3));
    // The turns of 90 and 0 tell the two otherwise equal pieces apart, so they prove the swap.
    EXPECT_EQ(PieceOn(2, 2)["turn"], 90);
    EXPECT_EQ(PieceOn(3, 3)["turn"], 0);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(Gestures, ASaleRefundsHalfAndRelightsTheBoard) {
    Open({.pieces = {{"Start"}, {"Straight", 1, 0}, {"gatling_turret", 2, 0}}, .gold = 0});
    Drag(TileAt(0, 0), SellButton());
    EXPECT_EQ(KindOn(0, 0), "Start");
    Drag(TileAt(2, 0), SellButton());
    EXPECT_EQ(KindOn(2, 0), "");
    // Half the price is rounded down, as the integer division in the random test below does it.
    EXPECT_EQ(Gold(), 7);
    EXPECT_FALSE(PieceOn(1, 0)["lit"]);
}

TEST_F(Gestures, OnlyAShortTapOnAPipeInASetupPhaseTurnsIt) {
    Open({.pieces = {{"Start"}, {"L", 1, 1}, {"End_rocket", 2, 2}}});
    // Three taps of 90 degrees make 270. The long press and the turn during the wave must add
    // nothing, or the sum would differ.
    for (int tap = 0; tap < 3; ++tap) game->Tap(TileAt(1, 1));
    Turn(2, 2);
    Hold(TileAt(1, 1), TileAt(1, 1));
    game->Up();
    StartWave();
    Turn(1, 1);
    EXPECT_EQ(PieceOn(1, 1)["turn"], 270);
    EXPECT_EQ(PieceOn(2, 2)["turn"], 0);
}

TEST_F(Gestures, AQuickFlickLandsUnderThePointerAndTurnsNothing) {
    Open({.offers = {"L"}});
    game->Drag(OfferAt(0), TileAt(4, 4), 1);
    game->Step(0.5);
    ASSERT_EQ(KindOn(4, 4), "L");
    EXPECT_EQ(PieceOn(4, 4)["turn"], 0);
}

TEST_F(Gestures, ADragThatTheBattleInterruptsEndsWhereItBegan) {
    Open({.pieces = {{"Start"}, {"Straight", 1, 0}, {"gatling_turret", 2, 0}}});
    Hold(TileAt(1, 0), TileAt(3, 3));
    // The handlers are called directly because the pointer is still busy holding the pipe.
    engine::FindObject("BtnStart")->Get<engine::Button>()->OnClick();
    engine::FindObject("BtnContinueAnyway")->Get<engine::Button>()->OnClick();
    game->Move(TileAt(4, 4));
    game->Up();
    game->Step(0.5);
    EXPECT_EQ(Battle()["state"], "Battle");
    EXPECT_EQ(KindOn(1, 0), "Straight");
    // The turret has its path only if the straight pipe is really back between it and the start.
    EXPECT_EQ(PieceOn(2, 0)["paths"], 1);
}

TEST_F(Gestures, APressFromTheLastWaveDragsThePieceFromItsOwnTile) {
    Open({.pieces = {{"Start"}, {"Straight", 1, 0}, {"gatling_turret", 2, 0}, {"L", 3, 3}}});
    StartWave();
    game->Down(TileAt(1, 0));
    game->Frames(2);
    // The press began during the battle and the pointer is still down when setup returns, so the
    // drag starts from a press made in the other phase.
    game::GameBattleManager::Instance()->ChangeState(game::GameBattleManager::BattleState::Setup);
    game->Move(TileAt(3, 3));
    game->Frames(20);
    game->Up();
    game->Step(0.5);
    EXPECT_EQ(KindOn(3, 3), "Straight");
    // The L can only arrive here if the swap used the tile where the pressed pipe stood.
    EXPECT_EQ(KindOn(1, 0), "L");
}

TEST_F(Gestures, ThousandsOfRandomOnesLoseNoPieceAndNoGold) {
    Open({.gold = 1'000'000, .chapter = 12});
    // Repeats act as weights: of the 38 places, 3 are the sell button and each offer slot also
    // counts three times.
    std::vector<Vec2> places{SellButton(), SellButton(), SellButton(), {540, 1600}};
    for (int i = 0; i < 25; ++i) places.push_back(TileAt(i / 5, i % 5));
    for (int i = 0; i < 9; ++i) places.push_back(OfferAt(i % 3));
    const Vec2 reroll = game->Find("BtnReroll")->rect.Center();
    engine::RandomGenerator random(7);
    const auto somewhere = [&] {
        // The offset of up to 60 units also produces presses and drops that are off centre.
        return places[random.Range(0, int(places.size()))] + random.InsideUnitCircle() * 60.0f;
    };

    // What a piece was before the gesture. The reference turns null when the piece is destroyed,
    // so its cost and ownership are copied while they can still be read.
    struct Known {
        engine::Ref<game::PipeLine> piece;
        int cost;
        bool bought;
    };
    for (int gesture = 0; gesture < 2000; ++gesture) {
        // The reroll comes before the snapshot, so that its price and the offers it replaces are
        // not blamed on the gesture.
        if (gesture % 12 == 0) game->Tap(reroll);
        const int goldBefore = game::GameDataManager::PlayerMe().Currency.GoldBattle();
        std::vector<Known> before;
        for (const auto& piece : engine::FindAll<game::PipeLine>()) {
            before.push_back({piece, piece->cost, piece->isBought});
        }
        const Vec2 from = somewhere();
        random.Value() < 0.2f ? game->Tap(from) : game->Drag(from, somewhere(), random.Range(1, 5));
        game->Frames(random.Range(2, 9));

        // A surviving piece changes its cost only by merging, which tells a piece used up in a
        // merge from one that was sold.
        const bool merged = std::ranges::any_of(
            before, [](const Known& k) { return k.piece && k.piece->cost != k.cost; });
        int owed = 0;
        int gone = 0;
        for (const Known& known : before) {
            gone += !known.piece;
            // An offer is paid for when it lands on a tile or vanishes into a merge. With a cost
            // of 5 that makes owed 5, while selling a bought piece of cost 15 makes it -7, which
            // raises the expected gold by 7.
            if (!known.bought && (!known.piece || known.piece->isBought)) owed += known.cost;
            if (known.bought && !known.piece && !merged) owed -= known.cost / 2;
            if (!known.piece) continue;
            const game::PipeLine& piece = *known.piece;
            ASSERT_NE(piece.status, game::PipeLine::Status::Dragging) << gesture;
            const bool onATile = piece.match && piece.match->pipe == &piece;
            // The link must hold in both directions for bought pieces and for the start, which
            // stands on a tile without being bought. Offers must have no such link.
            ASSERT_EQ(onATile, piece.isBought || piece.type == game::PipeLineType::Start)
                << gesture;
            if (onATile) {
                ASSERT_LT(engine::Distance(piece.Position(), piece.match->Position()), 1)
                    << gesture;
            }
        }
        ASSERT_LE(gone, 1) << gesture;
        std::set<const game::PipeLine*> standing;
        for (const auto& tile : engine::FindAll<game::TilePipe>()) {
            if (!tile->pipe) continue;
            // The insertion fails when two tiles claim the same piece.
            ASSERT_TRUE(standing.insert(tile->pipe.Get()).second) << gesture;
        }
        // Pieces may not appear from nowhere either, so the count has to fall by exactly those
        // that are gone.
        ASSERT_EQ(engine::FindAll<game::PipeLine>().size(), before.size() - gone) << gesture;
        ASSERT_EQ(game::GameDataManager::PlayerMe().Currency.GoldBattle(), goldBefore - owed)
            << gesture;
    }
}

}  // namespace
}  // namespace test
