/*
 * Raises the publisher's shared events and checks which handlers run, how often and with what
 * value. Handlers are tied to a component, and a handler is removed by naming the same component
 * and method again.
 */
#include "engine/scene/world.h"
#include "foundation/events/game_event_publisher.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Events = test::EngineTest;

/// Hears the level and the end of a wave, as the screens and the tutorial do.
struct Listener : engine::Component {
    void OnLevelUp(int level) { levels.push_back(level); }
    void OnWaveEnd() {
        // The handler takes itself off the list while the event is still being raised, so the
        // raise must survive a change to its own handlers.
        GameEventPublisher::OnBattleEndWaveE.Remove(this, &Listener::OnWaveEnd);
        ++waveEnds;
    }

    std::vector<int> levels;
    int waveEnds = 0;
};

TEST_F(Events, ExperienceRaisesTheLevelEventAndEachHandlerRunsAsOftenAsItWasAdded) {
    auto& screen = engine::CreateObject("Screen").Add<Listener>();
    auto& other = engine::CreateObject("Other").Add<Listener>();
    auto& events = GameEventPublisher::OnLevelUpE;
    // Nothing listens yet: the raise must pass quietly, and its 1 never reaches the list below.
    GameEventPublisher::OnExpChange(1);
    events.Add(&screen, &Listener::OnLevelUp);
    events.Add(&screen, &Listener::OnLevelUp);
    // This pair was never added, and screen's two entries for the same method must stay.
    events.Remove(&other, &Listener::OnLevelUp);
    GameEventPublisher::OnExpChange(7);
    // One removal takes away one of the two entries, so 7 arrives twice and 8 once.
    events.Remove(&screen, &Listener::OnLevelUp);
    GameEventPublisher::OnExpChange(8);
    EXPECT_EQ(screen.levels, (std::vector{7, 7, 8}));
}

TEST_F(Events, AOneShotListenerRemovesItselfAndTheOthersOfThatRaiseStillRun) {
    auto& tutorial = engine::CreateObject("Tutorial").Add<Listener>();
    auto& battle = engine::CreateObject("Battle").Add<Listener>();
    GameEventPublisher::OnBattleEndWaveE.Add(&tutorial, &Listener::OnWaveEnd);
    int heard = 0;
    GameEventPublisher::OnBattleEndWaveE.Add(&battle, [&heard] { ++heard; });
    GameEventPublisher::OnBattleEndWave();
    GameEventPublisher::OnBattleEndWave();
    EXPECT_EQ(tutorial.waveEnds, 1);
    EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace game
