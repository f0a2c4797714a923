// The operations of the battle manager that nothing in the game calls yet.

#include "battle/flow/game_battle_manager.h"
#include "foundation/events/game_event_publisher.h"
#include "foundation/helpers/saturating.h"

namespace game {

void GameBattleManager::EarnExp(int amount) {
    expReward = SaturatingAdd(expReward, amount);
}

void GameBattleManager::EarnGold(int amount) {
    gold = SaturatingAdd(gold, amount);
    GameEventPublisher::OnGoldBattleChanged(gold);
}

void GameBattleManager::SpawnTurrets(const std::vector<std::pair<std::string, int>>& turrets) {
    for (const auto& [unitName, level] : turrets) SpawnTurret(unitName, level, 1);
}

bool GameBattleManager::IsGameOver() {
    return IsInstanceValid() && !IsIn(BattleState::Battle);
}

}  // namespace game
