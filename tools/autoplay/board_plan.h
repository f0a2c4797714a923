#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace autoplay {

/// The sides of a tile, as bits. Up is toward the next row, right toward the next column.
enum Side : std::uint8_t { Up = 1, Right = 2, Down = 4, Left = 8 };
using Sides = std::uint8_t;
inline constexpr Sides AllSides = Up | Right | Down | Left;

/// A piece as the screen shows it: its kind ("Start", "L", "gatling_turret", "End_rocket"), its
/// level and its turn in degrees anticlockwise.
struct Piece {
    std::string type;
    int level = 1;
    int turn = 0;

    bool operator==(const Piece&) const = default;
};

struct Tile {
    int column = 0;
    int row = 0;

    bool operator==(const Tile&) const = default;
};

bool IsStart(const std::string& type);
/// Ends take ammunition and pass none on: the turrets and the special pieces.
bool IsEnd(const std::string& type);
bool IsTurret(const std::string& type);
/// A pipe that the bot knows how to lay: it passes ammunition on through its openings.
bool IsPipe(const std::string& type);
/// Only the plain pipes have further levels, up to the third.
bool CanMerge(const Piece& piece);
/// The open sides of a kind at a turn. The Start piece and the ends are open all round; a kind
/// that the bot does not know has none.
Sides Openings(const std::string& type, int turn);

/// The pieces on the tiles, with the rules by which they join. Tiles are kept column by column,
/// bottom to top, as the screen lists them.
class Board {
public:
    explicit Board(int columns = 5, int rows = 5);

    int Columns() const { return columns; }
    int Rows() const { return rows; }
    bool Contains(Tile tile) const;
    const std::optional<Piece>& At(Tile tile) const;
    void Set(Tile tile, std::optional<Piece> piece);
    std::vector<Tile> Tiles() const;
    std::optional<Tile> Start() const;
    int CountTurrets() const;

    /// The ammunition that one bubble from the Start piece brings to the end on this tile, summed
    /// over every way to it; 0 when none leads there. A way passes through one pipe at least and
    /// through no end. Each pipe adds its level beyond the first, and a doubler then doubles.
    int AmmoTo(Tile end) const;

private:
    int columns;
    int rows;
    std::vector<std::optional<Piece>> pieces;
};

/// How much the bot likes a board: ends that ammunition reaches, and the more of it the better up
/// to what a turret can fire; ends that a few pipes would connect count for a part of that; and
/// open sides of the connected pipes toward empty tiles count a little, as room to grow.
double Value(const Board& board);

/// An offer of the tray. An empty slot has no offer.
struct Offer {
    std::string type;
    int level = 1;
    int cost = 0;
};

/// The next thing to do in a setup phase.
struct Step {
    enum class Kind {
        /// Drag the offer of `slot` to the empty tile `to`, then tap it `taps` times.
        Buy,
        /// Drag the offer of `slot` onto the equal piece on `to`.
        MergeOffer,
        /// Drag the piece on `from` onto the equal piece on `to`.
        MergePieces,
        /// Tap the pipe on `to` `taps` times.
        Turn,
        Reroll,
        /// Press start: nothing else is worth doing.
        Start,
    };
    Kind kind = Kind::Start;
    int slot = 0;
    Tile from;
    Tile to;
    int taps = 0;
    /// What it adds to the board's value, less what its gold is worth.
    double gain = 0;

    /// The board after the step, when it is a gesture on the board.
    std::optional<Board> after;
};

/// How much the bot has used each kind of end: the ends of that kind that were fed as a wave
/// started, summed over the waves.
using EndUse = std::map<std::string, int, std::less<>>;

/// The most useful gesture on `board` with these offers and that much gold. A reroll when nothing
/// pays off, the gold allows and `rerollsLeft` is above 0; otherwise the start.
Step PlanStep(const Board& board, const std::vector<std::optional<Offer>>& offers, int gold,
              int rerollsLeft);

}  // namespace autoplay
