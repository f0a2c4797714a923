/*
 * Tells a piece's kind, level and rotation, lights or dims it, and makes or removes the turret of
 * a turret end.
 */
#include "pipe_board/pipe_line.h"

#include "battle/flow/game_battle_manager.h"
#include "battle/turrets/unit_turret.h"
#include "game_data/config/config_hero.h"
#include "game_data/config/config_pipe_cost.h"
#include "game_data/player/game_data_manager.h"

namespace game {

using namespace engine;

namespace {
constexpr Color Dimmed{0.5f, 0.5f, 0.5f, 1};
}

int PipeLine::level() const {
    return configPipeCost ? configPipeCost->level : 1;
}

std::string PipeLine::KindName() const {
    return configPipeCost ? configPipeCost->pipeType : MemberName(type);
}

int PipeLine::QuarterTurn() const {
    // 92 degrees gives 1 and so 90; 359.9 rounds to 4, which the remainder turns into 0 rather
    // than 360.
    return RoundToInt(Object().EulerAngles().z / 90) % 4 * 90;
}

bool PipeLine::IsEnd() const {
    // Relies on the order of the enum: any kind from `End_rocket` on counts as an end.
    return type == PipeLineType::End || type >= PipeLineType::End_rocket;
}

void PipeLine::SetActive(bool lit) {
    if (icon) icon->color = lit ? colors::White : Dimmed;
    if (currentHighLight) currentHighLight->SetActive(lit);
}

void PipeLine::SpawnTurret() {
    // A second call changes nothing while a turret stands, so `DestroyTurret` has to come first to
    // get a new one.
    if (turretPrefab || !configTurret) return;
    const int tier = GameDataManager::PlayerMe().Inventory.GetHeroData(configTurret->prefab).tier;
    LogInfo("Spawn Turret: {} - {}", configTurret->name, tier);
    if (const auto battle = GameBattleManager::Instance()) {
        turretPrefab = battle->SpawnTurret(configTurret->prefab, 1, tier);
    }
}

void PipeLine::DestroyTurret() {
    if (turretPrefab) DestroyNow(Ref<SceneObject>(turretPrefab->Object()));
    turretPrefab = nullptr;
}

}  // namespace game
