/*
 * Fills the engine's registries, first with the templates, group by group, and then with the
 * scenes. Each scene is entered as a name paired with the function that builds it; the function is
 * handed over here, not called.
 */
#include "content/content.h"

#include "content/scenes/battle_scene.h"
#include "content/scenes/bench_scene.h"
#include "content/scenes/edit_ui_scene.h"
#include "content/scenes/kit.h"
#include "content/scenes/login_scene.h"
#include "content/scenes/main_menu_scene.h"
#include "content/scenes/showcase_scene.h"
#include "content/scenes/showcase_staging.h"
#include "content/templates/board_pieces.h"
#include "content/templates/effects.h"
#include "content/templates/maps.h"
#include "content/templates/overlays.h"
#include "content/templates/specials.h"
#include "content/templates/turrets.h"
#include "content/templates/units.h"
#include "content/templates/weapons.h"
#include "engine/scene/scenes.h"

namespace game {

void RegisterContent() {
    RegisterBoardTemplates();
    RegisterEffectTemplates();
    RegisterFlyInTemplates();
    RegisterMapTemplates();
    RegisterSpecialTemplates();
    RegisterTurretTemplates();
    RegisterOverlayTemplates();
    RegisterUnitTemplates();
    RegisterWeaponTemplates();
    RegisterShowcaseTemplates();

    // The string is the name under which the scene is registered, so renaming one means changing
    // whatever asks for it by that name. A new scene needs its own entry here, and a new group of
    // templates its own call above.
    engine::RegisterScene({"scene_login", BuildLoginScene});
    engine::RegisterScene({"scene_main_menu", BuildMainMenuScene});
    engine::RegisterScene({"scene_battle", BuildBattleScene});
    engine::RegisterScene({"scene_edit_ui", BuildEditUiScene});
    engine::RegisterScene({"scene_bench", BuildBenchScene});
    engine::RegisterScene({"scene_showcase", BuildShowcaseScene});
}

}  // namespace game
