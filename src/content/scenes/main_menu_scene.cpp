#include "content/scenes/main_menu_scene.h"

#include "content/scenes/transitions.h"
#include "content/services.h"

namespace game {

void BuildMainMenuScene() {
    AddServices(Player::Real);
    AddCurtain();
    AddIris();
}

}  // namespace game
