/*
 * Hands the curtain its own copy of the scene's name, since the load comes only after the closing
 * animation.
 */
#include "screens/boot/leave_for_scene.h"

#include <string>

#include "foundation/scenes/zq_scene_manager.h"
#include "screens/boot/ui_screen_close_effect.h"

namespace game {

void LeaveForScene(std::string_view scene) {
    if (const engine::Ref<UIScreenCloseEffect> curtain = UIScreenCloseEffect::Instance()) {
        curtain->CloseScreen(std::string(scene));
    } else {
        ZQSceneManager::LoadLevel(scene);
    }
}

}  // namespace game
