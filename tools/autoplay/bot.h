#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "autoplay/battle_player.h"

namespace autoplay {

struct Goal {
    /// Stop once this chapter is won; without one, once no chapter is left to fight.
    std::optional<int> chapter;
    bool upgrades = true;
    /// Also write a line for every wave.
    bool waveLines = false;
};

struct Tally {
    int chaptersWon = 0;
    int battles = 0;
    /// What the game counted: callbacks that threw, missing sprites, sounds and templates.
    int failures = 0;
    /// The battles fought on each chapter, won or lost.
    std::map<int, int> battlesByChapter;
    /// Of game time, every wave won, in the order played.
    std::vector<double> waveSeconds;
};

/// The tally as one line of JSON. Past the three counts it tells the most battles fought on one
/// chapter and on which, and the shortest, median and longest wave in seconds.
std::string ToJson(const Tally& tally);

/// Plays the game from whichever scene it is in: through the boot screen, in the main menu it
/// continues an unfinished battle, or else claims what it is offered, buys upgrades for the pieces
/// that it has used and goes to battle; in the battle scene it plays the chapter; at the battle's
/// end it claims the rewards. A tutorial is followed wherever its hand points. It writes one line
/// per battle.
class Bot {
public:
    Bot(Screen& screen, Goal goal, std::ostream& lines);

    /// Plays until the goal is reached, or until it is out of reach: no chapter is left to fight,
    /// or one was lost again and again. Throws `Stuck` when a screen does not lead on.
    void Run();
    /// Whether the goal was reached, and if not why.
    bool Reached() const { return !shortfall; }
    const std::optional<std::string>& Shortfall() const { return shortfall; }
    /// What went amiss without keeping the goal out of reach.
    const std::vector<std::string>& Notices() const { return notices; }
    const Tally& Result() const { return tally; }

private:
    bool GoalReached(const nlohmann::json& state) const;
    void PlayBattle();
    /// Claims what the end of the battle offers until the main menu comes, and shows that menu.
    void LeaveBattle(bool wonTheGoal, int chapter);
    /// Claims, buys and goes to battle; once the goal is reached, claims and buys and stops.
    void InMainMenu();

    Screen& screen;
    Goal goal;
    std::ostream& lines;
    Tally tally;
    std::optional<std::string> shortfall;
    std::vector<std::string> notices;
    /// The ends fed in the battles played so far: what is worth upgrading.
    EndUse used;
    bool finished = false;
    int lostChapter = 0;
    int defeatsInARow = 0;
    double waitedForTutorial = 0;
    int tutorialGestures = 0;
};

}  // namespace autoplay
