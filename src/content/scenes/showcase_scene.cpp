#include "content/scenes/showcase_scene.h"

#include "content/scenes/battle_core.h"
#include "content/scenes/battle_scene.h"
#include "content/scenes/showcase_staging.h"
#include "content/scenes/staged_popups.h"
#include "content/services.h"
#include "content/theme/sort_order.h"
#include "screens/battle/ui_battle.h"
#include "showcase/cpi_script.h"
#include "showcase/operator_panel.h"

namespace game {

using namespace engine;

namespace {

/// Points over the lane that the camera path visits, from the base out to the zombies.
constexpr Vec3 CameraWaypoints[] = {{22, 26, -8}, {16, 18, 2}, {24, 24, 8}};

/// Stands for the shipped battle's zombies, which the director's own waves replace.
const std::vector<CPIEnemyWave> CustomWaves = {
    {{{"zombie_walker", 1, 4}, {"zombie_rat", 1, 3}}, 0.5f, 0},
    {{{"zombie_fat", 2, 2}, {"zombie_soldier", 2, 2}}, 0.8f, 0},
};

CPIScript& AddDirector(const BattleCore& core) {
    SceneObject& root = CreateObject("CPIScript");
    // It wakes with its options set, as a placed director does.
    root.SetActive(false);
    auto& director = root.Add<CPIScript>();
    director.debugMode = true;
    director.infiniteHero = true;
    director.infiniteEnergy = true;
    director.customEnemyWaves = CustomWaves;
    director.bossSpawnPosContent = core.world.spawnPoint;
    // The trailer's rewards and install button come after it, in the middle and at the bottom.
    director.uiVictory = AddStagedVictoryBanner();
    director.uiDefeat = AddStagedEndPopup(false, StagedLostWave, StagedWaves);
    for (const Vec3& point : CameraWaypoints) {
        director.cameraWaypoints.push_back(root.AddChild("CameraWaypoint", point));
    }
    StageShowcase(director);
    FrameForRecording(director, core.world);
    root.SetActive(true);
    return director;
}

}  // namespace

void BuildShowcaseScene() {
    AddOperatorPanel(AddDirector(AddBattle(Player::Scratch)), theme::order::Operator);
}

}  // namespace game
