/*
 * Takes the reward's icon template from `GamePrefabUtils`, whose instance must exist by then,
 * launches the icons through `flights` and plays one sound per spray, whatever the count.
 */
#include "screens/kit/ui_spawn_collect_item.h"

#include "foundation/sound/audio_manager.h"
#include "game_data/constants/game_sounds.h"

namespace game {

void UISpawnCollectItem::Spray(engine::Template GamePrefabUtils::*icon, int value, Widget from,
                               Widget target, int count, OnShare done) {
    constexpr float Spread = 100;
    flights.FlyMany((*GamePrefabUtils::Instance()).*icon, value, from, target, count,
                    std::move(done), Spread);
    PlaySfx(GameSFX::COLLECT_COIN_2);
}

}  // namespace game
