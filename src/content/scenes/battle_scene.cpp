#include "content/scenes/battle_scene.h"

#include "content/scenes/battle_core.h"
#include "content/scenes/kit.h"
#include "content/services.h"
#include "content/theme/basics.h"
#include "content/theme/sort_order.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace game {

using namespace engine;

namespace {

constexpr float RailHeight = 32;

void AddMap(SceneObject& container) {
    Instantiate(*LoadTemplate("Models/map/map_1"), container).SetLocalEulerAngles({0, 180, 0});
}

/// The wall below the field, and the rail that parts the two.
void AddWorkshopWall() {
    SceneObject& canvas = CreateCanvas("Workshop", theme::order::Page);
    theme::AddBackdrop(canvas, theme::Stretched(0, BattleViewHeight, 0, 0));
    theme::AddRail(canvas, theme::AcrossTop(BattleViewHeight - RailHeight / 2, RailHeight));
}

}  // namespace

void BuildBattleScene() {
    AddServices(Player::Real);
    AddToast();
    const BattleCore core = AddBattleCore();
    AddMap(core.world.mapContainer);
    AddWorkshopWall();
}

}  // namespace game
