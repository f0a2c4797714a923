/*
 * Plays one seeded battle twice in the same process and compares text prints of it, so that an
 * outcome resting on anything but the seed shows as a difference. PlayBattle sets up a runtime, a
 * scene, turrets and a crowd, then steps through 360 frames, and Fingerprint turns the state into
 * text at every 30th. The order of set-up and of random draws is part of what must repeat.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/flow/game_battle_manager.h"
#include "battle/flow/spawn_manager.h"
#include "battle/turrets/unit_turret.h"
#include "battle/units/unit_creep.h"
#include "content/content.h"
#include "content/scenes/battle_core.h"
#include "content/services.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game_data/config/config_pipe_cost.h"
#include "game_data/config/game_config_manager.h"

namespace {

using namespace engine;
using namespace game;

constexpr float FrameLength = 1.0f / 60;
constexpr const char* Turrets[] = {"gatling_turret", "canon_turret", "flame_turret", "tesla_turret",
                                   "missile_turret"};
constexpr const char* Zombies[] = {"zombie_walker", "zombie_rat",   "zombie_fat",
                                   "zombie_mask",   "zombie_medic", "zombie_soldier"};

/// Every unit's place and health, the kills, and what the tray would offer.
std::string Fingerprint(int frame) {
    std::string print =
        fmt::format("frame {}: {} killed\n", frame, GameBattleManager::Instance()->totalKillCreeps);
    for (const UnitList* units :
         {&SpawnManager::GetActiveHeroList(), &SpawnManager::GetActiveCreepList()}) {
        for (const Ref<Unit>& unit : *units) {
            const Vec3 at = unit->Position();
            // The hexadecimal form writes each float exactly, so even a difference in the last bit
            // shows.
            print += fmt::format("{} {} {:a} {:a} {:a}\n", unit->Object().name, unit->GetHP(), at.x,
                                 at.y, at.z);
        }
    }
    // Taking a record is itself a random draw, so the print also covers the state of the random
    // sequence, which units alone might not reveal.
    const ConfigPipeCostRecord* offer = GameConfigManager::ConfigPipeCost().RandomRecord();
    if (offer) print += fmt::format("offer {} {}\n", offer->pipeType, offer->level);
    return print;
}

/// A fight of five turrets against a crowd placed at random, in a run of its own: a print of every
/// half second.
std::vector<std::string> PlayBattle() {
    // Lives until the function returns, so one run is torn down before the next begins.
    Runtime runtime({.seed = 7});
    RegisterContent();
    RegisterScene({"repeatable_battle", [] {
                       AddServices(Player::Scratch);
                       AddBattleCore();
                   }});
    LoadScene("repeatable_battle");
    runtime.Step(FrameLength);

    GameBattleManager& battle = *GameBattleManager::Instance();
    battle.currentBattleState = GameBattleManager::BattleState::Battle;
    // Far more than the 40 placed below, and with the huge base health it keeps the battle from
    // being decided before the last print.
    battle.totalSpawnCreeps = 1000;
    battle.baseHP = 1'000'000;
    for (const char* name : Turrets) battle.SpawnTurret(name, 1, 2)->SetAmmo(1000);
    for (int i = 0; i < 40; ++i) {
        // The draw is used as an index into six names, so the upper bound itself must never come
        // up.
        const char* kind = Zombies[Random().Range(0, static_cast<int>(std::size(Zombies)))];
        Unit& zombie = *battle.SpawnCreep(kind, 3);
        zombie.Object().SetPosition({zombie.Position().x, 0, Random().Range(-6.0f, 12.0f)});
    }

    std::vector<std::string> prints;
    for (int frame = 0; frame < 360; ++frame) {
        // Printed before the step, at frames 0, 30 and so on up to 330, which makes 12 prints.
        if (frame % 30 == 0) prints.push_back(Fingerprint(frame));
        runtime.Step(FrameLength);
    }
    // Guards against two runs that agree only because nothing happened in them.
    EXPECT_GT(battle.totalKillCreeps, 0);
    EXPECT_EQ(FailureCount(), 0);
    return prints;
}

// The first run in a process also loads the tables, and the second finds its memory laid out
// otherwise: neither may change what the seed decides.
TEST(RepeatableBattleTest, EveryRunOfOneSeedPlaysTheSame) {
    const std::vector<std::string> first = PlayBattle();
    // Blocks of 1 to 3997 bytes stay allocated during the second run and shift where its objects
    // lie. An order that follows addresses would then differ.
    std::vector<std::unique_ptr<char[]>> clutter;
    for (int size = 1; size < 4000; size += 37) clutter.push_back(std::make_unique<char[]>(size));
    const std::vector<std::string> second = PlayBattle();
    ASSERT_EQ(first.size(), second.size());
    // Stops at the earliest print that differs, the one nearest the cause.
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]);
}

}  // namespace
