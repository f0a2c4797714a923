/*
 * Looks for leaks by playing three chapters in one running game and counting, after each return to
 * the main menu, what the game still holds: objects, tweens, routines, heap bytes and event
 * handlers. An autoplay bot plays each chapter, and each set of counts is kept and compared with
 * the first. Handlers are counted by event name, so a failure shows where the growth is. Some
 * counts must match exactly, while others have a margin for what a new chapter rightly adds.
 */
#include <map>
#include <numeric>
#include <sstream>

#include <malloc.h>
#include <nlohmann/json.hpp>

#include "autoplay/bot.h"
#include "end_to_end/game_test.h"
#include "engine/core/screen.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "foundation/events/game_event_publisher.h"
#include "game_data/player/client_data_player.h"

namespace test {
namespace {

/// The handlers that the game's notice board and the engine's own events hold, by event, so that a
/// leak names its event. Those of destroyed owners are not counted.
std::map<std::string, int> HandlerCounts() {
    using Bus = game::GameEventPublisher;
    // Pointers to the common base let events with different arguments share one table. The table
    // is kept by hand: an event that is not listed here is not watched.
    const std::pair<const char*, const engine::detail::EventBase*> events[] = {
        {"OnGameBattleStartE", &Bus::OnGameBattleStartE},
        {"OnUnitDestroyE", &Bus::OnUnitDestroyE},
        {"OnUnitSpawnedE", &Bus::OnUnitSpawnedE},
        {"OnCreepReachBaseE", &Bus::OnCreepReachBaseE},
        {"OnBattleEndWaveE", &Bus::OnBattleEndWaveE},
        {"OnEndBattleE", &Bus::OnEndBattleE},
        {"OnLoadedMapE", &Bus::OnLoadedMapE},
        {"OnGemChangedE", &Bus::OnGemChangedE},
        {"OnGoldChangedE", &Bus::OnGoldChangedE},
        {"OnSkillPointChangedE", &Bus::OnSkillPointChangedE},
        {"OnGoldBattleChangedE", &Bus::OnGoldBattleChangedE},
        {"OnLevelUpE", &Bus::OnLevelUpE},
        {"OnUpgradeGarageE", &Bus::OnUpgradeGarageE},
        {"OnUpdateQuestE", &Bus::OnUpdateQuestE},
        {"OnChangedNameProfileE", &Bus::OnChangedNameProfileE},
        {"OnChangedAvatarE", &Bus::OnChangedAvatarE},
        {"OnInitGameE", &Bus::OnInitGameE},
        {"OnGameBattleInitE", &Bus::OnGameBattleInitE},
        {"OnGameOverE", &Bus::OnGameOverE},
        {"OnWinEnemyE", &Bus::OnWinEnemyE},
        {"OnResetGameE", &Bus::OnResetGameE},
        {"OnUnitSpawnedBossE", &Bus::OnUnitSpawnedBossE},
        {"OnHeroStopMoveE", &Bus::OnHeroStopMoveE},
        {"OnHeroContinueMoveE", &Bus::OnHeroContinueMoveE},
        {"OnUseSkillE", &Bus::OnUseSkillE},
        {"OnWatchAdsE", &Bus::OnWatchAdsE},
        {"OnClickToHeroCampaignE", &Bus::OnClickToHeroCampaignE},
        {"OnUpdateEquipGearE", &Bus::OnUpdateEquipGearE},
        {"OnClaimedRewardE", &Bus::OnClaimedRewardE},
        {"OnHeroAttackHitE", &Bus::OnHeroAttackHitE},
        {"OnUpdateBattleConditionE", &Bus::OnUpdateBattleConditionE},
        {"OnChangedPlayerTurnE", &Bus::OnChangedPlayerTurnE},
        {"OnTriggerHeroSkillE", &Bus::OnTriggerHeroSkillE},
        {"OnTurretAddAmmoHandlerE", &Bus::OnTurretAddAmmoHandlerE},
        {"OnSceneLoaded", &engine::OnSceneLoaded()},
        {"OnResized", &engine::Screen::OnResized()},
    };
    std::map<std::string, int> counts;
    // This assigns and does not add, so each name in the table must be unique, or a later event
    // would hide the count of an earlier one.
    for (const auto& [name, event] : events) counts[name] = event->Count();
    return counts;
}

/// The handlers of the controls, by the kind of event, which a screen that bound its controls anew
/// at each visit would pile up.
std::map<std::string, int> ControlHandlerCounts() {
    std::map<std::string, int> counts;
    // Adds up, because many controls share one name: two buttons with 1 and 2 handlers give 3 for
    // Button.OnClick. A kind of control that is not found gets no entry at all.
    const auto addUp = [&](const char* name, const auto& event) { counts[name] += event.Count(); };
    for (const auto& button : engine::FindAll<engine::Button>(engine::Search::All)) {
        addUp("Button.OnClick", button->OnClick);
    }
    for (const auto& toggle : engine::FindAll<engine::Toggle>(engine::Search::All)) {
        addUp("Toggle.OnValueChanged", toggle->OnValueChanged);
    }
    for (const auto& slider : engine::FindAll<engine::Slider>(engine::Search::All)) {
        addUp("Slider.OnValueChanged", slider->OnValueChanged);
    }
    for (const auto& scroll : engine::FindAll<engine::ScrollView>(engine::Search::All)) {
        addUp("ScrollView.OnScrolled", scroll->OnScrolled);
    }
    for (const auto& field : engine::FindAll<engine::InputField>(engine::Search::All)) {
        addUp("InputField.OnChanged", field->OnChanged);
        addUp("InputField.OnSubmit", field->OnSubmit);
    }
    return counts;
}

/// What the game holds while it rests in the main menu.
struct Counts {
    int objects = 0;
    int tweens = 0;
    int routines = 0;
    std::size_t heapBytes = 0;
    // Compared as a whole map, so one handler too many or too few for any event fails the test,
    // even if the sum stays the same.
    std::map<std::string, int> handlers;
    std::map<std::string, int> controlHandlers;
};

int Sum(const std::map<std::string, int>& counts) {
    // Starts from 0, which is also the result for an empty map.
    return std::accumulate(counts.begin(), counts.end(), 0,
                           [](int sum, const auto& count) { return sum + count.second; });
}

class SteadyCounts : public GameTest {};

TEST_F(SteadyCounts, EachReturnToTheMainMenuFindsWhatTheFirstFound) {
    constexpr int Chapters = 3;
    /// The campaign's page shows the zombies and turrets of the chapter to come.
    constexpr int ObjectMargin = 50;
    /// The heap grows a little as each chapter's new zombies are loaded.
    constexpr std::size_t HeapMargin = 4 << 20;
    /// A popup binds its controls when it first opens, so the count goes with what was opened.
    constexpr int ControlHandlerMargin = 20;
    game::ClientDataPlayer player;
    player.Data.KeyTutorial = {.tutorialLevelUpTurret = true, .tutorialBattle = true};
    folder.Write("save.json", SaveFileOf(player));
    Start("scene_main_menu");

    // One screen over one running game serves all the bots. The game is not restarted between
    // chapters, because a restart would clear away the very leftovers that the test looks for.
    autoplay::Screen screen(*game, std::nullopt);
    std::vector<Counts> seen;
    for (int chapter = 1; chapter <= Chapters; ++chapter) {
        // Takes the bot's output, which is not printed. It is declared before the bot that refers
        // to it, and so outlives it.
        std::ostringstream lines;
        autoplay::Bot bot(screen, {.chapter = chapter}, lines);
        bot.Run();
        // The shortfall is dereferenced only when the assertion fails, since the message is not
        // evaluated otherwise.
        ASSERT_TRUE(bot.Reached()) << *bot.Shortfall();
        // Gives the menu time to come to rest, as tweens and routines that are still running would
        // spoil the exact comparisons below.
        game->Step(5);
        // The journal is taken out and dropped before the heap is read, so that its entries do not
        // count as growth.
        game->TakeJournal();
        // The values follow the order of the fields in Counts, so a change there must be repeated
        // here. Braces evaluate from left to right, so the heap is read before this round's
        // handler maps are built. The maps of earlier rounds are in it, but they are tiny beside
        // the margin of 4 MiB.
        seen.push_back({engine::ObjectCount(), engine::TweenScheduler::Count(),
                        engine::RoutineScheduler::Count(), mallinfo2().uordblks, HandlerCounts(),
                        ControlHandlerCounts()});
        const Counts& now = seen.back();
        std::cout << "after chapter " << chapter << ": " << now.objects << " objects, "
                  << now.tweens << " tweens, " << now.routines << " routines, "
                  << now.heapBytes / 1024 << " KiB in use, " << Sum(now.handlers)
                  << " handlers of events, " << Sum(now.controlHandlers) << " of controls\n";
    }
    // The first return is the yardstick: the first battle loads what later ones reuse.
    for (std::size_t i = 1; i < seen.size(); ++i) {
        // Names the chapter in a failure message: index 1 holds the counts after chapter 2.
        SCOPED_TRACE(i + 1);
        // The margin works both ways: with 1000 objects at first, 950 to 1050 pass, so losing many
        // objects fails as well.
        EXPECT_NEAR(seen[i].objects, seen[0].objects, ObjectMargin);
        EXPECT_EQ(seen[i].tweens, seen[0].tweens);
        EXPECT_EQ(seen[i].routines, seen[0].routines);
        // Only growth matters here, and it is measured from the first return, not the previous
        // one, so a small leak in each chapter adds up. With 100 MiB at first, the later readings
        // must stay below 104 MiB.
        EXPECT_LT(seen[i].heapBytes, seen[0].heapBytes + HeapMargin);
        EXPECT_EQ(seen[i].handlers, seen[0].handlers);
        for (const auto& [event, count] : seen[i].controlHandlers) {
            // The margin holds for each kind of event, not for their sum. A kind that was absent
            // at the first return is inserted by the [] as 0, so it may have up to 20 handlers.
            // This is why the elements of seen cannot be const.
            EXPECT_LE(count, seen[0].controlHandlers[event] + ControlHandlerMargin) << event;
        }
    }
}

}  // namespace
}  // namespace test
