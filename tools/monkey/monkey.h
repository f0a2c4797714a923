#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "autoplay/screen.h"
#include "playtest/driver.h"

namespace monkey {

/// Something that a player must never meet.
struct Fault {
    /// Of game time since the monkey began.
    double seconds = 0;
    std::string scene;
    std::string what;
    /// The monkey's last actions before it, oldest first.
    std::vector<std::string> lastActions;
};

struct Tally {
    double seconds = 0;
    int actions = 0;
    /// How often each scene was entered.
    std::map<std::string, int> scenes;
    /// The screens seen, by scene and the set of controls that could be pressed on them.
    int screens = 0;
    /// The chapter that the player is on at the end.
    int chapter = 0;
    /// Turns that the bot took to move the campaign on, and those it could not finish.
    int botTurns = 0;
    int botGaveUp = 0;
    std::vector<Fault> faults;
};

/// Presses, drags and types at random through whatever the game shows, with the random actions
/// weighted toward the controls on screen, and now and then lets the bot play a wave or follow the
/// tutorial so that the campaign moves on. After every action it checks what a player must never
/// meet: a failure counted or an error logged, a currency below zero, or a screen with no way out.
class Monkey {
public:
    /// The same seed and the same game give the same run. With a folder, each fault leaves a
    /// picture of the screen there.
    Monkey(playtest::Driver& driver, std::uint64_t seed,
           std::optional<std::filesystem::path> shots = std::nullopt);

    /// Plays for that much game time, or until a screen has no way out.
    void Run(double seconds);
    const Tally& Result() const { return tally; }
    /// Writes every action to standard error as it is made.
    void Trace() { tracing = true; }

private:
    void Act(const nlohmann::json& state);
    void Check();
    void Note(std::string action);
    void Report(const std::string& scene, std::string what);

    void Wait(double seconds);
    void TapControl();
    void TapAnywhere();
    void DragSomething(const nlohmann::json& state);
    void PressKey();
    void TypeText();
    void LetTheBotPlay(const nlohmann::json& state);

    double Uniform(double from, double to);
    int Below(int count);
    engine::Vec2 AnyPoint();

    playtest::Driver& driver;
    std::optional<std::filesystem::path> shots;
    autoplay::Screen screen;
    std::mt19937_64 random;
    Tally tally;
    std::deque<std::string> lastActions;
    /// Frames of 1/60 s that the monkey has run.
    long long frames = 0;

    std::string lastScene;
    /// The scene and its pressable controls as last seen, and when that last changed.
    std::string lastScreen;
    double screenSince = 0;
    double nothingPressableSince = -1;
    /// The tutorial's type and step, empty while none is pending.
    std::string lastTutorialStep;
    double tutorialStepSince = 0;
    std::set<std::string, std::less<>> screensSeen;
    int failuresSeen = 0;
    bool tracing = false;
    bool stuck = false;
};

/// One line of JSON: the game time, the actions, the scenes entered and the faults.
nlohmann::json ToJson(const Tally& tally);

}  // namespace monkey
