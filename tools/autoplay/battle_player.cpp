/*
 * Plays battles by reading the game's state as JSON and answering with gestures on its screen.
 * PlayBattle alternates PlaySetup and PlayWave until a wave is lost or the chapter won. In the
 * setup phase each planned step is carried out and the board is read again and compared with the
 * plan; in a wave the free fire button is held or released as ammunition and distance demand.
 * Limits on gestures and waiting turn a game that makes no progress into a Stuck exception.
 */
#include "autoplay/battle_player.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace autoplay {

using engine::Vec2;
using nlohmann::json;

namespace {

// Limits the waiting of a whole setup phase added up, not a single wait.
constexpr double SetupSeconds = 30;
// How long the bot holds back its own moves for a pending tutorial that asks for nothing.
constexpr double TutorialPauseSeconds = 3;
constexpr double RestSeconds = 0.25;
constexpr double DropSettleSeconds = 0.4;
constexpr double StartSeconds = 3;
/// No wave of the game lasts this long; one that does is stuck.
constexpr double LongestWaveSeconds = 1200;
constexpr double WaveEndSeconds = 15;
/// A setup phase that needs more gestures than this goes round in circles.
constexpr int MostGestures = 80;
constexpr int MostPrompts = 200;
constexpr int RerollsPerSetup = 3;
/// Gestures that did not come out as planned, before the bot gives up.
constexpr int MostMisses = 3;

// Two thresholds keep the button from flickering: free fire starts at 8 rounds, goes on at 5 and
// stops at 3.
constexpr int FreeFireAmmoToStart = 8;
constexpr int FreeFireAmmoToStop = 4;
constexpr float NearTurret = 12;

// at() throws when a member is missing, so a changed state format is not mistaken for a zero.
int Statistic(const json& state, const char* name) {
    return state.at("player").at("Statistic").at(name).get<int>();
}

int GoldBattle(const json& state) {
    return state.at("player").at("Currency").at("GoldBattle").get<int>();
}

engine::Vec3 PositionOf(const json& unit) {
    const json& at = unit.at("position");
    return {at.at(0).get<float>(), at.at(1).get<float>(), at.at(2).get<float>()};
}

std::string Describe(const Step& step) {
    switch (step.kind) {
        case Step::Kind::Buy:
            return fmt::format("buy slot {} for ({}, {}) with {} taps", step.slot, step.to.column,
                               step.to.row, step.taps);
        case Step::Kind::MergeOffer:
            return fmt::format("merge slot {} into ({}, {})", step.slot, step.to.column,
                               step.to.row);
        case Step::Kind::MergePieces:
            return fmt::format("merge ({}, {}) into ({}, {})", step.from.column, step.from.row,
                               step.to.column, step.to.row);
        case Step::Kind::Turn:
            return fmt::format("turn ({}, {}) {} times", step.to.column, step.to.row, step.taps);
        case Step::Kind::Reroll: return "reroll";
        case Step::Kind::Start: return "start";
    }
    return "";
}

}  // namespace

// Counts, by type, the end pieces that are lit and reached by at least one path. Without a board
// the result is empty.
EndUse FedEnds(const json& board) {
    EndUse fed;
    if (!board.is_object()) return fed;
    for (const json& tile : board.at("tiles")) {
        const json& piece = tile.at("piece");
        if (piece.is_null() || !IsEnd(piece.at("type").get<std::string>())) continue;
        if (piece.value("paths", 0) > 0 && piece.value("lit", false)) {
            ++fed[piece.at("type").get<std::string>()];
        }
    }
    return fed;
}

// Takes the fullest turret and the smallest distance over all pairs, which need not belong to the
// same turret. Without zombies or turrets the distance stays at its maximum and the answer is
// false.
bool WantsFreeFire(const json& battle, bool holding) {
    if (!battle.is_object() || battle.at("state") != "Battle") return false;
    int most = 0;
    float nearest = std::numeric_limits<float>::max();
    for (const json& turret : battle.at("turrets")) {
        most = std::max(most, turret.at("ammo").get<int>());
        for (const json& zombie : battle.at("zombies")) {
            nearest = std::min(nearest, engine::Distance(PositionOf(turret), PositionOf(zombie)));
        }
    }
    return nearest < NearTurret && most >= (holding ? FreeFireAmmoToStop : FreeFireAmmoToStart);
}

// Returns once the battle has begun. Each pass reads the state anew and does one thing: answer a
// prompt, wait, or carry out a step planned from the current board.
void BattlePlayer::PlaySetup() {
    int rerollsLeft = RerollsPerSetup;
    int gestures = 0;
    int prompts = 0;
    int misses = 0;
    double waited = 0;
    double waitedForTutorial = 0;
    for (;;) {
        const json state = screen.State();
        if (BattleStateOf(state) == "Battle") return;
        // A claim comes before a tutorial gesture, and at most one of them is done per pass,
        // because either can change the state just read.
        if (screen.PressIfPressable("BtnClaim") || screen.FollowTutorial(state)) {
            if (++prompts > MostPrompts) {
                throw Stuck(
                    fmt::format("The setup phase asked for more than {} claims and "
                                "tutorial gestures",
                                MostPrompts));
            }
            waitedForTutorial = 0;
            continue;
        }
        // A tutorial between two of its steps may refuse what the bot would do on its own.
        const bool tutorialPending = state.at("tutorial").is_object();
        // At 0.25 s a rest, a silent tutorial holds the bot back for 12 rests. After that it makes
        // its own moves until the next prompt sets the count to zero.
        if (BattleStateOf(state) != "Setup" || !screen.Pressable("BtnStart") ||
            (tutorialPending && waitedForTutorial < TutorialPauseSeconds)) {
            if ((waited += RestSeconds) > SetupSeconds) {
                throw Stuck(
                    fmt::format("Waited {} s for the setup phase's BtnStart", SetupSeconds));
            }
            waitedForTutorial += RestSeconds;
            screen.Driver().Step(RestSeconds);
            continue;
        }
        if (++gestures > MostGestures) {
            throw Stuck(fmt::format("The setup phase took more than {} gestures", MostGestures));
        }
        // Reading the board again each time means that a gesture that went wrong is planned afresh
        // instead of repeated blindly.
        const BoardView view = ReadBoard(state.at("board"));
        const Step step = PlanStep(view.board, view.offers, GoldBattle(state), rerollsLeft);
        if (step.kind == Step::Kind::Start) {
            screen.Shot(
                fmt::format("chapter{}_wave{}_setup", ChapterOf(state), Statistic(state, "Wave")));
            return StartWave();
        }
        if (step.kind == Step::Kind::Reroll) {
            --rerollsLeft;
            screen.Press("BtnReroll", StartSeconds);
            continue;
        }
        // Misses add up over the whole phase, even with good gestures in between; the third one
        // gives up.
        if (!Carry(step, view) && ++misses >= MostMisses) {
            throw Stuck(fmt::format("The board did not follow the gesture to {}", Describe(step)));
        }
    }
}

// Performs a step and tells whether the board then matches `step.after`, which must be set. Start
// and Reroll are handled by the caller.
bool BattlePlayer::Carry(const Step& step, const BoardView& view) {
    const auto offerAt = [&](int slot) { return view.offerCentres.at(static_cast<size_t>(slot)); };
    switch (step.kind) {
        case Step::Kind::Buy:
        case Step::Kind::MergeOffer:
            // An offer without a known centre cannot be dragged, which counts as a miss.
            if (!offerAt(step.slot)) return false;
            screen.Drag(*offerAt(step.slot), view.CentreOf(step.to));
            break;
        case Step::Kind::MergePieces:
            screen.Drag(view.CentreOf(step.from), view.CentreOf(step.to));
            break;
        default: break;
    }
    screen.Driver().Step(DropSettleSeconds);
    // A bought piece may need turning after the drop, so Buy drags and then taps, while Turn only
    // taps.
    if (step.kind == Step::Kind::Buy || step.kind == Step::Kind::Turn) {
        for (int tap = 0; tap < step.taps; ++tap) screen.Tap(view.CentreOf(step.to));
        screen.Driver().Step(DropSettleSeconds);
    }
    const BoardView now = ReadBoard(screen.State().at("board"));
    // Compares the whole board, so an unplanned change on another tile is a miss as well.
    for (const Tile tile : now.board.Tiles()) {
        const std::optional<Piece>& piece = now.board.At(tile);
        const std::optional<Piece>& planned = step.after->At(tile);
        if (piece.has_value() != planned.has_value()) return false;
        if (!piece) continue;
        if (piece->type != planned->type || piece->level != planned->level) return false;
        // Openings are compared instead of turns, since different turns can leave a piece with the
        // same openings.
        if (Openings(piece->type, piece->turn) != Openings(planned->type, planned->turn)) {
            return false;
        }
    }
    return true;
}

// If the battle does not begin soon after the first press, the game has to be told to go on with
// BtnContinueAnyway.
void BattlePlayer::StartWave() {
    screen.Press("BtnStart", StartSeconds);
    const auto begun = [&] { return BattleStateOf(screen.State()) == "Battle"; };
    if (screen.Driver().StepUntil(begun, RestSeconds)) return;
    screen.Press("BtnContinueAnyway", StartSeconds);
    screen.WaitFor(begun, StartSeconds, "the wave to start");
}

WaveReport BattlePlayer::PlayWave() {
    json state = screen.State();
    // The fed ends are read before the fight and stay as they were at its start.
    WaveReport report{.chapter = ChapterOf(state),
                      .wave = Statistic(state, "Wave"),
                      .fed = FedEnds(state.at("board"))};
    bool holding = false;
    bool shotTaken = false;
    while (BattleStateOf(state) == "Battle") {
        if (report.seconds > LongestWaveSeconds) {
            throw Stuck(
                fmt::format("Wave {} went on for more than {} s", report.wave, LongestWaveSeconds));
        }
        // Not while the button is held, since a tutorial gesture needs the same pointer. The
        // gesture is charged as one rest, so that endless prompts still run into the time limit.
        if (!holding && screen.FollowTutorial(state)) {
            report.seconds += RestSeconds;
            state = screen.State();
            continue;
        }
        const bool wanted = WantsFreeFire(state.at("battle"), holding);
        if (wanted && !holding) {
            // If the button cannot be pressed now, `holding` stays false and the next round tries
            // again.
            if (const std::optional<Vec2> button = screen.Pressable("BtnFreeFire")) {
                screen.Driver().Down(*button);
                holding = true;
            }
        } else if (!wanted && holding) {
            screen.Driver().Up();
            holding = false;
        }
        if (!shotTaken && !state.at("battle").at("zombies").empty()) {
            screen.Shot(fmt::format("chapter{}_wave{}_fight", report.chapter, report.wave));
            shotTaken = true;
        }
        screen.Driver().Step(RestSeconds);
        report.seconds += RestSeconds;
        state = screen.State();
    }
    // The wave can end with the button still held; later gestures need the pointer released.
    if (holding) screen.Driver().Up();

    // Refreshes the outer `state`, so the code below judges the very state that ended the wait.
    const auto ended = [&] {
        state = screen.State();
        const std::string now = BattleStateOf(state);
        return now == "Setup" || now == "OnGameOver" || now.empty() ||
               ChapterOf(state) != report.chapter;
    };
    screen.WaitFor(ended, WaveEndSeconds, fmt::format("the end of wave {}", report.wave));
    const json& battle = state.at("battle");
    report.baseHP = battle.is_object() ? battle.at("baseHP").get<int>() : 0;
    // The chapter is compared first, because the next one may already be in its own setup phase
    // and would pass for an ordinary win.
    if (ChapterOf(state) != report.chapter) {
        report.end = WaveEnd::ChapterWon;
    } else if (BattleStateOf(state) == "Setup") {
        report.end = WaveEnd::Won;
    }
    return report;
}

// Each wave is reported to `onWave` and added to the totals, a lost one too, but only the others
// count in wavesWon. The wave that wins the chapter is among them, and baseHP is that of the last
// wave.
BattleReport BattlePlayer::PlayBattle(const std::function<void(const WaveReport&)>& onWave) {
    BattleReport battle{.chapter = ChapterOf(screen.State())};
    for (;;) {
        PlaySetup();
        const WaveReport wave = PlayWave();
        onWave(wave);
        battle.seconds += wave.seconds;
        battle.baseHP = wave.baseHP;
        for (const auto& [kind, count] : wave.fed) battle.fed[kind] += count;
        if (wave.end == WaveEnd::Lost) return battle;
        ++battle.wavesWon;
        if (wave.end == WaveEnd::ChapterWon) {
            battle.won = true;
            return battle;
        }
    }
}

}  // namespace autoplay
