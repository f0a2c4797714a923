/*
 * Looks icons up in the scene's sprite service and gives null without one.
 */
#include "screens/kit/icons.h"

#include "foundation/sprites/sprite_resource_manager.h"

namespace game {

const engine::Sprite* CommonIcon(std::string_view name) {
    const auto sprites = SpriteResourceManager::Instance();
    return sprites ? sprites->GetIconCommon(name) : nullptr;
}

const engine::Sprite* RewardIcon(std::string_view itemId) {
    // Asks for validity first, so a scene without the service gets no warning here.
    return SpriteResourceManager::IsInstanceValid()
               ? SpriteResourceManager::Instance()->GetRewardsIcon(itemId)
               : nullptr;
}

}  // namespace game
