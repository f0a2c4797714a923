/*
 * Changes the scene at once by handing the name to the scene manager.
 */
#include "screens/battle/leave_for_scene.h"

#include "foundation/scenes/zq_scene_manager.h"

namespace game {

void LeaveForScene(std::string_view sceneName) {
    ZQSceneManager::LoadLevel(sceneName);
}

}  // namespace game
