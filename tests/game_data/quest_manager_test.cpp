/*
 * Drives the quest manager with a clock the tests set, and checks counting, the daily and weekly
 * resets, the countdowns and the scratch mode. Progress lives in the shared player's activity,
 * while the dates of the last resets live in the preferences. Reading a quest list creates missing
 * progress and carries out a reset that is due. Actions therefore count only after the lists have
 * been read once, and reading them after a clock change is what shows a reset.
 */
#include "game_data/quests/quest_manager.h"

#include <climits>
#include <cstdlib>
#include <ctime>

#include "engine/core/wall_clock.h"
#include "engine/storage/storage.h"
#include "foundation/events/game_event_publisher.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/game_data_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// In a zone whose clocks go forward on Sunday 2026-03-08 and back on Sunday 2026-11-01.
class QuestTest : public test::EngineTest {
protected:
    QuestTest() {
        // The rule is written out in full, so no zone database is needed, and tzset makes the C
        // library take it up. Member initialisers run before this body, so the manager already
        // exists when the zone and the tables are set.
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        tzset();
        engine::CreateObject("Config").Add<GameConfigManager>();
        activity = {};
    }

    static void SetClock(std::string_view time) {
        engine::WallClock::loop::Reset(engine::DateTime::ParseIso(time).value());
    }

    /// Reads the lists, and leaves one step of progress in every daily and weekly quest.
    void Begin() {
        // The lists must be read first: until then there are no progress entries for the loops to
        // set.
        quests.HasAnyQuestCanClaim();
        for (auto& [id, amount] : activity.questDailyProgress) amount = 1;
        for (auto& [id, amount] : activity.questWeeklyProgress) amount = 1;
    }
    // Not a plain query: reading the list carries out a reset that is due. The 1 left by Begin
    // tells the cases apart, since a reset turns it into 0.
    bool DailyResets() { return quests.GetDailyQuests().at(0).currentAmount == 0; }
    bool WeeklyResets() { return quests.GetWeeklyQuests().at(0).currentAmount == 0; }

    KeyActivity& activity = GameDataManager::PlayerMe().Data.KeyActivity;
    QuestManager& quests = engine::CreateObject("Quests").Add<QuestManager>();
};

TEST_F(QuestTest, CountsListedQuestsOfTheActionBetweenZeroAndTheirTarget) {
    int updates = 0;
    GameEventPublisher::OnUpdateQuestE.Add(&quests, [&] { ++updates; });
    // The lists have not been read yet, so the event is raised but nothing is counted.
    CountQuestAction(QuestActionId::KILL_ZOMBIES, 7);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(activity.questDailyProgress.empty());
    EXPECT_FALSE(quests.HasAnyQuestCanClaim());

    const auto killsAfter = [&](int amount) {
        CountQuestAction(QuestActionId::KILL_ZOMBIES, amount);
        return quests.GetDailyQuests().at(0);
    };
    EXPECT_EQ(killsAfter(2).currentAmount, 2);
    EXPECT_EQ(quests.GetWeeklyQuests().at(0).currentAmount, 2);
    EXPECT_EQ(quests.GetDailyQuests().at(1).currentAmount, 0);
    // 2 - 3 stops at 0. INT_MAX then stops at the target, which gives a progress of exactly 1, and
    // a completed quest stays completed when 5 is taken away.
    EXPECT_EQ(killsAfter(-3).currentAmount, 0);
    EXPECT_FALSE(killsAfter(1).isCompleted);
    EXPECT_EQ(killsAfter(INT_MAX).GetProgress(), 1);
    EXPECT_TRUE(killsAfter(-5).isCompleted);
    EXPECT_TRUE(quests.HasAnyQuestCanClaim());
}

TEST_F(QuestTest, EveryQuestOfTheTableCanBeCompleted) {
    quests.HasAnyQuestCanClaim();
    // The loop takes the action numbers from 1 to UPGRADE_SKILL_TREE; an action placed after that
    // one would not be covered.
    for (int action = 1; action <= static_cast<int>(QuestActionId::UPGRADE_SKILL_TREE); ++action) {
        CountQuestAction(static_cast<QuestActionId>(action), INT_MAX);
    }
    for (const auto& list :
         {quests.GetDailyQuests(), quests.GetWeeklyQuests(), quests.GetAchievements()}) {
        EXPECT_FALSE(list.empty());
        for (const Quest& quest : list) EXPECT_TRUE(quest.isCompleted) << quest.description;
    }
}

TEST_F(QuestTest, ResetsAtLocalMidnightAndOnMonday) {
    const struct {
        const char *stamped, *read;
        bool daily, weekly;
    } cases[] = {
        {"2026-01-06T00:00:00", "2026-01-06T23:59:59", false, false},
        {"2026-01-06T23:59:00", "2026-01-07T00:00:00", true, false},
        {"2026-01-11T23:59:00", "2026-01-12T00:00:00", true, true},
        {"2026-01-05T00:00:00", "2026-01-11T23:59:59", true, false},
        {"2026-01-05T10:00:00", "2026-01-12T00:00:00", true, true},
        {"2026-01-14T10:00:00", "2026-01-05T10:00:00", false, false},
        {"2026-03-08T00:00:00", "2026-03-09T00:00:00", true, true},
        {"2026-11-01T00:00:00", "2026-11-01T23:59:59", false, false},
    };
    for (const auto& [stamped, read, daily, weekly] : cases) {
        SCOPED_TRACE(std::string(stamped) + " to " + read);
        // Text that is no date replaces the dates of the previous case. Begin must cope with it
        // and store new ones, or the cases that expect no reset would fail.
        engine::Preferences().SetText("LastDailyResetDate", "junk");
        engine::Preferences().SetText("LastWeeklyResetDate", "junk");
        SetClock(stamped);
        Begin();
        SetClock(read);
        EXPECT_EQ(DailyResets(), daily);
        EXPECT_EQ(WeeklyResets(), weekly);
    }
}

TEST_F(QuestTest, F1ResetsBothKindsAndTheStarTrackButNoAchievement) {
    Begin();
    activity.currentWeeklyStar = 60;
    activity.questWeeklyStarClaimed[25] = true;
    activity.achievementQuestProgress.begin()->second = 1;
    input.Push(engine::KeyEvent{.key = engine::Key::F1});
    Frames();
    EXPECT_TRUE(DailyResets());
    EXPECT_TRUE(WeeklyResets());
    EXPECT_EQ(quests.GetAchievements().at(0).currentAmount, 1);
    EXPECT_EQ(activity.currentWeeklyStar, 0);
    // The entry for a claimed star step stays in the map and turns false, which is why at does not
    // throw.
    EXPECT_FALSE(activity.questWeeklyStarClaimed.at(25));
    EXPECT_EQ(activity.questWeeklyStar.at(75), (CustomItemReward{"GE", 300, ""}));
}

TEST_F(QuestTest, ANewPlayerGetsQuestsDespiteTheDatesOfTheLastOne) {
    Begin();
    activity = {};
    // The stored dates are those of today, so no reset is due; the empty progress alone must cause
    // the lists to be filled.
    quests.HasAnyQuestCanClaim();
    EXPECT_FALSE(activity.questDailyProgress.empty());
    EXPECT_FALSE(activity.questWeeklyProgress.empty());
    EXPECT_EQ(activity.questWeeklyStar.size(), 4u);
}

TEST_F(QuestTest, CountdownsShowTheTimeThatReallyPasses) {
    // In March the clocks skip an hour, so 23 hours on the dial are 22 in fact. In November an
    // hour repeats, so 23:30 becomes 24:30; the daily text lets the hours pass 24, while the
    // weekly one turns them into a day.
    for (const auto& [now, daily, weekly] : std::vector<std::array<std::string, 3>>{
             {"2026-01-05T10:00:01", "13:59:59", "06d 13:59:59"},
             {"2026-01-11T23:59:58", "00:00:02", "00d 00:00:02"},
             {"2026-03-08T01:00:00", "22:00:00", "00d 22:00:00"},
             {"2026-11-01T00:30:00", "24:30:00", "01d 00:30:00"}}) {
        SetClock(now);
        EXPECT_EQ(QuestManager::GetTimeUntilNextDailyResetFormatted(), daily);
        EXPECT_EQ(QuestManager::GetTimeUntilNextWeeklyResetFormatted(), weekly);
    }
}

TEST_F(QuestTest, AScratchPlayerLeavesThePreferencesAlone) {
    // This has to be set before the first read, which would otherwise store the dates. The second
    // read must not reset again, although no date is in the preferences.
    quests.scratch = true;
    Begin();
    EXPECT_FALSE(DailyResets());
    EXPECT_FALSE(engine::Preferences().Has("LastDailyResetDate"));
    EXPECT_FALSE(engine::Preferences().Has("LastWeeklyResetDate"));
}

}  // namespace
}  // namespace game
