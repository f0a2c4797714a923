/*
 * Plays at random and watches what comes of it. Run alternates Act, which picks one weighted
 * random action, with Check, which reads the state afresh and looks for logged errors, counted
 * failures, negative currencies and screens with no way out. Actions pass through Note into a
 * short history that Report copies into each fault, so an action has to be noted before it is
 * carried out. Random choices draw from one seeded generator, so adding, removing or reordering a
 * draw changes the rest of a run for the same seed.
 */
#include "monkey/monkey.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "autoplay/battle_player.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"

namespace monkey {

using autoplay::BattleStateOf;
using autoplay::ChapterOf;
using autoplay::PointOf;
using autoplay::SceneOf;
using engine::Vec2;
using nlohmann::json;

namespace {

/// A screen whose pressable controls stay the same this long, whatever is pressed, has no way
/// out. The longest wave is far shorter, and the pause button changes the screen at once.
constexpr double NoWayOutSeconds = 600;
/// Loading and the curtains between scenes take a few seconds with nothing to press.
constexpr double NothingPressableSeconds = 120;
// How many actions lead up to a fault in its report; older ones are dropped.
constexpr size_t ActionsKept = 16;
// The run ends once this many faults are kept, and Report drops those beyond it.
constexpr size_t FaultsKept = 20;

/// What the game logs as an error in the course of sound play: notes on the tutorial, the quests'
/// resets, the rewards, the player's level and the end of a battle, a projectile whose shooter died
/// before it flew, an upgrade refused, and the ranking while no server answers. Any other error is
/// a fault.
constexpr std::string_view ExpectedErrors[] = {"Tutorial Done",
                                               "ShowHandGuideClick: ",
                                               "Reset weekly quest",
                                               "CheckGarageUpgradeNotification",
                                               "EXP: ",
                                               "Reward:",
                                               "Game Over! Player won: ",
                                               "SrcUnit is null",
                                               "Not enough ",
                                               "Error fetching leaderboard: ",
                                               "Current EXP: ",
                                               "Level: ",
                                               "Exp: ",
                                               "Error updating leaderboard: ",
                                               "Error while fetching data: ",
                                               "Failed to update player level: "};

/// The keys that a player may press. The game's debug keys (digits that end a wave, letters that
/// reset the rewards or the quests, F1) are for its developers, and are left alone.
constexpr engine::Key Keys[] = {
    engine::Key::Escape, engine::Key::Return,    engine::Key::Backspace,  engine::Key::Tab,
    engine::Key::Delete, engine::Key::LeftArrow, engine::Key::RightArrow, engine::Key::Home,
    engine::Key::End,    engine::Key::LeftShift, engine::Key::E,          engine::Key::Q,
};

// Input that text fields may handle badly: blanks, accents, wide characters, markup, JSON and a
// long run of letters.
constexpr const char* Texts[] = {
    "a",         "Zed",   "1234",
    " ",         "ÄÖÜ ñ", "<b>",
    "{\"x\":1}", "名前",  "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"};

std::string Describe(Vec2 point) {
    return fmt::format("({:.0f}, {:.0f})", point.x, point.y);
}

/// Every whole number in `value` below zero, by its path.
void FindNegative(const json& value, const std::string& path, std::vector<std::string>& found) {
    // Paths grow by a dot and the key: {"a": {"b": -5}} under "Currency" gives "Currency.a.b is
    // -5". Fractions are passed over.
    if (value.is_number_integer() && value.get<long long>() < 0) {
        found.push_back(fmt::format("{} is {}", path, value.get<long long>()));
    } else if (value.is_object()) {
        for (const auto& [key, member] : value.items())
            FindNegative(member, path + "." + key, found);
    }
}

}  // namespace

Monkey::Monkey(playtest::Driver& driver, std::uint64_t seed,
               std::optional<std::filesystem::path> shots)
    : driver(driver), shots(std::move(shots)), screen(driver, std::nullopt), random(seed) {
    // `this->` is needed: the plain name means the parameter, which has been moved from.
    if (this->shots) std::filesystem::create_directories(*this->shots);
}

void Monkey::Run(double seconds) {
    const double start = engine::Time::RealNow();
    const auto elapsed = [&] { return engine::Time::RealNow() - start; };
    // Time is looked at between actions only, so a long one, such as a wave played by the bot, can
    // carry the run past `seconds`.
    while (!stuck && elapsed() < seconds && tally.faults.size() < FaultsKept) {
        const json state = driver.State();
        Act(state);
        // Updated before Check, which measures its waiting times and stamps its faults with it.
        tally.seconds = elapsed();
        ++tally.actions;
        Check();
    }
    tally.seconds = elapsed();
    tally.chapter = ChapterOf(driver.State());
    if (shots) driver.Shot(*shots / "end.png");
}

void Monkey::Act(const json& state) {
    const std::string battle = BattleStateOf(state);
    // The tutorial takes the input until it is followed; a player follows it sooner or later.
    if (state.at("tutorial").is_object() && Uniform(0, 1) < 0.4) {
        // When the tutorial offers nothing to follow, control falls through to the ordinary
        // actions below.
        if (screen.FollowTutorial(state)) return Note("follow the tutorial");
    }
    // The bot gets a turn now and then so that waves are played sensibly and the run moves on to
    // later chapters, which random taps would seldom reach.
    if (battle == "Setup" && Uniform(0, 1) < 0.03) return LetTheBotPlay(state);

    // One roll is compared with rising limits, so each share is the gap to the limit before: 50%
    // taps on controls, 10% taps anywhere, 12% drags, 4% keys, 2% typing, 2% holds, and the last
    // 20% waits. A roll of 0.65 passes 0.50 and 0.60 and drags.
    const double roll = Uniform(0, 1);
    if (roll < 0.50) return TapControl();
    if (roll < 0.60) return TapAnywhere();
    if (roll < 0.72) return DragSomething(state);
    if (roll < 0.76) return PressKey();
    if (roll < 0.78) return TypeText();
    if (roll < 0.80) {
        const Vec2 at = AnyPoint();
        Note("hold " + Describe(at));
        driver.Down(at);
        driver.Step(Uniform(0.5, 2));
        driver.Up();
        return;
    }
    Wait(Uniform(0.5, 6));
}

// Takes its own state, since the one given to Act is out of date once the action is done.
void Monkey::Check() {
    const json state = driver.State();
    const std::string scene = SceneOf(state);
    // Counts entries into a scene, not actions spent in it: going from A to B and back to A counts
    // A twice.
    if (scene != lastScene) {
        ++tally.scenes[scene];
        lastScene = scene;
    }

    const playtest::Journal journal = driver.TakeJournal();
    for (const playtest::Message& message : journal.messages) {
        if (message.level != engine::LogLevel::Error) continue;
        // Matched by prefix, because the expected messages go on with values that change.
        const bool expected = std::ranges::any_of(
            ExpectedErrors, [&](std::string_view text) { return message.text.starts_with(text); });
        if (!expected) Report(scene, "error logged: " + message.text);
    }
    // The game's counter is a running total, so only the rise is reported: from 2 to 5 gives "3
    // failures counted", and nothing more until it rises again.
    if (const int failures = state.at("failures").get<int>(); failures > failuresSeen) {
        Report(scene, fmt::format("{} failures counted", failures - failuresSeen));
        failuresSeen = failures;
    }
    std::vector<std::string> negative;
    FindNegative(state.at("player").at("Currency"), "Currency", negative);
    for (const std::string& found : negative) Report(scene, found);

    // A sorted set, so that neither the order of the widgets nor a repeated path makes a screen
    // look new.
    std::set<std::string> pressable;
    for (const playtest::Widget& widget : driver.Widgets()) {
        if (widget.pressable == true) pressable.insert(widget.path);
    }
    // The screen's identity: scene, battle state and the paths of its pressable controls. Text or
    // pictures that change do not count as a way out.
    std::string now = scene + "|" + BattleStateOf(state);
    for (const std::string& path : pressable) now += "|" + path;
    if (now != lastScreen) {
        // A screen met before is not counted again, but coming back to it still restarts the clock
        // below.
        if (screensSeen.insert(now).second) ++tally.screens;
        lastScreen = now;
        screenSince = tally.seconds;
    } else if (tally.seconds - screenSince > NoWayOutSeconds) {
        Report(scene, fmt::format("no way out: the same {} controls for {:.0f} s", pressable.size(),
                                  tally.seconds - screenSince));
        // Ends the run after this Check, since further random actions would most likely only
        // repeat the fault.
        stuck = true;
    }
    // A tutorial takes the input from everything but what its hand shows.
    const json& tutorial = state.at("tutorial");
    // Type and step together, so that the same step number in another tutorial counts as progress.
    // Empty means that no tutorial is running.
    const std::string step = tutorial.is_object() ? tutorial.at("type").get<std::string>() + " " +
                                                        tutorial.at("step").dump()
                                                  : "";
    if (step != lastTutorialStep) {
        lastTutorialStep = step;
        // This clock is separate from the screen's, because controls may come and go while the
        // tutorial stands still.
        tutorialStepSince = tally.seconds;
    } else if (!step.empty() && tally.seconds - tutorialStepSince > NoWayOutSeconds) {
        Report(scene, fmt::format("no way out: the tutorial stays at {} for {:.0f} s", step,
                                  tally.seconds - tutorialStepSince));
        stuck = true;
    }
    if (!pressable.empty()) {
        // A negative time means that something can be pressed; the clock starts at the first Check
        // that finds nothing.
        nothingPressableSince = -1;
    } else if (nothingPressableSince < 0) {
        nothingPressableSince = tally.seconds;
    } else if (tally.seconds - nothingPressableSince > NothingPressableSeconds) {
        Report(scene, fmt::format("no way out: nothing to press for {:.0f} s",
                                  tally.seconds - nothingPressableSince));
        stuck = true;
    }
}

void Monkey::Note(std::string action) {
    // The time is that of the last completed action, as Run updates it after Act returns.
    lastActions.push_back(fmt::format("{:.1f} s: {}", tally.seconds, std::move(action)));
    if (tracing) fmt::print(stderr, "{}\n", lastActions.back());
    // Trimmed after the trace is printed, so the newest action is still at the back and at most 16
    // remain.
    if (lastActions.size() > ActionsKept) lastActions.pop_front();
}

void Monkey::Report(const std::string& scene, std::string what) {
    // A single Check can find several faults, so the limit is needed here as well as in Run.
    if (tally.faults.size() >= FaultsKept) return;
    // Taken before the fault is added, hence the + 1: the first fault's picture is fault01.png,
    // and the numbers follow the order of the list.
    if (shots) driver.Shot(*shots / fmt::format("fault{:02}.png", tally.faults.size() + 1));
    tally.faults.push_back({.seconds = tally.seconds,
                            .scene = scene,
                            .what = std::move(what),
                            .lastActions = {lastActions.begin(), lastActions.end()}});
}

void Monkey::Wait(double seconds) {
    Note(fmt::format("wait {:.1f} s", seconds));
    driver.Step(seconds);
}

void Monkey::TapControl() {
    std::vector<playtest::Widget> controls;
    for (playtest::Widget& widget : driver.Widgets()) {
        if (widget.pressable == true) controls.push_back(std::move(widget));
    }
    // Below needs at least one choice, and during a curtain there may be none.
    if (controls.empty()) return TapAnywhere();
    const playtest::Widget& control = controls[static_cast<size_t>(Below(std::ssize(controls)))];
    Note("tap " + control.path);
    screen.Tap(control.rect.Center());
}

void Monkey::TapAnywhere() {
    const Vec2 at = AnyPoint();
    Note("tap " + Describe(at));
    screen.Tap(at);
}

void Monkey::DragSomething(const json& state) {
    // On a board, most drags carry an offer or a piece to a tile, as a player's do.
    std::vector<Vec2> from;
    // Pieces and offers can be picked up, while any tile, taken or free, is a target; a drag may
    // thus end on another piece or where it began.
    std::vector<Vec2> to;
    if (const json& board = state.at("board"); board.is_object()) {
        for (const json& tile : board.at("tiles")) {
            const Vec2 at = PointOf(tile.at("at"));
            to.push_back(at);
            if (!tile.at("piece").is_null()) from.push_back(at);
        }
        for (const json& offer : board.at("tray")) {
            if (!offer.is_null()) from.push_back(PointOf(offer.at("at")));
        }
    }
    // Both lists must hold something before Below picks from them. One drag in five on a board
    // still runs between free points, as do all drags elsewhere.
    const bool onBoard = !from.empty() && !to.empty() && Uniform(0, 1) < 0.8;
    const Vec2 start = onBoard ? from[static_cast<size_t>(Below(std::ssize(from)))] : AnyPoint();
    const Vec2 end = onBoard ? to[static_cast<size_t>(Below(std::ssize(to)))] : AnyPoint();
    Note(fmt::format("drag {} to {}", Describe(start), Describe(end)));
    screen.Drag(start, end);
    // Gives the game a moment to respond before Check looks at it.
    driver.Step(0.2);
}

void Monkey::PressKey() {
    const engine::Key key = Keys[Below(std::ssize(Keys))];
    Note(fmt::format("key {}", static_cast<int>(key)));
    driver.Press(key);
    driver.Step(0.2);
}

void Monkey::TypeText() {
    const std::string text = Texts[Below(std::ssize(Texts))];
    Note("type " + text);
    driver.Type(text);
    driver.Step(0.2);
}

void Monkey::LetTheBotPlay(const json& state) {
    Note(fmt::format("the bot plays a wave of chapter {}", ChapterOf(state)));
    ++tally.botTurns;
    // Shares the monkey's screen, so the bot acts on the same game and the run simply goes on from
    // wherever it stops.
    autoplay::BattlePlayer player(screen);
    try {
        player.PlaySetup();
        player.PlayWave();
    } catch (const autoplay::Stuck& stuck) {
        // The monkey may have left the board in a state that the bot's plan does not expect.
        ++tally.botGaveUp;
        // Giving up is counted and noted but is not a fault. Other exceptions pass through and end
        // the run.
        Note(fmt::format("the bot gave up: {}", stuck.what()));
    }
}

double Monkey::Uniform(double from, double to) {
    return std::uniform_real_distribution<double>(from, to)(random);
}

int Monkey::Below(int count) {
    // Both ends are included, hence the - 1: a count of 3 gives 0, 1 or 2. The count must be at
    // least 1.
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

Vec2 Monkey::AnyPoint() {
    // Height is a call where Width is a constant, so the range follows the screen's present
    // height.
    return {static_cast<float>(Uniform(0, engine::Screen::Width)),
            static_cast<float>(Uniform(0, engine::Screen::Height()))};
}

// Times are rounded to whole seconds; the faults keep the order in which they were found.
json ToJson(const Tally& tally) {
    json faults = json::array();
    for (const Fault& fault : tally.faults) {
        faults.push_back({{"seconds", std::round(fault.seconds)},
                          {"scene", fault.scene},
                          {"what", fault.what},
                          {"lastActions", fault.lastActions}});
    }
    return {{"seconds", std::round(tally.seconds)},
            {"actions", tally.actions},
            {"scenes", tally.scenes},
            {"screens", tally.screens},
            {"chapter", tally.chapter},
            {"botTurns", tally.botTurns},
            {"botGaveUp", tally.botGaveUp},
            {"faults", faults}};
}

}  // namespace monkey
