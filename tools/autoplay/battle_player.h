#pragma once

#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "autoplay/screen.h"

namespace autoplay {

enum class WaveEnd { Won, ChapterWon, Lost };

struct WaveReport {
    int chapter = 0;
    int wave = 0;
    WaveEnd end = WaveEnd::Lost;
    int baseHP = 0;
    /// Of game time, from the start of the wave to its end.
    double seconds = 0;
    /// The ends that were fed as it started.
    EndUse fed;
};

struct BattleReport {
    int chapter = 0;
    bool won = false;
    int wavesWon = 0;
    int baseHP = 0;
    double seconds = 0;
    /// Summed over its waves.
    EndUse fed;
};

/// The ends on the `board` of the state that ammunition reaches, by kind: lit, with a way to them.
EndUse FedEnds(const nlohmann::json& board);

/// Whether holding the fire button pays now: a zombie is near a turret, and some turret has ammo
/// to burn, as free fire spends four times as much on each shot. `holding` tells what the bot
/// does now, so that it neither lets go nor takes hold again at once.
bool WantsFreeFire(const nlohmann::json& battle, bool holding);

/// Plays the battle scene from a setup phase: works the board after `PlanStep`, starts the wave,
/// holds the fire button when it pays, and waits for the wave's end. A popup over the board,
/// such as a chest, is claimed first, and a tutorial is followed wherever it points.
class BattlePlayer {
public:
    explicit BattlePlayer(Screen& screen) : screen(screen) {}

    /// Returns once the wave has started.
    void PlaySetup();
    /// Returns once the wave is over, one way or the other.
    WaveReport PlayWave();
    /// Setup phases and waves until the chapter is won or lost; `onWave` hears of every wave.
    BattleReport PlayBattle(const std::function<void(const WaveReport&)>& onWave);

private:
    /// False when the board did not turn out as planned.
    bool Carry(const Step& step, const BoardView& view);
    void StartWave();

    Screen& screen;
};

}  // namespace autoplay
