#include "content/templates/maps.h"

#include "engine/render/model/model.h"
#include "engine/scene/templates.h"
#include "game_data/constants/game_layer.h"

namespace game {

using namespace engine;

namespace {

void BuildMap(SceneObject& root) {
    // The battle turns its map half round.
    SceneObject& field = root.AddChild("Battlefield");
    field.layer = GameLayer::Battlefield;
    field.SetLocalEulerAngles({0, 180, 0});
    BuildModel(LoadModel("Models/Maps/outskirts"), field);
}

}  // namespace

void RegisterMapTemplates() {
    RegisterTemplate("Models/map/map_1", BuildMap);
}

}  // namespace game
