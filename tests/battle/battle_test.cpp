/*
 * Builds the battle scene that the battle tests share and steps it frame by frame. The constructor
 * opens a first scene and forces it into an endless battle phase; a test that calls OpenBattle
 * again gets a fresh scene in its normal setup instead. The spawn helpers go through the manager
 * of the current scene.
 */
#include "battle/battle_test.h"

#include <cstdlib>
#include <limits>

#include "content/content.h"
#include "content/scenes/battle_core.h"
#include "content/services.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace test {

using namespace engine;
using namespace game;

namespace {

const char* ShotsFolder() {
    return std::getenv("BRASSLINE_SHOTS");
}

}  // namespace

// The order of the members matters: the context is made before the graphics and destroyed after
// them.
struct BattleTest::Painter {
    HeadlessContext context;
    Graphics graphics;
};

BattleTest::BattleTest() {
    Screen::Resize({1080, 1920});
    RegisterContent();
    OpenBattle();
    // Written straight to the field, so ChangeState does not run. With the spawn total at the
    // largest int, the kills never catch up and the wave never ends.
    Battle().currentBattleState = GameBattleManager::BattleState::Battle;
    Battle().totalSpawnCreeps = std::numeric_limits<int>::max();
}

// Defined here because the unique_ptr needs the complete Painter to delete it.
BattleTest::~BattleTest() = default;

void BattleTest::OpenBattle(std::function<void()> addMore) {
    static int scenes = 0;
    // The counter gives each call a scene name of its own, even for several calls in one test.
    const std::string name = fmt::format("bare_battle_{}", ++scenes);
    RegisterScene({name, [addMore] {
                       AddServices(Player::Real);
                       SceneObject& maps = AddBattleCore().world.mapContainer;
                       // The map model is loaded just for pictures.
                       if (ShotsFolder()) {
                           Instantiate(*LoadTemplate("Models/map/map_1"), maps)
                               .SetLocalEulerAngles({0, 180, 0});
                       }
                       if (addMore) addMore();
                   }});
    LoadScene(name);
    Frames();
}

Ref<UnitTurret> BattleTest::AddTurret(std::string_view name, int tier, int ammo) {
    const Ref<UnitTurret> turret = Battle().SpawnTurret(name, 1, tier);
    turret->SetAmmo(ammo);
    Frames();
    return turret;
}

Ref<UnitCreep> BattleTest::AddZombie(std::string_view name, Vec3 at, int level) {
    const Ref<UnitCreep> zombie = Battle().SpawnCreep(name, level);
    zombie->Object().SetPosition(at);
    Battle().CreepMoveToDefault(*zombie);
    Frames();
    return zombie;
}

bool BattleTest::RunUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before each frame and once more at the end, so one met in the very
    // last frame still counts.
    for (float time = 0; !done() && time < seconds; time += FrameLength) Frames();
    return done();
}

void BattleTest::Shot(std::string_view name) {
    if (!ShotsFolder()) return;
    if (!painter) painter = std::make_unique<Painter>();
    Picture field = painter->graphics.Capture();
    field.size.y = static_cast<int>(BattleViewHeight);
    // Rows lie one after another, so cutting the tail keeps the upper part of the picture.
    field.pixels.resize(field.size.x * field.size.y);
    std::filesystem::create_directories(ShotsFolder());
    WritePng(field, std::filesystem::path(ShotsFolder()) / fmt::format("{}.png", name));
}

}  // namespace test
