/*
 * Times steps of an endless fight between five turrets and a crowd whose size is kept steady. A
 * bare scene is loaded and its battle manager is put into the Battle state by hand; after that a
 * refill comes before every 30 steps, in the warm-up as in the timed part. A refill restores the
 * turrets' health and ammunition, sends back zombies that have passed the near end and spawns what
 * is missing. Ammunition doubles as evidence: it is read before each timed refill, and the run
 * ends in an error unless all the turrets were seen to have fired.
 */
#include <algorithm>
#include <limits>
#include <unordered_set>

#include <benchmark/benchmark.h>

#include "battle/flow/game_battle_manager.h"
#include "battle/flow/spawn_manager.h"
#include "battle/turrets/unit_turret.h"
#include "battle/units/unit_creep.h"
#include "content/content.h"
#include "content/scenes/battle_core.h"
#include "content/services.h"
#include "engine/core/random.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;
using namespace game;

constexpr float FrameLength = 1.0f / 60;
constexpr int FramesBetweenRefills = 30;
// 20 refills of 30 frames make 600 untimed frames, ten seconds of play.
constexpr int WarmUpRefills = 20;
/// A frame's cost follows the course of the fight, so every run times the same stretch of it.
constexpr int TimedFrames = 600;
// Serves as health for the base and the turrets and as the full ammunition, so a turret whose
// count is below it has fired.
constexpr int Plenty = 1'000'000;
constexpr int ZombieLevel = 10;
/// The stretch of the lane that the crowd fills. A zombie that leaves it starts over.
constexpr float NearZ = -7;
constexpr float FarZ = 24;

constexpr const char* Turrets[] = {"gatling_turret", "canon_turret", "flame_turret", "tesla_turret",
                                   "missile_turret"};
constexpr const char* Zombies[] = {"zombie_walker",  "zombie_rat",    "zombie_drinker",
                                   "zombie_fat",     "zombie_mask",   "zombie_medic",
                                   "zombie_monster", "zombie_soldier"};

GameBattleManager& OpenEndlessBattle(Runtime& runtime) {
    RegisterContent();
    RegisterScene({"bare_battle", [] {
                       AddServices(Player::Scratch);
                       AddBattleCore();
                   }});
    LoadScene("bare_battle");
    runtime.Step(FrameLength);

    GameBattleManager& battle = *GameBattleManager::Instance();
    battle.currentBattleState = GameBattleManager::BattleState::Battle;
    battle.totalSpawnCreeps = std::numeric_limits<int>::max();
    battle.baseHP = Plenty;
    for (const char* name : Turrets) battle.SpawnTurret(name, 1, 2)->SetMaxHP(Plenty);
    return battle;
}

void MoveTo(Unit& zombie, float z) {
    zombie.Object().SetPosition({zombie.Position().x, 0, z});
}

int LiveZombies() {
    return static_cast<int>(
        std::ranges::count_if(SpawnManager::GetActiveCreepList(),
                              [](const Ref<Unit>& zombie) { return zombie->IsLive(); }));
}

/// Those that have spent ammunition since the last refill.
void NoteTurretsThatFired(std::unordered_set<Handle>& fired) {
    for (const Ref<Unit>& turret : SpawnManager::GetActiveHeroList()) {
        // Works only ahead of Refill, which sets the count back to Plenty. The set keeps one
        // handle per turret, however often it fires.
        if (turret.As<UnitTurret>()->Ammo() < Plenty) fired.insert(turret.Id());
    }
}

/// Keeps the turrets firing, and the crowd at its size.
void Refill(GameBattleManager& battle, int crowd) {
    for (const Ref<Unit>& turret : SpawnManager::GetActiveHeroList()) {
        turret->SetHP(Plenty);
        turret.As<UnitTurret>()->SetAmmo(Plenty);
    }
    for (const Ref<Unit>& zombie : SpawnManager::GetActiveCreepList()) {
        if (zombie->IsLive() && zombie->Position().z < NearZ) MoveTo(*zombie, FarZ);
    }
    // The living are counted once and each spawn is taken as one more: with 93 alive in a crowd of
    // 100, seven are spawned. A crowd that is already large enough gets none.
    for (int live = LiveZombies(); live < crowd; ++live) {
        const char* kind = Zombies[Random().Range(0, static_cast<int>(std::size(Zombies)))];
        MoveTo(*battle.SpawnCreep(kind, ZombieLevel), Random().Range(NearZ, FarZ));
    }
}

/// A frame without drawing, with that many zombies of mixed kinds under fire from five turrets.
void BattleFrame(benchmark::State& state) {
    Runtime runtime({.seed = 1});
    GameBattleManager& battle = OpenEndlessBattle(runtime);
    const int crowd = static_cast<int>(state.range(0));
    for (int i = 0; i < WarmUpRefills; ++i) {
        Refill(battle, crowd);
        for (int frame = 0; frame < FramesBetweenRefills; ++frame) runtime.Step(FrameLength);
    }

    std::unordered_set<Handle> fired;
    int frame = 0;
    for (auto _ : state) {
        // True on the first iteration and then at 30, 60 and so on, which gives 20 refills in 600
        // timed frames. The clock stands still meanwhile.
        if (frame++ % FramesBetweenRefills == 0) {
            state.PauseTiming();
            NoteTurretsThatFired(fired);
            Refill(battle, crowd);
            state.ResumeTiming();
        }
        runtime.Step(FrameLength);
    }
    state.counters["kills"] = battle.totalKillCreeps;
    state.counters["live"] = LiveZombies();
    state.counters["objects"] = ObjectCount();
    if (fired.size() != std::size(Turrets)) state.SkipWithError("a turret never fired");
    if (FailureCount() > 0) state.SkipWithError("the battle counted failures");
}
BENCHMARK(BattleFrame)
    ->Name("Battle/Frame")
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(TimedFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
