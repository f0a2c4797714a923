/*
 * Tests the decisions of the autoplay bot on hand-made input, without running the game. For the
 * battle, Openings says which sides of a piece join, AmmoTo adds up the ways through joined
 * pieces, and PlanStep chooses a step from the board, offers, gold and rerolls left. For the menu,
 * readers such as ReadGarage and ReadSkillTree turn a flat widget list into cards and rows, from
 * which PickUpgrade and PlanSkills choose. The helpers build that input and share no state, so
 * each table row stands alone.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "autoplay/battle_player.h"
#include "autoplay/board_plan.h"
#include "autoplay/menu_plan.h"

namespace {

using namespace autoplay;
using nlohmann::json;
using playtest::Widget;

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

// Each quarter turn moves an opening from Right to Up, Up to Left, Left to Down and Down to Right.
// The L opens Up and Right at 0, hence Left and Up at 90.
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

// A way is worth 1 to begin with, a piece of level n adds n - 1, and a Straight_X2 doubles what
// was gathered before it, so the order counts: 1 + 2 for the level 3 pipe is 3, doubled is 6, and
// the level 2 pipe makes it 7. Separate ways add up, 1 + 1 in the last case. An end passes nothing
// on, and one that touches the Start piece directly gets nothing.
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

// 8512 is the number of ways between opposite corners of a 5 by 5 grid that visit no tile twice.
// Crosses of level 1 add nothing, so each way counts 1.
TEST(BoardAmmo, AFullBoardOfCrossesCountsEveryWay) {
    std::vector<On> pieces = {{"Start", 0, 0}, {Turret, 4, 4}};
    // Tiles 0 and 24 hold the Start piece and the turret, so only 1 to 23 are filled; tile 7 is
    // column 1, row 2.
    for (int tile = 1; tile < 24; ++tile) pieces.push_back({"Plus", tile / 5, tile % 5});
    EXPECT_EQ(BoardOf(pieces).AmmoTo({4, 4}), 8512);
}

/// Carries out what the planner asks until it would start, as the board would.
struct SetupPhase {
    Board board;
    std::vector<std::optional<Offer>> offers;
    int gold = 0;
    std::vector<Step::Kind> steps;

    // Plans again from the resulting board after each step, with no rerolls left, and ends at the
    // first step that brings no resulting board.
    void Play() {
        // The limit turns a planner that goes round in circles into a failed test instead of an
        // endless loop.
        for (int step = 0; step < 20; ++step) {
            const Step next = PlanStep(board, offers, gold, 0);
            steps.push_back(next.kind);
            if (!next.after) return;
            // Only these two kinds use up an offer. Its cost is read before the slot is emptied,
            // and the empty slot keeps the others at their numbers.
            if (next.kind == Step::Kind::Buy || next.kind == Step::Kind::MergeOffer) {
                gold -= offers.at(static_cast<size_t>(next.slot))->cost;
                offers.at(static_cast<size_t>(next.slot)).reset();
            }
            board = *next.after;
        }
        FAIL() << "The plan never ends";
    }
};

// The turret for 15 and the L for 5 use up the 20 gold exactly; the turret with the cross would
// cost 25.
TEST(PlanStep, BuysATurretAndThePipeThatFeedsIt) {
    SetupPhase setup{.board = BoardOf({{"Start", 2, 2}}),
                     .offers = {Offer{Turret, 1, 15}, Offer{"L", 1, 5}, Offer{"Plus", 1, 10}},
                     .gold = 20};
    setup.Play();
    const std::vector<Tile> tiles = setup.board.Tiles();
    const auto turret = std::ranges::find_if(tiles, [&](Tile tile) {
        return setup.board.At(tile) && setup.board.At(tile)->type == Turret;
    });
    // Ends the test if there is no turret, because the next check dereferences the iterator.
    ASSERT_NE(turret, tiles.end());
    EXPECT_EQ(setup.board.AmmoTo(*turret), 1);
    EXPECT_EQ(setup.gold, 0);
    EXPECT_TRUE(setup.offers[2]) << "the cross was not needed and not affordable";
}

// The L at 270 opens Down and Right, but the way from the Start piece on its left to the turret
// above needs Left and Up, which is 90: two quarter turns, so two taps. When two pipes merge, the
// target is the one on the way, and the idle one at column 4, row 4 is given up.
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
        // These two steps have no target, so `to` and `taps` in their table rows are only fillers.
        if (kind == Step::Kind::Reroll || kind == Step::Kind::Start) continue;
        EXPECT_EQ(step.to, to) << name;
        EXPECT_EQ(step.taps, taps) << name;
    }
    // The same board, offer and gold as in the reroll case, but with 0 rerolls left in place of 1.
    EXPECT_EQ(PlanStep(BoardOf(fed), {Offer{"Teleporter", 1, 5}}, 40, 0).kind, Step::Kind::Start)
        << "no rerolls left";
}

// There is gold and room for the turret, so only the five already on the board can hold the
// purchase back. Other steps stay open, such as merging the offer into an equal turret.
TEST(PlanStep, NeverOffersASixthTurret) {
    std::vector<On> pieces = {{"Start", 2, 2}};
    for (int column = 0; column < 5; ++column) pieces.push_back({Turret, column, 4});
    const Step step = PlanStep(BoardOf(pieces), {Offer{Turret, 1, 15}}, 100, 0);
    EXPECT_NE(step.kind, Step::Kind::Buy);
}

// One turret at z -10 and one zombie straight ahead of it: a zombieZ of -2 is 8 away, and 10 is 20
// away.
json Battle(int ammo, float zombieZ) {
    return {{"state", "Battle"},
            {"turrets", {{{"ammo", ammo}, {"position", {0, 0, -10}}}}},
            {"zombies", {{{"position", {0, 0, zombieZ}}}}}};
}

// The second argument says whether the button is held already. It takes more ammo to begin a hold
// than to keep it: 8 begins one, 5 only keeps one going and 3 ends it. Without that gap the hold
// would flicker as the ammo runs down.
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

// An end counts once however many paths reach it, so the turrets with 2 paths and 1 path make 2,
// not 3. The unlit turret and the lit End_car with 0 paths both drop out.
TEST(FedEnds, CountsTheLitEndsWithAWayToThemByKind) {
    const auto tile = [](json piece) { return json{{"piece", std::move(piece)}}; };
    const json board = {{"tiles",
                         {tile(nullptr), tile({{"type", "Start"}, {"lit", true}}),
                          tile({{"type", "Straight"}, {"lit", true}}),
                          tile({{"type", Turret}, {"lit", true}, {"paths", 2}}),
                          tile({{"type", Turret}, {"lit", true}, {"paths", 1}}),
                          tile({{"type", Turret}, {"lit", false}, {"paths", 1}}),
                          tile({{"type", "End_rocket"}, {"lit", true}, {"paths", 1}}),
                          tile({{"type", "End_car"}, {"lit", true}, {"paths", 0}})}}};
    EXPECT_EQ(FedEnds(board), (EndUse{{Turret, 2}, {"End_rocket", 1}}));
    EXPECT_TRUE(FedEnds(nullptr).empty());
}

/// A widget of the main menu; `text` marks a label.
Widget Shown(const std::string& path, engine::Rect rect = {{0, 0}, {10, 10}},
             std::optional<std::string> text = std::nullopt) {
    // In a path without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path
    // becomes the name.
    return {.name = path.substr(path.rfind('/') + 1), .path = path, .rect = rect, .text = text};
}

/// The widgets of a garage card: "Turrets/gatling_turret" with a shard text, a red dot, a lock.
std::vector<Widget> Card(const std::string& card, std::optional<std::string> shards, bool dot,
                         bool lock = false) {
    const std::string path = "Garage/GaragePage/List/Content/" + card;
    std::vector<Widget> widgets = {Shown(path), Shown(path + "/Face/Card")};
    if (shards) widgets.push_back(Shown(path + "/Face/Card/Foot/Shards/Text", {}, shards));
    if (dot) widgets.push_back(Shown(path + "/Face/Card/RedDot"));
    if (lock) widgets.push_back(Shown(path + "/Face/Card/Window/Lock"));
    return widgets;
}

TEST(GaragePlan, ReadsEachCardsKindDotLockAndShards) {
    // The group's own container has no card name after it and must not be read as an eighth card.
    std::vector<Widget> widgets = {Shown("Garage/GaragePage/List/Content/Turrets")};
    for (const auto& card : {Card("Turrets/gatling_turret", "18/5", true),
                             Card("Turrets/canon_turret", "99999/120", false),
                             Card("Turrets/shotgun_turret", "34/35", false),
                             Card("Turrets/flame_turret", "MAX", false),
                             Card("Turrets/sniper_turret", "0/5", false, true),
                             Card("Specials/End_rocket", std::nullopt, true),
                             Card("Specials/End_mine", std::nullopt, false, true)}) {
        widgets.insert(widgets.end(), card.begin(), card.end());
    }
    const std::vector<GarageCard> cards = ReadGarage(widgets);
    // The dot alone decides `affordable` and the text alone `enoughShards`: 99999/120 has enough
    // without a dot, 34/35 is one short, and MAX counts as not enough. Cards without a shard text,
    // here the special pieces, count as having enough.
    const struct {
        std::string kind;
        bool turret, locked, affordable, enoughShards;
    } expected[] = {
        {"gatling_turret", true, false, true, true},   {"canon_turret", true, false, false, true},
        {"shotgun_turret", true, false, false, false}, {"flame_turret", true, false, false, false},
        {"sniper_turret", true, true, false, false},   {"End_rocket", false, false, true, true},
        {"End_mine", false, true, false, true},
    };
    ASSERT_EQ(cards.size(), std::size(expected));
    for (size_t i = 0; i < cards.size(); ++i) {
        const auto& [kind, turret, locked, affordable, enoughShards] = expected[i];
        EXPECT_EQ(cards[i].kind, kind);
        EXPECT_EQ(cards[i].turret, turret) << kind;
        EXPECT_EQ(cards[i].locked, locked) << kind;
        EXPECT_EQ(cards[i].affordable, affordable) << kind;
        EXPECT_EQ(cards[i].enoughShards, enoughShards) << kind;
    }
}

// Use ranks the cards, a card with no use is passed over, and a tie goes to the turret even when
// it is listed second. If the leading turret has its shards but not the gems, nothing is picked,
// so that the gems can gather. If it lacks shards, or the leader is a special piece, the next card
// gets its turn.
TEST(GaragePlan, UpgradesTheMostUsedPieceThatIsPaidForAndSavesForATurretThatHasItsShards) {
    const GarageCard gatling{
        .kind = Turret, .turret = true, .affordable = true, .enoughShards = true};
    GarageCard gatlingShortOfGems = gatling;
    gatlingShortOfGems.affordable = false;
    GarageCard gatlingShortOfShards = gatlingShortOfGems;
    gatlingShortOfShards.enoughShards = false;
    const GarageCard cannon{
        .kind = "canon_turret", .turret = true, .affordable = true, .enoughShards = true};
    const GarageCard rocket{.kind = "End_rocket", .affordable = true, .enoughShards = true};
    GarageCard rocketShortOfGems = rocket;
    rocketShortOfGems.affordable = false;
    // All else speaks for this card, so only the lock can rule it out.
    GarageCard lockedCannon = cannon;
    lockedCannon.locked = true;

    const struct {
        std::string name;
        std::vector<GarageCard> cards;
        EndUse used;
        std::optional<std::string> pick;
    } cases[] = {
        {"the most used", {gatling, rocket}, {{Turret, 1}, {"End_rocket", 4}}, "End_rocket"},
        {"never used", {cannon, rocket}, {{Turret, 9}}, std::nullopt},
        {"used as much: the turret", {rocket, gatling}, {{Turret, 3}, {"End_rocket", 3}}, Turret},
        {"gems kept for the turret",
         {gatlingShortOfGems, rocket},
         {{Turret, 5}, {"End_rocket", 2}},
         std::nullopt},
        {"a turret short of shards waits",
         {gatlingShortOfShards, rocket},
         {{Turret, 5}, {"End_rocket", 2}},
         "End_rocket"},
        {"a special piece keeps nothing back",
         {rocketShortOfGems, cannon},
         {{"canon_turret", 1}, {"End_rocket", 2}},
         "canon_turret"},
        {"locked", {lockedCannon}, {{"canon_turret", 1}}, std::nullopt},
    };
    for (const auto& [name, cards, used, pick] : cases) {
        EXPECT_EQ(PickUpgrade(cards, used), pick) << name;
    }
}

/// A skill-tree row whose price or caption reads `price`: "+1", "<color=green>2...".
std::vector<Widget> Row(int id, bool stage, const std::string& price) {
    const std::string row = fmt::format("SkillTree/SkillTreePage/Content/Tree/Content/Skill{}", id);
    // Rows lie 200 apart and y falls as the id grows: 600 for Skill2, -400 for Skill7. Only the
    // button gets this rect, so a position can come from nowhere else.
    const engine::Rect at{{0, 1000.0f - 200 * static_cast<float>(id)}, {100, 100}};
    if (stage) {
        const std::string button = row + "/Stage/Frame/BtnStage";
        return {Shown(row + "/Stage/Frame/Caption", {}, "NEW SPECIALS"), Shown(button, at),
                Shown(button + "/Face/Body/Caption", {}, price)};
    }
    return {Shown(row + "/Node/BtnSkill", at), Shown(row + "/PricePlate/Price/Text", {}, price)};
}

// Among nodes the lowest id wins whatever the widget order, 3 before 4, and a stage that can be
// paid for goes before a node with a lower id, 7 before 5. Done needs an unbought row in view that
// the points do not reach; an empty or fully bought view only means scrolling on.
TEST(SkillTreePlan, BuysAStageFirstThenTheEarliestNodeAndScrollsPastWhatIsBought) {
    // The colour tells whether the points suffice. Texts without it, "+1" and "UNLOCKED", mark
    // rows already bought.
    const std::string green = "<color=green>2<sprite name=SP>";
    const std::string red = "<color=red>5<sprite name=SP>";
    const struct {
        std::string name;
        std::vector<std::vector<Widget>> rows;
        SkillMove::Kind kind;
        int id;
    } cases[] = {
        {"the earliest node",
         {Row(2, false, "+1"), Row(4, false, green), Row(3, false, green)},
         SkillMove::Kind::Buy,
         3},
        {"a stage before a node",
         {Row(5, false, green), Row(7, true, green)},
         SkillMove::Kind::Buy,
         7},
        {"all bought",
         {Row(2, false, "+1"), Row(7, true, "UNLOCKED")},
         SkillMove::Kind::ScrollOn,
         0},
        {"nothing shown", {}, SkillMove::Kind::ScrollOn, 0},
        {"short of points", {Row(5, false, "+1"), Row(7, true, red)}, SkillMove::Kind::Done, 0},
    };
    for (const auto& [name, rows, kind, id] : cases) {
        std::vector<Widget> widgets = {Shown("SkillTree/SkillTreePage/Content/Tree")};
        for (const auto& row : rows) widgets.insert(widgets.end(), row.begin(), row.end());
        const SkillMove move = PlanSkills(ReadSkillTree(widgets));
        EXPECT_EQ(move.kind, kind) << name;
        EXPECT_EQ(move.id, id) << name;
    }
    // The button's y is 1000 - 200 * 7 = -400, and half its height of 100 brings the centre to
    // -350.
    const std::vector<SkillRow> read = ReadSkillTree(Row(7, true, red));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(read[0].stage);
    EXPECT_EQ(read[0].state, SkillRow::State::Later);
    EXPECT_EQ(read[0].at, engine::Vec2(50, -350)) << "the centre of its button";
}

TEST(MilestonePlan, OnlyThoseUnderTheirRaysAreReady) {
    const std::string track = "Quests/QuestsPopup/Panel/WeeklyQuests/StarTrack/Milestone/";
    // Buttons and rays are matched by place. The large rays span x 640 to 860 and y 1140 to 1360,
    // and only the second button has its centre there: 694 + 56 and 1194 + 56. The small rays end
    // at x 240, short of the first button at 282.
    const std::vector<Widget> widgets = {
        Shown(track + "Ready", {{640, 1140}, {220, 220}}),
        Shown(track + "BtnMilestone", {{282, 1192}, {112, 112}}),
        Shown(track + "BtnMilestone", {{694, 1194}, {112, 112}}),
        Shown(track + "Ready", {{180, 1140}, {60, 60}}),
        Shown(track + "BtnMilestone", {{886, 1192}, {112, 112}}),
    };
    EXPECT_THAT(ReadyMilestones(widgets), testing::ElementsAre(engine::Vec2(750, 1250)));
}

// A level may be saved as text or as a number. An item without one and an item missing from the
// record both count as level 1, and a skill saved as false is no more owned than one with no
// entry.
TEST(SavedRecord, ReadsLevelsAndSkillsAsSaved) {
    const json player = json::parse(R"({
        "Inventory": {"listHeroes": [{"itemId": "gatling_turret", "customData": {"lv": "4"}},
                                     {"itemId": "canon_turret", "customData": {"shards": "3"}}],
                      "listItems": [{"itemId": "End_rocket", "customData": {"lv": 2}}]},
        "Data": {"KeySkillTree": {"skillInventory": {"1": true, "2": false}}}})");
    EXPECT_EQ(OwnedLevel(player, "gatling_turret"), 4);
    EXPECT_EQ(OwnedLevel(player, "canon_turret"), 1);
    EXPECT_EQ(OwnedLevel(player, "End_rocket"), 2);
    EXPECT_EQ(OwnedLevel(player, "End_car"), 1);
    EXPECT_TRUE(OwnsSkill(player, 1));
    EXPECT_FALSE(OwnsSkill(player, 2));
    EXPECT_FALSE(OwnsSkill(player, 3));
}

}  // namespace
