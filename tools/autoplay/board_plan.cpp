/*
 * Scores boards and searches one step ahead for the gesture that raises the score most. PlanStep
 * hands a Choice each candidate step together with a copy of the board as it would look
 * afterwards; Choice rates that copy with Value and keeps the best. Value rests on three searches
 * from the Start piece: Network marks the connected pipes, PipesToReach measures the gaps from
 * them through empty tiles, and AmmoTo sums the ammunition over all ways to one end. The given
 * board is never changed, so a caller plans again from the new board after each step.
 */
#include "autoplay/board_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <map>

namespace autoplay {
namespace {

constexpr std::array<Side, 4> EverySide = {Up, Right, Down, Left};
constexpr int TopLevel = 3;
// With this many turrets on the board, ConsiderOffer passes over further turret offers, whatever
// they would add.
constexpr int MostTurrets = 5;

/// A bubble that brings more than this is wasted on one turret, which cannot fire it all.
constexpr int UsefulAmmo = 4;
constexpr double ConnectedWorth = 2;
constexpr double SpecialWorth = 0.6;
/// Each pipe still missing halves what an unconnected end is worth.
constexpr double MissingPipeFactor = 0.5;
// Small beside any connection, but above LeastGain, so a free turn that opens one more empty tile
// is still taken.
constexpr double OpenSideWorth = 0.05;
// Value per unit of gold, which makes costs and board values comparable: an offer for 20 gold must
// add more than 0.4 to pay.
constexpr double GoldWorth = 0.02;
/// Below this a step is not worth a gesture.
constexpr double LeastGain = 0.01;
/// A reroll should leave enough for a turret.
constexpr int GoldToReroll = 20;
/// Steps of the search toward one end before it gives up: enough for all 8,512 ways across a full
/// board of crosses.
constexpr int WalkBudget = 1'000'000;

Side Opposite(Side side) {
    switch (side) {
        case Up: return Down;
        case Right: return Left;
        case Down: return Up;
        case Left: return Right;
    }
    return Up;
}

/// A quarter turn anticlockwise takes right to up, up to left, left to down and down to right.
Sides TurnedOnce(Sides sides) {
    Sides turned = 0;
    if (sides & Right) turned |= Up;
    if (sides & Up) turned |= Left;
    if (sides & Left) turned |= Down;
    if (sides & Down) turned |= Right;
    return turned;
}

// May return a tile off the board, so callers check Contains before they look at it.
Tile Beside(Tile tile, Side side) {
    switch (side) {
        case Up: return {tile.column, tile.row + 1};
        case Right: return {tile.column + 1, tile.row};
        case Down: return {tile.column, tile.row - 1};
        case Left: return {tile.column - 1, tile.row};
    }
    return tile;
}

Sides OpeningsOf(const Piece& piece) {
    return Openings(piece.type, piece.turn);
}

/// Whether the pieces on `tile` and beside it on `side` face each other with openings.
bool Joined(const Board& board, Tile tile, Side side) {
    const Tile next = Beside(tile, side);
    if (!board.Contains(next) || !board.At(tile) || !board.At(next)) return false;
    return (OpeningsOf(*board.At(tile)) & side) && (OpeningsOf(*board.At(next)) & Opposite(side));
}

// Column by column, the same order as Tiles(). On five rows, column 2 and row 3 give 2 * 5 + 3 =
// 13. All vectors of per-tile marks here are indexed this way.
int Index(const Board& board, Tile tile) {
    return tile.column * board.Rows() + tile.row;
}

// What one AmmoTo call shares across its recursion. `visited` holds only the pipes of the way
// being followed, not all that were ever seen.
struct Walk {
    const Board& board;
    Tile target;
    std::vector<bool> visited;
    std::int64_t total = 0;
    int budget = WalkBudget;
};

// Goes depth first along every way without a repeated tile, and adds what each one carries to
// `total` when it meets the target. Other ends are not entered, so no way leads through them.
void Explore(Walk& walk, Tile at, std::int64_t ammo, bool fromStart) {
    for (const Side side : EverySide) {
        // Each side looked at costs one, joined or not. When the budget runs out the sum found so
        // far stands, so the result can then be too low but never too high.
        if (--walk.budget < 0) return;
        if (!Joined(walk.board, at, side)) continue;
        const Tile next = Beside(at, side);
        if (walk.visited[Index(walk.board, next)]) continue;
        const Piece& piece = *walk.board.At(next);
        if (next == walk.target) {
            // An end right beside the Start piece takes nothing through that joint.
            if (!fromStart) walk.total = std::min(walk.total + ammo, std::int64_t{1} << 40);
            continue;
        }
        if (!IsPipe(piece.type)) continue;
        // The level bonus comes before the doubling, so order along the way matters: from 1, a
        // level 2 pipe and then a level 1 doubler give (1 + 1) * 2 = 4, while the doubler first
        // gives 1 * 2 + 1 = 3.
        std::int64_t carried = ammo + piece.level - 1;
        if (piece.type == "Straight_X2") carried *= 2;
        walk.visited[Index(walk.board, next)] = true;
        // The cap keeps the next doubling, and the sum in `total`, well inside 64 bits.
        Explore(walk, next, std::min(carried, std::int64_t{1} << 30), false);
        // Unmarked again so that other ways may use this pipe too; without it, ways that share a
        // pipe would be counted once.
        walk.visited[Index(walk.board, next)] = false;
    }
}

/// The tiles that pipes joined to the Start piece reach, the Start piece's own included.
std::vector<bool> Network(const Board& board) {
    std::vector<bool> reached(board.Tiles().size(), false);
    const std::optional<Tile> start = board.Start();
    if (!start) return reached;
    std::deque<Tile> queue{*start};
    reached[Index(board, *start)] = true;
    while (!queue.empty()) {
        const Tile at = queue.front();
        queue.pop_front();
        for (const Side side : EverySide) {
            if (!Joined(board, at, side)) continue;
            const Tile next = Beside(at, side);
            // Ends are left out here, as they pass nothing on. At(next) holds a piece, because
            // Joined has checked that.
            if (reached[Index(board, next)] || !IsPipe(board.At(next)->type)) continue;
            reached[Index(board, next)] = true;
            queue.push_back(next);
        }
    }
    return reached;
}

/// For each empty tile, how many pipes it takes to bring ammunition there, counting one on the
/// tile itself; unreachable tiles have none.
std::vector<int> PipesToReach(const Board& board, const std::vector<bool>& network) {
    // Doubles as the mark for a tile not yet seen, which makes each tile enter the queue once.
    constexpr int Never = std::numeric_limits<int>::max();
    std::vector<int> pipes(network.size(), Never);
    std::deque<Tile> queue;
    for (const Tile tile : board.Tiles()) {
        if (!network[Index(board, tile)]) continue;
        // Seeds the search with the empty tiles that an opening of the network faces; each needs
        // just the one pipe laid on it.
        const Sides open = OpeningsOf(*board.At(tile));
        for (const Side side : EverySide) {
            const Tile next = Beside(tile, side);
            if (!(open & side) || !board.Contains(next) || board.At(next)) continue;
            if (pipes[Index(board, next)] == Never) queue.push_back(next);
            pipes[Index(board, next)] = 1;
        }
    }
    // Spreads breadth first over empty tiles, so the first count a tile gets is its smallest. Any
    // side may be crossed, as if a pipe of fitting shape were at hand for every tile.
    while (!queue.empty()) {
        const Tile at = queue.front();
        queue.pop_front();
        for (const Side side : EverySide) {
            const Tile next = Beside(at, side);
            if (!board.Contains(next) || board.At(next) || pipes[Index(board, next)] != Never) {
                continue;
            }
            pipes[Index(board, next)] = pipes[Index(board, at)] + 1;
            queue.push_back(next);
        }
    }
    return pipes;
}

double Worth(const std::string& type) {
    return IsTurret(type) ? 1 : SpecialWorth;
}

// The value of a connected turret: 3 with 1 ammunition, 6 with 4, and still 6 with 10.
double Fed(std::int64_t ammo) {
    return ConnectedWorth + static_cast<double>(std::min<std::int64_t>(ammo, UsefulAmmo));
}

/// The distinct turns of a kind: a cross has one, a straight two.
std::vector<int> DistinctTurns(const std::string& type) {
    std::vector<int> turns;
    std::vector<Sides> seen;
    for (int turn = 0; turn < 360; turn += 90) {
        const Sides open = Openings(type, turn);
        if (std::ranges::find(seen, open) != seen.end()) continue;
        seen.push_back(open);
        turns.push_back(turn);
    }
    return turns;
}

/// Keeps the best of the steps offered to it.
class Choice {
public:
    // Every step is measured against the value of the board as it stands, worked out once here.
    Choice(const Board& board, int gold) : before(Value(board)), gold(gold) {}

    /// `outlook`, when given, is the value that the step leads to with what follows at once.
    void Consider(Step step, Board after, int cost, std::optional<double> outlook = {}) {
        if (cost > gold) return;
        // The outlook replaces the value of `after` in the gain only; `after` itself still shows
        // just this step, without the pipe expected to follow.
        step.gain = outlook.value_or(Value(after)) - before - cost * GoldWorth;
        // A tie keeps the earlier step, so the order in which steps are offered decides between
        // equals.
        if (step.gain <= best.gain) return;
        step.after = std::move(after);
        best = std::move(step);
    }

    bool Found() const { return best.gain > LeastGain; }
    const Step& Best() const { return best; }

private:
    double before;
    int gold;
    Step best{.gain = LeastGain};
};

/// What `board` is worth once the best of the other offers is laid beside the new end on `end`,
/// less that pipe's gold; just its own worth when none of them helps. An end is bought before the
/// pipe that feeds it, and should stand where an offered pipe can join it.
double Outlook(const Board& board, Tile end, const std::vector<std::optional<Offer>>& offers,
               int boughtSlot, int goldLeft) {
    double best = Value(board);
    for (size_t slot = 0; slot < offers.size(); ++slot) {
        const std::optional<Offer>& offer = offers[slot];
        if (static_cast<int>(slot) == boughtSlot || !offer || !IsPipe(offer->type) ||
            offer->cost > goldLeft) {
            continue;
        }
        // Tries only the empty tiles touching the new end, so it sees a connection that one more
        // pipe completes, not one that needs two.
        for (const Side side : EverySide) {
            const Tile tile = Beside(end, side);
            if (!board.Contains(tile) || board.At(tile)) continue;
            for (const int turn : DistinctTurns(offer->type)) {
                Board after = board;
                after.Set(tile, Piece{offer->type, offer->level, turn});
                best = std::max(best, Value(after) - offer->cost * GoldWorth);
            }
        }
    }
    return best;
}

// Offers every placement of one tray slot to `choice`: on each empty tile in each distinct turn,
// or merged onto an equal plain pipe. The slot must hold an offer.
void ConsiderOffer(Choice& choice, const Board& board,
                   const std::vector<std::optional<Offer>>& offers, int slot, int gold) {
    const Offer& offer = *offers.at(static_cast<size_t>(slot));
    const bool known = IsEnd(offer.type) || IsPipe(offer.type);
    if (!known) return;
    if (IsTurret(offer.type) && board.CountTurrets() >= MostTurrets) return;
    for (const Tile tile : board.Tiles()) {
        const std::optional<Piece>& there = board.At(tile);
        if (!there) {
            // Ends are open all round, so they are tried in turn 0 only. Pipes need a tap for each
            // quarter, so turn 270 becomes 3 taps.
            const std::vector<int> turns =
                IsPipe(offer.type) ? DistinctTurns(offer.type) : std::vector{0};
            for (const int turn : turns) {
                Board after = board;
                after.Set(tile, Piece{offer.type, offer.level, turn});
                std::optional<double> outlook;
                if (IsEnd(offer.type)) {
                    // Can pass negative gold when the end itself is too dear; Consider then drops
                    // the step by its cost.
                    outlook = Outlook(after, tile, offers, slot, gold - offer.cost);
                }
                choice.Consider(
                    {.kind = Step::Kind::Buy, .slot = slot, .to = tile, .taps = turn / 90},
                    std::move(after), offer.cost, outlook);
            }
        } else if (there->type == offer.type && there->level == offer.level && CanMerge(*there)) {
            Board after = board;
            // The merged piece keeps the turn of the one on the board, so its joints stay as they
            // were.
            after.Set(tile, Piece{there->type, there->level + 1, there->turn});
            choice.Consider({.kind = Step::Kind::MergeOffer, .slot = slot, .to = tile},
                            std::move(after), offer.cost);
        }
    }
}

// Offers the free gestures to `choice`: turning a pipe, and dragging one pipe onto its equal.
void ConsiderBoard(Choice& choice, const Board& board) {
    for (const Tile tile : board.Tiles()) {
        const std::optional<Piece>& piece = board.At(tile);
        if (!piece || !IsPipe(piece->type)) continue;
        for (int taps = 1; taps < 4; ++taps) {
            const int turn = (piece->turn + taps * 90) % 360;
            // Skips turns that change nothing, such as 2 taps on a straight. Its 1 and 3 taps open
            // the same sides, and the tie goes to 1 as the first offered.
            if (Openings(piece->type, turn) == OpeningsOf(*piece)) continue;
            Board after = board;
            after.Set(tile, Piece{piece->type, piece->level, turn});
            choice.Consider({.kind = Step::Kind::Turn, .to = tile, .taps = taps}, std::move(after),
                            0);
        }
        if (!CanMerge(*piece)) continue;
        // Each pair comes up in both directions, since the tile left empty differs and may break a
        // different connection.
        for (const Tile other : board.Tiles()) {
            const std::optional<Piece>& onto = board.At(other);
            if (other == tile || !onto || onto->type != piece->type || onto->level != piece->level)
                continue;
            Board after = board;
            after.Set(tile, std::nullopt);
            after.Set(other, Piece{onto->type, onto->level + 1, onto->turn});
            choice.Consider({.kind = Step::Kind::MergePieces, .from = tile, .to = other},
                            std::move(after), 0);
        }
    }
}

}  // namespace

bool IsStart(const std::string& type) {
    return type == "Start";
}

bool IsEnd(const std::string& type) {
    return type.find("End") != std::string::npos || IsTurret(type);
}

bool IsTurret(const std::string& type) {
    return type.find("_turret") != std::string::npos;
}

// Start and the ends must be ruled out by name, because Openings reports them as open too. A kind
// missing from its table has no openings and so is no pipe.
bool IsPipe(const std::string& type) {
    return !IsStart(type) && !IsEnd(type) && Openings(type, 0) != 0;
}

bool CanMerge(const Piece& piece) {
    static const std::array<std::string, 4> plain = {"Straight", "L", "T", "Plus"};
    return std::ranges::find(plain, piece.type) != plain.end() && piece.level < TopLevel;
}

Sides Openings(const std::string& type, int turn) {
    static const std::map<std::string, Sides> unturned = {
        {"Straight", Left | Right},        {"Straight_X2", Left | Right},
        {"Straight_Income", Left | Right}, {"L", Up | Right},
        {"T", Left | Right | Down},        {"Plus", AllSides},
    };
    if (IsStart(type) || IsEnd(type)) return AllSides;
    const auto found = unturned.find(type);
    if (found == unturned.end()) return 0;
    Sides sides = found->second;
    // Brings any multiple of 90 into 0 to 3 quarters, negative ones included: -90 becomes 3. An L,
    // open up and right, is open left and up after one quarter.
    const int quarters = ((turn / 90) % 4 + 4) % 4;
    for (int i = 0; i < quarters; ++i) sides = TurnedOnce(sides);
    return sides;
}

// Board

Board::Board(int columns, int rows)
    : columns(columns), rows(rows), pieces(static_cast<size_t>(columns * rows)) {}

bool Board::Contains(Tile tile) const {
    return tile.column >= 0 && tile.column < columns && tile.row >= 0 && tile.row < rows;
}

// The tile must be on the board. The index alone does not tell: with five rows, column 0 and row 5
// share index 5 with column 1 and row 0.
const std::optional<Piece>& Board::At(Tile tile) const {
    return pieces.at(static_cast<size_t>(Index(*this, tile)));
}

void Board::Set(Tile tile, std::optional<Piece> piece) {
    pieces.at(static_cast<size_t>(Index(*this, tile))) = std::move(piece);
}

std::vector<Tile> Board::Tiles() const {
    std::vector<Tile> tiles;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) tiles.push_back({column, row});
    }
    return tiles;
}

std::optional<Tile> Board::Start() const {
    for (const Tile tile : Tiles()) {
        if (At(tile) && IsStart(At(tile)->type)) return tile;
    }
    return std::nullopt;
}

int Board::CountTurrets() const {
    return static_cast<int>(std::ranges::count_if(
        pieces, [](const std::optional<Piece>& piece) { return piece && IsTurret(piece->type); }));
}

// The walk starts with a single bubble's 1, so plain level 1 pipes deliver 1 for each separate
// way.
int Board::AmmoTo(Tile end) const {
    const std::optional<Tile> start = Start();
    if (!start || !Contains(end) || !At(end) || !IsEnd(At(end)->type)) return 0;
    Walk walk{.board = *this, .target = end, .visited = std::vector<bool>(pieces.size(), false)};
    walk.visited[Index(*this, *start)] = true;
    Explore(walk, *start, 1, true);
    return static_cast<int>(std::min<std::int64_t>(walk.total, std::numeric_limits<int>::max()));
}

double Value(const Board& board) {
    const std::vector<bool> network = Network(board);
    const std::vector<int> pipes = PipesToReach(board, network);
    double value = 0;
    for (const Tile tile : board.Tiles()) {
        const std::optional<Piece>& piece = board.At(tile);
        if (!piece) {
            // An empty tile counts once, however many openings face it.
            if (pipes[Index(board, tile)] == 1) value += OpenSideWorth;
            continue;
        }
        if (!IsEnd(piece->type)) continue;
        if (const int ammo = board.AmmoTo(tile); ammo > 0) {
            value += Worth(piece->type) * Fed(ammo);
            continue;
        }
        int fewest = std::numeric_limits<int>::max();
        // For an end without ammunition, takes the cheapest of its empty neighbours. An end walled
        // in by pieces, or out of the network's reach, adds nothing.
        for (const Side side : EverySide) {
            const Tile next = Beside(tile, side);
            if (board.Contains(next) && !board.At(next)) {
                fewest = std::min(fewest, pipes[Index(board, next)]);
            }
        }
        if (fewest != std::numeric_limits<int>::max()) {
            // A turret one pipe short is worth 3 * 0.5 = 1.5 and two pipes short 0.75, so every
            // pipe laid toward it raises the value before it connects.
            value += Worth(piece->type) * Fed(1) * std::pow(MissingPipeFactor, fewest);
        }
    }
    return value;
}

// Offers are considered before the gestures on the board, so an offer wins a tie with a turn or a
// merge. With no step above LeastGain, it falls back to a reroll and then to the start.
Step PlanStep(const Board& board, const std::vector<std::optional<Offer>>& offers, int gold,
              int rerollsLeft) {
    Choice choice(board, gold);
    for (size_t slot = 0; slot < offers.size(); ++slot) {
        if (offers[slot]) ConsiderOffer(choice, board, offers, static_cast<int>(slot), gold);
    }
    ConsiderBoard(choice, board);
    if (choice.Found()) return choice.Best();
    if (rerollsLeft > 0 && gold >= GoldToReroll) return {.kind = Step::Kind::Reroll};
    return {.kind = Step::Kind::Start};
}

}  // namespace autoplay
