#include "content/content.h"

#include "content/scenes/edit_ui_scene.h"
#include "content/templates/maps.h"
#include "engine/scene/scenes.h"

namespace game {

void RegisterContent() {
    RegisterMapTemplates();

    engine::RegisterScene({"scene_edit_ui", BuildEditUiScene});
}

}  // namespace game
