/*
 * Drives the staging bench through its hotkeys and through direct calls on the stage, then reads
 * the outcome from the stage's fields and from the lists of active creeps and heroes. The fixture
 * starts the scene before each test body, so the accessors have a stage to reach. Effects play out
 * in stepped game time, so most actions are followed by a few frames or seconds before the check.
 * The tests also hold the bench to its limits: timed effects must end, full slots must refuse
 * more, and endless bosses must outlast the others.
 */
#include <limits>

#include "battle/flow/game_battle_manager.h"
#include "battle/flow/spawn_manager.h"
#include "battle/turrets/unit_turret.h"
#include "battle/units/unit_wall.h"
#include "end_to_end/game_test.h"
#include "engine/scene/world.h"
#include "foundation/singletons/supplier.h"
#include "pipe_board/specials/pipe_mine_ability.h"
#include "showcase/setup_cpi.h"

namespace test {
namespace {

using namespace game;
using engine::Key;
using engine::Ref;

// The exact maximum the boss test expects. Damage can be subtracted from it without leaving the
// range, but adding even 1 would overflow.
constexpr std::int64_t Endless = std::numeric_limits<std::int64_t>::max();

/// The staging bench in its own scene, on a scratch player.
class Bench : public GameTest {
protected:
    void SetUp() override {
        Start("scene_bench");
        game->Frames(2);
    }
    // Dereferences the singleton unchecked, so it is valid only once SetUp has started the scene.
    static SetupCPI& Stage() { return *SetupCPI::Instance(); }
    // Both lists come back by reference, so each call sees the list as it stands at that moment,
    // after whatever spawned or died in between.
    static const UnitList& Zombies() { return SpawnManager::GetActiveCreepList(); }
    static const UnitList& Turrets() { return SpawnManager::GetActiveHeroList(); }
};

// Keypad7 starts free fire, which another test expects to be over after 8.1 seconds. Here 0.5 +
// 0.5 + 12 = 13 seconds pass after that press, so the flags read at the end must have fallen back
// by themselves.
TEST_F(Bench, EveryHotkeyWorksAndTheBattleStandsStill) {
    const Key keys[] = {Key::Digit1,  Key::Digit2,  Key::Digit3,  Key::Digit4,  Key::Digit5,
                        Key::Digit6,  Key::Digit7,  Key::Digit8,  Key::Digit9,  Key::Digit0,
                        Key::Keypad0, Key::Keypad1, Key::Keypad2, Key::Keypad3, Key::Keypad4,
                        Key::Keypad5, Key::Keypad6, Key::Keypad7, Key::Keypad8};
    for (const Key key : keys) {
        game->Press(key);
        game->Step(0.5);
    }
    game->Step(12);
    // The stage stands in the fight, and nothing moves it on.
    EXPECT_EQ(GameBattleManager::Instance()->currentBattleState,
              GameBattleManager::BattleState::Battle);
    // Asks outright for another state; the request must be ignored, not merely be absent.
    GameBattleManager::Instance()->ChangeState(GameBattleManager::BattleState::Start);
    EXPECT_EQ(GameBattleManager::Instance()->currentBattleState,
              GameBattleManager::BattleState::Battle);
    EXPECT_NE(Supplier<StagingBench>::Find(), nullptr);
    EXPECT_FALSE(UnitTurret::FreeFire);
    EXPECT_FALSE(Stage().IsFlashing());
    // Catches a key whose action failed without disturbing any of the states checked above.
    EXPECT_EQ(engine::FailureCount(), 0);
}

TEST_F(Bench, TheDigitKeysShowAndHideBothEndPopups) {
    ASSERT_TRUE(Stage().winPopup && Stage().losePopup && Stage().demoButton);
    // The rows build on each other, so their order matters: 9 shows the victory, 7 adds the
    // defeat, 0 hides only the victory, and 8 hides the defeat that was left.
    const struct {
        Key key;
        bool victoryShown;
        bool defeatShown;
    } steps[] = {
        {Key::Digit9, true, false},
        {Key::Digit7, true, true},
        {Key::Digit0, false, true},
        {Key::Digit8, false, false},
    };
    for (const auto& step : steps) {
        game->Press(step.key);
        game->Step(1);
        EXPECT_EQ(Stage().winPopup->IsActive(), step.victoryShown) << NameOf(step.key);
        EXPECT_EQ(Stage().losePopup->IsActive(), step.defeatShown) << NameOf(step.key);
    }
}

TEST_F(Bench, TurretsAreStagedAndSwappedAndUpgraded) {
    // Both keys go down together, and each must still stage its own turret, hence the count of 2.
    game->PressTogether({Key::Digit1, Key::Digit4});
    game->Frames();
    ASSERT_EQ(Stage().listTurrets.size(), 2u);
    for (const Ref<Unit>& turret : Turrets()) {
        // The list holds plain units and the cast is unchecked; it relies on each entry here being
        // a turret.
        const auto& staged = static_cast<const UnitTurret&>(*turret);
        EXPECT_TRUE(staged.IsCPI);
        EXPECT_EQ(staged.Ammo(), 2000);
    }

    Stage().SpawnAllTurrets();
    // The number of slots is measured from a full bench rather than written down. One more spawn
    // must then leave both lists at that size.
    const size_t slots = Turrets().size();
    Stage().SpawnTurret();
    EXPECT_EQ(Turrets().size(), slots) << "every slot is taken";
    EXPECT_EQ(Stage().listTurrets.size(), slots);

    game->Press(Key::Digit5);
    game->Frames(2);
    // A swap replaces one for one: the count stays, and each turret bears the selected name.
    ASSERT_EQ(Turrets().size(), slots);
    for (const Ref<Unit>& turret : Turrets()) {
        EXPECT_EQ(turret->Properties().PrefabName, Stage().selectedTurretName);
    }

    // An upgrade from tier 3 goes round to 1 instead of on to 4.
    Stage().turretTier = 3;
    game->Press(Key::Keypad5);
    game->Frames(2);
    EXPECT_EQ(Stage().turretTier, 1);
    EXPECT_EQ(Turrets().size(), slots);

    game->Press(Key::Digit6);
    game->Step(3);
    EXPECT_TRUE(Stage().listTurrets.empty());
    // The hero list may still hold empty references or dead units after the removal, so each entry
    // is tested instead of the size.
    for (const Ref<Unit>& turret : Turrets()) EXPECT_FALSE(turret && turret->IsLive());
}

TEST_F(Bench, EndlessBossesHoldTheirHitPointsWhileOthersDie) {
    Stage().bossSpawnCount = 3;
    game->Press(Key::Keypad0);
    game->Frames();
    ASSERT_EQ(Zombies().size(), 3u);
    for (const Ref<Unit>& boss : Zombies()) {
        EXPECT_EQ(boss->GetMaxHP(true), Endless);
        // The bosses do take the damage in full, but a million is nothing against their maximum.
        boss->OnTakeDamage({}, 1'000'000, false);
        EXPECT_EQ(boss->GetHP(), Endless - 1'000'000);
    }

    Stage().creepSpawnCount = 4;
    game->Press(Key::Digit2);
    game->Frames();
    // The 3 bosses are still there beside the 4 new creeps.
    ASSERT_EQ(Zombies().size(), 7u);
    Stage().SetAllCreepsTo1HP();
    int atOne = 0;
    // Adds a bool for each unit, so the sum is the number of units at exactly 1.
    for (const Ref<Unit>& zombie : Zombies()) atOne += zombie->GetHP() == 1;
    EXPECT_EQ(atOne, 4) << "bosses keep theirs";

    Stage().KillAllCreeps();
    game->Frames();
    int dying = 0;
    // The killed creeps are still listed after one frame, marked as destroyed, so they are counted
    // by that mark.
    for (const Ref<Unit>& zombie : Zombies()) dying += zombie->IsDestroyed();
    EXPECT_EQ(dying, 4) << "the staged kill kills all but the endless";
}

TEST_F(Bench, EachItemDoesItsEffect) {
    Stage().creepSpawnCount = 6;
    Stage().spawnRadius = 2;
    Stage().SpawnCreepButton();
    Stage().FreezeAllCreeps();
    game->Frames();
    ASSERT_EQ(Zombies().size(), 6u);
    for (const Ref<Unit>& zombie : Zombies()) {
        // A million each lets the zombies outlast five harmful items and gives hurt() a known full
        // value. The maximum goes up first, so that the hit points never exceed it.
        zombie->SetMaxHP(1'000'000);
        zombie->SetHP(1'000'000);
    }

    // Sums the loss over the listed zombies: with two at 999,900 and 999,950 and the rest full, it
    // returns 150. A zombie that left the list would take its loss out of the sum.
    const auto hurt = [] {
        std::int64_t lost = 0;
        for (const Ref<Unit>& zombie : Zombies()) lost += 1'000'000 - zombie->GetHP();
        return lost;
    };
    for (const CPIItemType kind : {CPIItemType::Freeze, CPIItemType::Rocket, CPIItemType::Plane,
                                   CPIItemType::Fire, CPIItemType::Poison}) {
        // Losses add up over the loop, so each item is measured against the total just before its
        // own press, not against zero.
        const std::int64_t before = hurt();
        Stage().selectedItemType = kind;
        game->Press(Key::Keypad6);
        game->Step(6);
        EXPECT_GT(hurt(), before) << NameOf(kind);
    }

    Stage().selectedItemType = CPIItemType::Wall;
    Stage().ActivateSelectedItem();
    Stage().ActivateSelectedItem();
    game->Step(1);
    EXPECT_EQ(engine::FindAll<UnitWall>().size(), 2u);

    Stage().selectedItemType = CPIItemType::Mine;
    // A single activation lays all five mines, while each wall above took one of its own.
    Stage().ActivateSelectedItem();
    game->Step(1.5);
    EXPECT_EQ(engine::FindAll<PipeMineAbility>().size(), 5u);

    // The bench has no item of this type, so this takes the failing path, which shows itself only
    // in the log.
    Stage().selectedItemType = CPIItemType::Drone;
    Stage().ActivateSelectedItem();
    EXPECT_TRUE(Logged("No CPI item of type Drone found in listCPIItems!"));
}

TEST_F(Bench, TheFlashPaintsTheTurretsAndPutsTheirColoursBack) {
    Stage().SpawnTurret();
    game->Frames();
    Stage().StartFlashLoop();
    Stage().StartFlashLoop();
    // Each entry pairs a renderer with the colour to put back. The same reference is read again
    // after the loop has been stopped.
    const auto& materials = Stage().Flash().Materials();
    ASSERT_FALSE(materials.empty());
    game->Frames();
    EXPECT_EQ(materials.front().first->material.color, Stage().Flash().upgradeColor);
    game->Step(0.16);
    EXPECT_EQ(materials.front().first->material.color, materials.front().second);

    Stage().ToggleOutOfAmmoFlash();
    EXPECT_FALSE(Stage().IsFlashing()) << "a toggle stops whichever loop runs";
    for (const auto& [renderer, own] : materials) EXPECT_EQ(renderer->material.color, own);
}

TEST_F(Bench, FreeFireRunsTheBenchsTurretsDry) {
    Stage().SpawnTurret();
    // Spawned through the battle manager instead of the bench. The free fire flag is shared by the
    // whole class, and this turret shows that only the bench's own spend their ammunition on it.
    const Ref<UnitTurret> other =
        GameBattleManager::Instance()->SpawnTurret("gatling_turret", 1, 1);
    ASSERT_TRUE(other);
    other->SetAmmo(500);
    game->Press(Key::Keypad7);
    game->Frames();
    EXPECT_TRUE(UnitTurret::FreeFire);
    game->Step(8.1);
    EXPECT_FALSE(UnitTurret::FreeFire);
    EXPECT_EQ(Stage().listTurrets.front()->Ammo(), 0);
    EXPECT_EQ(other->Ammo(), 500);
}

}  // namespace
}  // namespace test
