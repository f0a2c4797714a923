/*
 * Reads the game's JSON state into a board, a tray and points, and turns what the bot wants into
 * pointer gestures on the driver. The readers are plain functions over JSON; `ReadBoard` takes its
 * points through `PointOf`. The gestures build on one another: `Press` waits through `WaitFor` and
 * then uses `Tap`, while `FollowTutorial` chooses between a bubble, a tap and a drag. Most
 * gestures also run the game on for a moment, so a state read before one is stale after it.
 */
#include "autoplay/screen.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace autoplay {

using engine::Vec2;
using nlohmann::json;

namespace {

/// A hand lingers on the target before it lets go, so that the piece settles under it.
constexpr int DragFrames = 10;
constexpr int RestFrames = 6;
constexpr double TapRestSeconds = 0.15;
constexpr double BubbleRestSeconds = 0.5;
constexpr double HandRestSeconds = 0.5;

}  // namespace

Vec2 BoardView::CentreOf(Tile tile) const {
    // Centres lie column by column: with 5 rows, column 2 and row 3 give 2 * 5 + 3 = 13. The row
    // must be on the board, because the index alone does not tell a large row from the next
    // column.
    return tileCentres.at(static_cast<size_t>(tile.column * board.Rows() + tile.row));
}

BoardView ReadBoard(const json& board) {
    if (!board.is_object()) throw Stuck("The battle scene shows no board");
    // The size comes from the tiles themselves, as the largest index plus one. It takes a pass of
    // its own because the index of a centre depends on the final number of rows.
    int columns = 0;
    int rows = 0;
    for (const json& tile : board.at("tiles")) {
        columns = std::max(columns, tile.at("column").get<int>() + 1);
        rows = std::max(rows, tile.at("row").get<int>() + 1);
    }
    BoardView view{.board = Board(columns, rows),
                   .tileCentres = std::vector<Vec2>(static_cast<size_t>(columns * rows))};
    for (const json& tile : board.at("tiles")) {
        const Tile at{tile.at("column").get<int>(), tile.at("row").get<int>()};
        view.tileCentres.at(static_cast<size_t>(at.column * rows + at.row)) =
            PointOf(tile.at("at"));
        const json& piece = tile.at("piece");
        // An empty tile has its centre stored by now, so it can still be the target of a drag.
        if (piece.is_null()) continue;
        view.board.Set(at, Piece{piece.at("type").get<std::string>(), piece.at("level").get<int>(),
                                 piece.at("turn").get<int>()});
    }
    // Both lists grow together, so that one index means the same slot in each. A tray of [null,
    // offer] keeps the offer at 1.
    for (const json& offer : board.at("tray")) {
        if (offer.is_null()) {
            view.offers.emplace_back();
            view.offerCentres.emplace_back();
            continue;
        }
        view.offers.push_back(Offer{offer.at("type").get<std::string>(),
                                    offer.at("level").get<int>(), offer.at("cost").get<int>()});
        view.offerCentres.push_back(PointOf(offer.at("at")));
    }
    return view;
}

Screen::Screen(playtest::Driver& driver, std::optional<std::filesystem::path> shots)
    : driver(driver), shots(std::move(shots)) {
    // The parameter has been moved from and hides the member, hence `this->`.
    if (this->shots) std::filesystem::create_directories(*this->shots);
}

Vec2 PointOf(const json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

std::string SceneOf(const json& state) {
    return state.at("scene").get<std::string>();
}

std::string BattleStateOf(const json& state) {
    // The key must exist, but its value may be null.
    const json& battle = state.at("battle");
    return battle.is_object() ? battle.at("state").get<std::string>() : "";
}

int ChapterOf(const json& state) {
    return state.at("player").at("Statistic").at("LevelMap").get<int>();
}

json Screen::State() const {
    return driver.State();
}

std::optional<Vec2> Screen::Pressable(std::string_view control) const {
    const std::optional<playtest::Widget> widget = driver.FindPressable(control);
    if (!widget) return std::nullopt;
    return widget->rect.Center();
}

void Screen::Press(std::string_view control, double seconds) {
    // `what` completes the sentence that `WaitFor` throws: "Waited 5 s for X to be pressable, in
    // Y".
    WaitFor([&] { return Pressable(control).has_value(); }, seconds,
            fmt::format("{} to be pressable", control));
    Tap(*Pressable(control));
}

bool Screen::PressIfPressable(std::string_view control) {
    const std::optional<Vec2> at = Pressable(control);
    if (at) Tap(*at);
    return at.has_value();
}

void Screen::WaitFor(const std::function<bool()>& done, double seconds, std::string_view what) {
    if (driver.StepUntil(done, seconds)) return;
    throw Stuck(fmt::format("Waited {} s for {}, in {}", seconds, what,
                            driver.State().at("scene").get<std::string>()));
}

void Screen::Tap(Vec2 at) {
    driver.Tap(at);
    driver.Step(TapRestSeconds);
}

void Screen::Drag(Vec2 from, Vec2 to) {
    driver.Down(from);
    // Starts at 1 because the pointer is already down at `from`. The fifth move is halfway, and
    // the tenth lands exactly on `to`.
    for (int i = 1; i <= DragFrames; ++i) {
        driver.Move(glm::mix(from, to, static_cast<float>(i) / DragFrames));
    }
    for (int i = 0; i < RestFrames; ++i) driver.Move(to);
    driver.Up();
}

bool Screen::FollowTutorial(const json& state) {
    // A bubble goes before the hand. `state` is not read again afterwards, so the caller needs a
    // fresh one for the next step.
    if (PressIfPressable("BtnBubble")) {
        driver.Step(BubbleRestSeconds);
        return true;
    }
    const json& tutorial = state.at("tutorial");
    if (!tutorial.is_object() || !tutorial.contains("hand") || !tutorial.at("hand").is_object()) {
        return false;
    }
    const json& hand = tutorial.at("hand");
    const Vec2 from = PointOf(hand.at("from"));
    // A hand without a destination means a tap, which rests 0.15 s in `Tap` and another 0.5 s
    // below.
    if (hand.contains("to") && !hand.at("to").is_null()) {
        Drag(from, PointOf(hand.at("to")));
    } else {
        Tap(from);
    }
    driver.Step(HandRestSeconds);
    return true;
}

void Screen::Shot(std::string_view name) {
    if (!shots) return;
    // The count goes up before it is used, so the first picture starts with 001.
    driver.Shot(*shots / fmt::format("{:03}_{}.png", ++shotsTaken, name));
}

}  // namespace autoplay
