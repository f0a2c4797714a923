#include "content/scenes/showcase_staging.h"

#include "content/scenes/battle_world.h"
#include "content/theme/palette.h"
#include "content/theme/place.h"
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "showcase/cpi_script.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view FloatingUpgrade = "Showcase/floating_upgrade";

/// Effects by index, as the timeline names them.
constexpr std::string_view ParticleEffects[] = {
    "Specials/explosion", "Effects/explosionGreen", "Specials/mine_explosion",
    "Effects/freezeFx",   "Effects/hit_grenade",
};
constexpr std::string_view FinishingEffects[] = {"Specials/explosion", "Effects/hit_grenade"};

/// Close-ups come within a metre of a turret.
constexpr float CloseUpNearPlane = 0.3f;

/// The battle's own view of the lane, widened to the whole screen: the pads at the left, the
/// zombies' way in at the right, and the verges above and below.
constexpr Vec3 RecordingEye{32.4f, 66, -2};
constexpr Vec3 RecordingLookAt{-5.7f, 0, -2};
constexpr float RecordingFieldOfView = 32;

/// The HUD's boss bar, which a battle keeps on the near verge under the lane, goes up under its top
/// bar: over the far verge, where it hides no zombie either.
constexpr float BossBarTop = 262;
constexpr Vec2 BossBarSize{640, 46};

/// The screens that a shot does without: the workshop with its board and tray, the pieces in the
/// air, and the banners and cards of zombies met for the first time.
constexpr std::string_view ShotlessScreens[] = {"Workshop", "DragRegion", "NewEnemy"};

void BuildFloatingUpgrade(SceneObject& root) {
    auto& text = root.Add<WorldText>("", 1.2f);
    text.billboard = true;
    text.color = theme::palette::PaleGold;
}

std::vector<ScriptedAction> OpeningScript() {
    using enum ScriptedActionType;
    const Vec3 overTurrets{0, 3, PadZ};
    return {
        {.timeDelay = 0.5f,
         .actionType = SpawnTurret,
         .stringParam1 = "gatling_turret",
         .intParam1 = 2},
        {.timeDelay = 0.3f,
         .actionType = SpawnTurret,
         .stringParam1 = "canon_turret",
         .intParam1 = 2},
        {.timeDelay = 0.2f,
         .actionType = SpawnEnemy,
         .stringParam1 = "zombie_walker",
         .intParam1 = 1},
        {.actionType = WaitForSeconds, .duration = 1.5f},
        {.actionType = ShowFloatingUpgrade, .stringParam1 = "READY!", .vector3Param = overTurrets},
        {.timeDelay = 0.5f, .actionType = ShakeCamera, .floatParam1 = 0.3f, .floatParam2 = 0.15f},
    };
}

}  // namespace

void RegisterShowcaseTemplates() {
    RegisterTemplate(FloatingUpgrade, BuildFloatingUpgrade);
}

void StageShowcase(CPIScript& director) {
    for (const std::string_view effect : ParticleEffects) {
        director.particleEffects.push_back(LoadTemplate(effect));
    }
    for (const std::string_view effect : FinishingEffects) {
        director.vfxToTriggerOnDeath.push_back(LoadTemplate(effect));
    }
    director.dramaticFinishingShot = true;
    director.specialMaterials = {
        {.name = "Gilded",
         .color = theme::palette::PaleGold,
         .emission = Color{0.35f, 0.25f, 0, 0}},
        {.name = "Ghost", .shading = Shading::Additive, .color = Color{0.4f, 0.9f, 1, 0.8f}},
    };
    director.showFloatingUpgrades = true;
    director.floatingUpgradePrefab = LoadTemplate(FloatingUpgrade);
    if (const Ref<SceneObject> eye = FindObject("Main Camera")) {
        if (const Ref<Camera> camera = eye->Get<Camera>()) camera->nearPlane = CloseUpNearPlane;
    }
    director.scriptedActions = OpeningScript();
}

void FrameForRecording(CPIScript& director, const BattleWorld& world) {
    theme::Stretched().ApplyTo(world.viewport);
    if (const Ref<SceneObject> eye = FindObject("Main Camera")) {
        eye->SetPosition(RecordingEye);
        eye->LookAt(RecordingLookAt);
        if (const Ref<Camera> camera = eye->Get<Camera>()) {
            camera->fieldOfView = RecordingFieldOfView;
        }
    }
    if (const Ref<SceneObject> bar = FindObject("BossBar")) {
        theme::TopCenter(BossBarTop, BossBarSize.x, BossBarSize.y).ApplyTo(bar->Rect());
    }
    director.showOnlyEssentialUI = true;
    for (const std::string_view name : ShotlessScreens) {
        if (const Ref<SceneObject> screen = FindObject(name))
            director.nonEssentialUI.push_back(screen);
    }
}

}  // namespace game
