/*
 * Each setter stores the total before it raises the event, so a listener that reads the currency
 * finds the new number. `std::exchange` hands back the old total for the comparison: 50 set over
 * 50 raises nothing.
 */
#include "game_data/player/player_currency.h"

#include <utility>

#include "foundation/events/game_event_publisher.h"

namespace game {

void PlayerCurrency::SetGold(int total) {
    if (std::exchange(gold, total) != total) GameEventPublisher::OnGoldChanged(total);
}

void PlayerCurrency::SetGem(int total) {
    if (std::exchange(gem, total) != total) GameEventPublisher::OnGemChanged(total);
}

void PlayerCurrency::SetSkillPoint(int total) {
    if (std::exchange(skillPoint, total) != total) GameEventPublisher::OnSkillPointChanged(total);
}

void PlayerCurrency::SetGoldBattle(int total) {
    if (std::exchange(goldBattle, total) != total) GameEventPublisher::OnGoldBattleChanged(total);
}

}  // namespace game
