#include "content/scenes/bench_scene.h"

#include "battle/flow/battle_ports.h"
#include "battle/flow/game_battle_manager.h"
#include "content/scenes/battle_scene.h"
#include "content/scenes/staged_popups.h"
#include "content/services.h"
#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "engine/animation/animation_clip.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/routine.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "screens/battle/ui_battle.h"
#include "screens/battle/ui_end_game.h"
#include "showcase/operator_panel.h"
#include "showcase/setup_cpi.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

/// The finger presses down and comes back up.
constexpr std::string_view ClickClip = R"(clip Click_Animation 0.6
    . scale     0: 1   0.3: 0.8   1: 1
    . position  0: 0 0 0   0.3: 0 -18 0   1: 0 0 0
end)";

/// The backdrop stands far below the stage, where only its own camera sees it: behind the board,
/// all over the screen. The workshop's wall first, as in a battle.
constexpr Vec3 BackdropPlace{0, -1000, 0};
constexpr float BackdropDistance = 10;
/// Half the height that the backdrop's camera sees, and a little more that the sprite covers.
constexpr float BackdropHalfHeight = 5;
constexpr float BackdropCover = 2.4f * BackdropHalfHeight;
constexpr std::string_view Backdrops[] = {"backdrop_panel", "backdrop", "backdrop_sky"};

/// Where each item launches from on the screen: the far side of the lane.
constexpr Vec2 LaunchPoint{540, 300};

/// A screen of the battle that this scene has built. The screens register themselves only once
/// the scene has been built, so their `Instance` is empty until then.
template <class Screen>
Ref<Screen> Built() {
    const std::vector<Ref<Screen>> screens = FindAll<Screen>(Search::All);
    return screens.empty() ? Ref<Screen>() : screens.front();
}

void AddBackdrop(SetupCPI& bench) {
    for (const std::string_view name : Backdrops) bench.listSpriteBG.push_back(LoadSprite(name));
    SceneObject& backdrop = CreateObject("Backdrop", BackdropPlace);
    auto& sprite = backdrop.Add<SpriteRenderer>(bench.listSpriteBG.front());
    bench.bg = sprite;
    // Stretched over more than the camera sees, whatever the screen's shape.
    if (const Sprite* shown = sprite.sprite; shown && shown->size.x > 0 && shown->size.y > 0) {
        const Vec2 natural = shown->size / sprite.pixelsPerUnit;
        backdrop.SetLocalScale({BackdropCover / natural.x, BackdropCover / natural.y, 1});
    }

    SceneObject& eye = CreateObject("BackdropCamera", BackdropPlace - Vec3{0, 0, BackdropDistance});
    eye.LookAt(BackdropPlace);
    auto& camera = eye.Add<Camera>();
    camera.orthographicSize = BackdropHalfHeight;
    camera.nearPlane = BackdropDistance / 2;
    camera.farPlane = BackdropDistance * 2;
    camera.background = colors::Black;
    camera.sortOrder = order::Backdrop;

    // The workshop's wall lets it through, and keeps its gears.
    if (const Ref<SceneObject> workshop = FindObject("Workshop")) {
        if (const Ref<Image> wall = workshop->GetInChildren<Image>()) wall->color = colors::Clear;
    }
}

template <class Item>
Item& AddItem(SetupCPI& bench, SceneObject& layer, std::string name, CPIItemType type) {
    SceneObject& spot = AddGroup(layer, std::move(name), Sized(1, 1));
    spot.SetPosition({LaunchPoint, 0});
    auto& item = spot.Add<Item>();
    item.ItemType = type;
    bench.listCPIItems.push_back(item);
    return item;
}

void AddItems(SetupCPI& bench) {
    SceneObject& layer = AddGroup(CreateCanvas("Flights", order::Airborne), "Layer");
    const Template explosion = LoadTemplate("Specials/explosion");

    auto& rocket = AddItem<CPIItemRocket>(bench, layer, "Rocket", CPIItemType::Rocket);
    rocket.parent = layer;
    rocket.rocket = LoadTemplate("Specials/rocket");
    rocket.explosion = explosion;
    rocket.damage = 400;

    auto& fire = AddItem<CPIItemFire>(bench, layer, "Fire", CPIItemType::Fire);
    fire.parent = layer;
    fire.projectile = LoadTemplate("Specials/fire_shot");
    fire.zone = LoadTemplate("Specials/fire_zone");
    fire.damage = 60;

    auto& poison = AddItem<CPIItemPoison>(bench, layer, "Poison", CPIItemType::Poison);
    poison.parent = layer;
    poison.projectile = LoadTemplate("Specials/poison_shot");
    poison.zone = LoadTemplate("Specials/poison_zone");
    poison.damage = 60;

    AddItem<CPIItemFreeze>(bench, layer, "Freeze", CPIItemType::Freeze).damage = 20;

    auto& plane = AddItem<CPIItemPlane>(bench, layer, "Plane", CPIItemType::Plane);
    plane.parent = layer;
    plane.plane = LoadTemplate("Specials/plane");
    plane.bomb = LoadTemplate("Specials/bomb");
    plane.explosion = explosion;
    plane.damage = 300;

    auto& mine = AddItem<CPIItemMine>(bench, layer, "Mine", CPIItemType::Mine);
    mine.mine = LoadTemplate("Specials/mine");
    mine.damage = 300;

    auto& car = AddItem<CPIItemCar>(bench, layer, "Car", CPIItemType::Car);
    car.car = LoadTemplate("Specials/car");
    car.centerX = 0;
    car.damage = 200;

    auto& wall = AddItem<CPIItemWall>(bench, layer, "Wall", CPIItemType::Wall);
    wall.wall = LoadTemplate("Units/wall");
    wall.damage = 2000;
}

/// The finger presses the HUD's own hold-to-fire button, and rests over it.
void AddFinger(SetupCPI& bench) {
    if (const Ref<UIBattle> hud = Built<UIBattle>(); hud && hud->btnFreeFire) {
        bench.demoButton = hud->btnFreeFire->Object();
    }
    SceneObject& canvas = CreateCanvas("Demo", order::Hud + 1);
    SceneObject& finger = AddGroup(canvas, "Finger", BottomCenter(-60, 220, 220));
    AddIcon(finger, "Hand", Stretched(), "icon_finger");
    auto& animator = finger.Add<Animator>();
    animator.AddClip(ParseClip(ClickClip, "Click_Animation"));
    bench.fingerSkeleton = animator;
    finger.SetActive(false);
}

/// Sets the fight's look once the board has its size: the board's first pieces, the tray gone and
/// the fire button in its place. The turrets and zombies are the operator's.
class BenchStage : public Component {
    void OnStart() override { StartRoutine(Set()); }

    static Routine Set() {
        co_await NextFrame();
        BattleBoard* board = Supplier<BattleBoard>::Find();
        if (!board) co_return;
        board->SetupGame();
        board->ToggleEndAmmoUI(false);
        // After the HUD's entrance, which brings the tray in.
        const Ref<UIBattle> hud = UIBattle::Instance();
        if (hud) co_await Seconds(hud->animationDelay);
        co_await NextFrame();
        if (Supplier<BattleBoard>::Find() != board) co_return;
        board->OnStartBattle();
        if (hud) hud->HideBottomPanel();
    }
};

/// The victory is the battle's own popup; the defeat is a popup of its own, shown as it stands.
void AddPopups(SetupCPI& bench) {
    if (const Ref<UIEndGame> popup = Built<UIEndGame>()) bench.winPopup = popup->uiContent;

    bench.losePopup = AddStagedEndPopup(false, StagedLostWave, StagedWaves);
}

}  // namespace

void BuildBenchScene() {
    const BattleCore core = AddBattle(Player::Scratch);
    SceneObject& stage = CreateObject("SetupCPI");
    auto& bench = stage.Add<SetupCPI>();
    stage.Add<BenchStage>();
    // The bench holds the battle in the state it starts in, which would keep the HUD's free fire
    // off: the stage stands in the fight from the first frame.
    core.manager.currentBattleState = GameBattleManager::BattleState::Battle;
    AddBackdrop(bench);
    AddItems(bench);
    AddFinger(bench);
    AddPopups(bench);
    AddOperatorPanel(bench, order::Operator);
}

}  // namespace game
