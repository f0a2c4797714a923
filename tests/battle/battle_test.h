#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "battle/flow/game_battle_manager.h"
#include "battle/flow/spawn_manager.h"
#include "battle/turrets/unit_turret.h"
#include "battle/units/unit_creep.h"
#include "support/engine_test.h"

namespace test {

/// A test in the shipped battle, with no board and no screens, for a new player. It begins in a
/// battle phase that sends no zombies and never ends, so a test stages its own fight.
///
/// The first turret stands at z = -10 and the base at -12.4. Zombies walk toward -z.
class BattleTest : public EngineTest {
protected:
    BattleTest();
    ~BattleTest() override;

    static game::GameBattleManager& Battle() { return *game::GameBattleManager::Instance(); }
    static game::SpawnManager& Spawner() { return *game::SpawnManager::Instance(); }

    /// Loads the scene anew, which then waits in its first setup phase. `addMore` may add to it
    /// before it starts.
    void OpenBattle(std::function<void()> addMore = {});

    /// On the next free pad, at level 1. Both run a frame, so that the unit has started.
    engine::Ref<game::UnitTurret> AddTurret(std::string_view name, int tier = 1, int ammo = 1000);
    /// Walking from that place in the world.
    engine::Ref<game::UnitCreep> AddZombie(std::string_view name = "zombie_walker",
                                           engine::Vec3 at = {}, int level = 1);

    /// Runs frames until `done`, for at most that long. False when the time ran out.
    bool RunUntil(const std::function<bool()>& done, float seconds);

    /// Writes NAME.png into the folder that BRASSLINE_SHOTS names; without one, does nothing.
    void Shot(std::string_view name);

private:
    struct Painter;
    std::unique_ptr<Painter> painter;
};

}  // namespace test
