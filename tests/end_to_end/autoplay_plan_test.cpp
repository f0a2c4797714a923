#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "autoplay/battle_player.h"
#include "autoplay/board_plan.h"

namespace {

using namespace autoplay;
using nlohmann::json;

/// A piece on a tile: {"L", 1, 2, 90} is an L on column 1, row 2, turned 90 degrees; a further
/// number is its level.
struct On {
    std::string type;
    int column = 0;
    int row = 0;
    int turn = 0;
    int level = 1;
};

Board BoardOf(const std::vector<On>& pieces) {
    Board board;
    for (const On& on : pieces) board.Set({on.column, on.row}, Piece{on.type, on.level, on.turn});
    return board;
}

const std::string Turret = "gatling_turret";

TEST(Openings, EachKindTurnsAnticlockwise) {
    const struct {
        std::string type;
        int turn;
        Sides open;
    } cases[] = {
        {"Straight", 0, Left | Right},
        {"Straight", 90, Up | Down},
        {"Straight_X2", 270, Up | Down},
        {"L", 0, Up | Right},
        {"L", 90, Up | Left},
        {"L", 180, Left | Down},
        {"L", 270, Down | Right},
        {"T", 0, Left | Right | Down},
        {"T", 90, Up | Down | Right},
        {"Plus", 180, AllSides},
        {"Start", 90, AllSides},
        {Turret, 0, AllSides},
        {"End_rocket", 0, AllSides},
        {"Teleporter", 0, 0},
    };
    for (const auto& [type, turn, open] : cases) {
        EXPECT_EQ(Openings(type, turn), open) << type << " at " << turn;
    }
    EXPECT_FALSE(IsPipe("Teleporter")) << "the bot lays no kind it does not know";
}

TEST(BoardAmmo, FollowsEveryWayThatThePiecesJoin) {
    const struct {
        std::string name;
        std::vector<On> pieces;
        On end;
        int ammo;
    } cases[] = {
        {"one straight", {{"Start", 0, 0}, {"Straight", 1, 0}}, {Turret, 2, 0}, 1},
        {"turned away", {{"Start", 0, 0}, {"Straight", 1, 0, 90}}, {Turret, 2, 0}, 0},
        {"right beside the Start piece", {{"Start", 0, 0}}, {Turret, 1, 0}, 0},
        {"diagonal", {{"Start", 0, 0}, {"Plus", 1, 0}}, {Turret, 2, 1}, 0},
        {"behind another end",
         {{"Start", 0, 0}, {"Straight", 1, 0}, {"End_rocket", 2, 0}, {"Straight", 3, 0}},
         {Turret, 4, 0},
         0},
        {"levels, then a doubler",
         {{"Start", 0, 0},
          {"Straight", 1, 0, 0, 3},
          {"Straight_X2", 2, 0},
          {"Straight", 3, 0, 180, 2}},
         {Turret, 4, 0},
         ((1 + 2) * 2) + 1},
        {"two ways round",
         {{"Start", 0, 0}, {"T", 1, 0, 180}, {"L", 2, 0, 90}, {"L", 1, 1, 270}},
         {Turret, 2, 1},
         2},
    };
    for (const auto& [name, pieces, end, ammo] : cases) {
        std::vector<On> all = pieces;
        all.push_back(end);
        EXPECT_EQ(BoardOf(all).AmmoTo({end.column, end.row}), ammo) << name;
    }
}

TEST(BoardAmmo, AFullBoardOfCrossesCountsEveryWay) {
    std::vector<On> pieces = {{"Start", 0, 0}, {Turret, 4, 4}};
    for (int tile = 1; tile < 24; ++tile) pieces.push_back({"Plus", tile / 5, tile % 5});
    EXPECT_EQ(BoardOf(pieces).AmmoTo({4, 4}), 8512);
}

/// Carries out what the planner asks until it would start, as the board would.
struct SetupPhase {
    Board board;
    std::vector<std::optional<Offer>> offers;
    int gold = 0;
    std::vector<Step::Kind> steps;

    void Play() {
        for (int step = 0; step < 20; ++step) {
            const Step next = PlanStep(board, offers, gold, 0);
            steps.push_back(next.kind);
            if (!next.after) return;
            if (next.kind == Step::Kind::Buy || next.kind == Step::Kind::MergeOffer) {
                gold -= offers.at(static_cast<size_t>(next.slot))->cost;
                offers.at(static_cast<size_t>(next.slot)).reset();
            }
            board = *next.after;
        }
        FAIL() << "The plan never ends";
    }
};

TEST(PlanStep, BuysATurretAndThePipeThatFeedsIt) {
    SetupPhase setup{.board = BoardOf({{"Start", 2, 2}}),
                     .offers = {Offer{Turret, 1, 15}, Offer{"L", 1, 5}, Offer{"Plus", 1, 10}},
                     .gold = 20};
    setup.Play();
    const std::vector<Tile> tiles = setup.board.Tiles();
    const auto turret = std::ranges::find_if(tiles, [&](Tile tile) {
        return setup.board.At(tile) && setup.board.At(tile)->type == Turret;
    });
    ASSERT_NE(turret, tiles.end());
    EXPECT_EQ(setup.board.AmmoTo(*turret), 1);
    EXPECT_EQ(setup.gold, 0);
    EXPECT_TRUE(setup.offers[2]) << "the cross was not needed and not affordable";
}

TEST(PlanStep, TurnsMergesAndLeavesAlone) {
    const std::vector<On> fed = {{"Start", 0, 0}, {"Straight", 1, 0}, {Turret, 2, 0}};
    const struct {
        std::string name;
        std::vector<On> pieces;
        std::vector<std::optional<Offer>> offers;
        int gold;
        Step::Kind kind;
        Tile to;
        int taps;
    } cases[] = {
        {"a pipe turned away",
         {{"Start", 0, 0}, {"L", 1, 0, 270}, {Turret, 1, 1}},
         {},
         0,
         Step::Kind::Turn,
         {1, 0},
         2},
        {"an equal offer on the way",
         fed,
         {Offer{"Straight", 1, 5}},
         5,
         Step::Kind::MergeOffer,
         {1, 0},
         0},
        {"two equal pipes, one idle",
         {{"Start", 0, 0}, {"Straight", 1, 0}, {Turret, 2, 0}, {"Straight", 4, 4}},
         {},
         0,
         Step::Kind::MergePieces,
         {1, 0},
         0},
        {"too dear", fed, {Offer{"Straight", 1, 5}}, 4, Step::Kind::Start, {}, 0},
        {"nothing useful, gold to spare",
         fed,
         {Offer{"Teleporter", 1, 5}},
         40,
         Step::Kind::Reroll,
         {},
         0},
    };
    for (const auto& [name, pieces, offers, gold, kind, to, taps] : cases) {
        const Step step = PlanStep(BoardOf(pieces), offers, gold, 1);
        EXPECT_EQ(step.kind, kind) << name;
        if (kind == Step::Kind::Reroll || kind == Step::Kind::Start) continue;
        EXPECT_EQ(step.to, to) << name;
        EXPECT_EQ(step.taps, taps) << name;
    }
    EXPECT_EQ(PlanStep(BoardOf(fed), {Offer{"Teleporter", 1, 5}}, 40, 0).kind, Step::Kind::Start)
        << "no rerolls left";
}

TEST(PlanStep, NeverOffersASixthTurret) {
    std::vector<On> pieces = {{"Start", 2, 2}};
    for (int column = 0; column < 5; ++column) pieces.push_back({Turret, column, 4});
    const Step step = PlanStep(BoardOf(pieces), {Offer{Turret, 1, 15}}, 100, 0);
    EXPECT_NE(step.kind, Step::Kind::Buy);
}

json Battle(int ammo, float zombieZ) {
    return {{"state", "Battle"},
            {"turrets", {{{"ammo", ammo}, {"position", {0, 0, -10}}}}},
            {"zombies", {{{"position", {0, 0, zombieZ}}}}}};
}

TEST(FreeFire, IsHeldWhileAZombieIsNearAndAmmoPilesUp) {
    EXPECT_TRUE(WantsFreeFire(Battle(8, -2), false));
    EXPECT_FALSE(WantsFreeFire(Battle(8, 10), false)) << "far away";
    EXPECT_FALSE(WantsFreeFire(Battle(5, -2), false)) << "too little to start";
    EXPECT_TRUE(WantsFreeFire(Battle(5, -2), true)) << "enough to go on";
    EXPECT_FALSE(WantsFreeFire(Battle(3, -2), true));
    json setup = Battle(20, -2);
    setup["state"] = "Setup";
    EXPECT_FALSE(WantsFreeFire(setup, true));
}

}  // namespace
