/*
 * Drives the whole game from scene to scene until the goal is met, the bot falls short of it or
 * the game stops responding as expected. Run reads the state anew on each pass, follows a tutorial
 * first and otherwise hands over to the handler of the current scene, so handlers may return early
 * and be called again. PlayBattle plays a battle and keeps the tally, LeaveBattle claims its way
 * out, and InMainMenu claims, upgrades and starts the next battle. The handlers end the run
 * through `finished`, with the reason in `shortfall` if it fell short; unexpected situations throw
 * Stuck.
 */
#include "autoplay/bot.h"

#include <algorithm>
#include <tuple>

#include <fmt/ostream.h>
#include <nlohmann/json.hpp>

#include "autoplay/menu_player.h"

namespace autoplay {

using nlohmann::json;

namespace {

constexpr const char* BootScene = "scene_login";
constexpr const char* MenuScene = "scene_main_menu";
constexpr const char* BattleScene = "scene_battle";

constexpr double BootSeconds = 30;
constexpr double SceneChangeSeconds = 15;
constexpr double BattleEndSeconds = 30;
constexpr double MenuSettleSeconds = 1.5;
/// The curtain opens in a frame, 0.5 s and 1 s, and the campaign's entrance ends soon after.
constexpr double MenuComesUpSeconds = 2.5;
constexpr double FightButtonSeconds = 10;
constexpr double RestSeconds = 0.25;
constexpr double PopupSeconds = 0.5;
constexpr double TutorialPauseSeconds = 3;
constexpr int MostClaims = 10;
/// A player who upgrades between battles should need no more than this many on one chapter.
constexpr int MostDefeatsInARow = 6;
constexpr int MostTutorialGestures = 200;

// The wave lost is the one after those won: with 4 waves won, the line says wave 5.
std::string Describe(int number, const BattleReport& battle) {
    if (battle.won) {
        return fmt::format("battle {}: chapter {} won in {} waves, base at {} HP, {:.0f} s", number,
                           battle.chapter, battle.wavesWon, battle.baseHP, battle.seconds);
    }
    return fmt::format("battle {}: chapter {} lost on wave {}, {:.0f} s", number, battle.chapter,
                       battle.wavesWon + 1, battle.seconds);
}

std::string Describe(const WaveReport& wave) {
    const char* const end = wave.end == WaveEnd::Lost ? "lost" : "won";
    return fmt::format("chapter {} wave {} {}, base at {} HP, {:.0f} s", wave.chapter, wave.wave,
                       end, wave.baseHP, wave.seconds);
}

// Takes a copy because nth_element reorders it. For an even count the lower middle value is the
// largest before `middle`: 5, 1, 3, 9 give (5 + 3) / 2 = 4.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    if (values.size() % 2 == 1) return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

/// What the end of a battle shows over its claim button.
std::string_view EndScreenOf(const Screen& screen) {
    if (screen.Shows("VictoryHeader")) return "victory";
    if (screen.Shows("DefeatHeader")) return "defeat";
    if (screen.Shows("ChestPopup/Content/Dimmer")) return "chest";
    return "claim";
}

}  // namespace

// The three wave times are the shortest, the median and the longest, all 0 when no wave was
// recorded. Among chapters with equally many battles the first one met is named hardest.
std::string ToJson(const Tally& tally) {
    int hardest = 0;
    int most = 0;
    for (const auto& [chapter, battles] : tally.battlesByChapter) {
        if (battles > most) std::tie(hardest, most) = std::tuple(chapter, battles);
    }
    const std::vector<double>& waves = tally.waveSeconds;
    const auto [shortest, longest] = waves.empty() ? std::pair(0.0, 0.0)
                                                   : std::pair(*std::ranges::min_element(waves),
                                                               *std::ranges::max_element(waves));
    return fmt::format(
        R"({{"chaptersWon": {}, "battles": {}, "failures": {}, "mostBattlesOnAChapter": {}, )"
        R"("hardestChapter": {}, "waveSeconds": [{:.0f}, {:.0f}, {:.0f}]}})",
        tally.chaptersWon, tally.battles, tally.failures, most, hardest, shortest, Median(waves),
        longest);
}

Bot::Bot(Screen& screen, Goal goal, std::ostream& lines)
    : screen(screen), goal(goal), lines(lines) {}

// Reads the failures on every pass and once more after the loop, as the last handler may have
// added some.
void Bot::Run() {
    while (!finished) {
        const json state = screen.State();
        tally.failures = state.at("failures").get<int>();
        // The menu after the goal is still worked: its claims and purchases are kept.
        if (GoalReached(state) && SceneOf(state) != MenuScene) break;
        if (screen.FollowTutorial(state)) {
            // Counts gestures without a break between them; the first pass with nothing to follow
            // sets the count back to 0.
            if (++tutorialGestures > MostTutorialGestures) {
                throw Stuck(fmt::format("The tutorial asked for more than {} gestures in a row",
                                        MostTutorialGestures));
            }
            waitedForTutorial = 0;
            continue;
        }
        tutorialGestures = 0;
        const std::string scene = SceneOf(state);
        if (scene == BattleScene) {
            PlayBattle();
        } else if (scene == MenuScene) {
            InMainMenu();
        } else if (scene == BootScene) {
            screen.WaitFor([&] { return SceneOf(screen.State()) != BootScene; }, BootSeconds,
                           "the boot screen to lead on");
        } else {
            throw Stuck(fmt::format("The bot does not know how to play {}", scene));
        }
    }
    tally.failures = screen.State().at("failures").get<int>();
}

// True once the state's chapter is past the goal: for goal 3 it must be 4 or more. Without a goal
// chapter it is never reached.
bool Bot::GoalReached(const json& state) const {
    return goal.chapter && ChapterOf(state) > *goal.chapter;
}

void Bot::PlayBattle() {
    const json state = screen.State();
    if (!state.at("battle").is_object()) throw Stuck("The battle scene holds no battle");
    const std::string now = state.at("battle").at("state").get<std::string>();
    // The battle was already over when the bot came to it, so it is left without being counted in
    // the tally.
    if (now == "EndWave" || now == "OnGameOver") return LeaveBattle(false, ChapterOf(state));

    BattlePlayer player(screen);
    const BattleReport battle = player.PlayBattle([&](const WaveReport& wave) {
        // A lost wave ends when the base falls, not when its zombies are done.
        if (wave.end != WaveEnd::Lost) tally.waveSeconds.push_back(wave.seconds);
        if (goal.waveLines) fmt::print(lines, "{}\n", Describe(wave));
    });
    ++tally.battles;
    ++tally.battlesByChapter[battle.chapter];
    fmt::print(lines, "{}\n", Describe(tally.battles, battle));
    lines.flush();
    // Won and lost battles both count; InMainMenu passes these sums to UpgradeGarage.
    for (const auto& [kind, count] : battle.fed) used[kind] += count;
    if (battle.won) {
        ++tally.chaptersWon;
        defeatsInARow = 0;
    } else {
        // A defeat on another chapter starts again at 1. After a win the count is 0, so a defeat
        // on the same chapter also gives 1.
        defeatsInARow = battle.chapter == lostChapter ? defeatsInARow + 1 : 1;
        lostChapter = battle.chapter;
    }
    // Comes before the check on defeats, so that even the last battle's end screens are claimed.
    LeaveBattle(GoalReached(screen.State()), battle.chapter);
    if (defeatsInARow >= MostDefeatsInARow) {
        shortfall =
            fmt::format("Chapter {} was lost {} times in a row", lostChapter, defeatsInARow);
        finished = true;
    }
}

// Claims whatever the end of a battle shows until the scene changes. `wonTheGoal` decides whether
// running out of time is only a notice that ends the run, or an error.
void Bot::LeaveBattle(bool wonTheGoal, int chapter) {
    // Every pass counts as 0.25 s, including those that `continue` after a claim or a tutorial
    // gesture, so a button that keeps coming back cannot hold the loop forever.
    for (double waited = 0; SceneOf(screen.State()) == BattleScene; waited += RestSeconds) {
        if (waited > BattleEndSeconds) {
            const std::string missing = fmt::format(
                "Waited {} s for a BtnClaim or the main menu after the battle", BattleEndSeconds);
            if (!wonTheGoal) throw Stuck(missing);
            // The goal is won; only the rewards' screens failed to come.
            notices.push_back(missing);
            finished = true;
            return;
        }
        if (screen.Pressable("BtnClaim")) {
            // The shot is taken before the press, while the screen that names it is still up.
            screen.Shot(fmt::format("chapter{}_{}", chapter, EndScreenOf(screen)));
            screen.PressIfPressable("BtnClaim");
            continue;
        }
        if (screen.FollowTutorial(screen.State())) continue;
        screen.Driver().Step(RestSeconds);
    }
    // Any other scene is left for Run to deal with on its next pass.
    if (SceneOf(screen.State()) != MenuScene) return;
    screen.Driver().Step(MenuComesUpSeconds);
    screen.Shot(fmt::format("chapter{}_back_in_menu", chapter));
}

void Bot::InMainMenu() {
    // A tutorial between two of its steps may refuse what the bot would do on its own.
    if (screen.State().at("tutorial").is_object() && waitedForTutorial < TutorialPauseSeconds) {
        screen.Driver().Step(RestSeconds);
        waitedForTutorial += RestSeconds;
        return;
    }
    screen.Driver().Step(MenuSettleSeconds);
    // The limit keeps a claim button that never goes away from holding the bot here.
    for (int claim = 0; claim < MostClaims && screen.PressIfPressable("BtnClaim"); ++claim) {
        screen.Driver().Step(PopupSeconds);
    }
    const auto inBattle = [&] { return SceneOf(screen.State()) == BattleScene; };
    // A battle waiting to be continued goes before quests and purchases.
    if (screen.PressIfPressable("BtnContinueBattle")) {
        return screen.WaitFor(inBattle, SceneChangeSeconds, "the battle after BtnContinueBattle");
    }

    MenuPlayer menu(screen);
    menu.ClaimDaily();
    menu.ClaimQuests();
    if (goal.upgrades) {
        menu.BuySkills();
        menu.UpgradeGarage(used);
        menu.BackToCampaign();
        // Purchases count for quests of their own.
        if (menu.QuestsWaiting()) menu.ClaimQuests();
    }
    menu.BackToCampaign();
    // Checked only after claims and purchases, so those are done even when no further battle is
    // wanted.
    if (GoalReached(screen.State())) {
        finished = true;
        return;
    }

    screen.WaitFor([&] { return screen.Shows("BtnFight"); }, FightButtonSeconds,
                   "the main menu's BtnFight");
    // A button that is shown but stays disabled is an expected outcome here, so this wait yields
    // false and the run ends below.
    if (screen.Driver().StepUntil([&] { return screen.Pressable("BtnFight").has_value(); },
                                  FightButtonSeconds)) {
        screen.Shot(fmt::format("chapter{}_menu", ChapterOf(screen.State())));
        screen.Press("BtnFight", FightButtonSeconds);
        return screen.WaitFor(inBattle, SceneChangeSeconds, "the battle after BtnFight");
    }
    // FIGHT stays disabled past the last chapter.
    if (goal.chapter) {
        shortfall = fmt::format("BtnFight is disabled before chapter {} was won", *goal.chapter);
    }
    finished = true;
}

}  // namespace autoplay
