#include "screens/menu/scene_entry.h"

#include "foundation/scenes/zq_scene_manager.h"

namespace game {

void GoToScene(std::string_view scene) {
    // The menu has no curtain yet: once it has one, `UIScreenCloseEffect::CloseScreen` takes the
    // scene here, and this load is what happens without it.
    ZQSceneManager::LoadLevel(scene);
}

}  // namespace game
