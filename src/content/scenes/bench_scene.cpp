#include "content/scenes/bench_scene.h"

#include "content/scenes/battle_core.h"
#include "content/scenes/battle_endings.h"
#include "content/scenes/kit.h"
#include "content/services.h"
#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "engine/animation/animation_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "screens/battle/hold_trigger.h"
#include "screens/battle/ui_end_game.h"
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

/// Far behind the lane, facing the camera.
constexpr Vec3 BackdropPlace{-60, 0, 0};
constexpr float BackdropScale = 9;
constexpr std::string_view Backdrops[] = {"backdrop_sky", "backdrop", "backdrop_panel"};

/// Where each item launches from on the screen: the far side of the lane.
constexpr Vec2 LaunchPoint{540, 300};

void AddBackdrop(SetupCPI& bench) {
    for (const std::string_view name : Backdrops) bench.listSpriteBG.push_back(LoadSprite(name));
    SceneObject& backdrop = CreateObject("Backdrop", BackdropPlace);
    backdrop.LookAt(BackdropPlace + Vec3{1, 0, 0});
    backdrop.SetLocalScale(BackdropScale);
    bench.bg = backdrop.Add<SpriteRenderer>(bench.listSpriteBG.front());
}

void AddMap(const BattleCore& core) {
    if (const Template map = FindTemplate("Models/map/map_1")) {
        Instantiate(*map, core.world.mapContainer);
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

/// The button that the finger presses, which a pointer can hold too, and the finger over it.
void AddDemoButton(SetupCPI& bench) {
    SceneObject& canvas = CreateCanvas("Demo", order::Hud);
    const IconTextButton fire = AddIconTextButton(canvas, "BtnDemoFire", BottomCenter(54, 752, 192),
                                                  Hue::Red, "icon_aim", "HOLD TO FIRE");
    SceneObject& button = fire.button.Object();
    auto& hold = button.Add<HoldTrigger>();
    hold.OnDown.Add(&bench, &SetupCPI::OnHoldDown);
    hold.OnUp.Add(&bench, &SetupCPI::OnHoldUp);
    bench.demoButton = button;

    SceneObject& finger = AddGroup(canvas, "Finger", BottomCenter(-60, 220, 220));
    AddIcon(finger, "Hand", Stretched(), "icon_finger");
    auto& animator = finger.Add<Animator>();
    animator.AddClip(ParseClip(ClickClip, "Click_Animation"));
    bench.fingerSkeleton = animator;
    finger.SetActive(false);
}

void AddPopups(SetupCPI& bench) {
    AddBattleEndings();
    const Ref<SceneObject> canvas = FindObject("EndGame");
    const Ref<UIEndGame> popup = canvas ? canvas->Get<UIEndGame>() : Ref<UIEndGame>{};
    if (!popup) return;
    bench.winPopup = popup->uiContent;
    bench.losePopup = popup->uiContent;
}

}  // namespace

void BuildBenchScene() {
    AddServices(Player::Scratch);
    auto& bench = CreateObject("SetupCPI").Add<SetupCPI>();
    const BattleCore core = AddBattleCore();
    AddMap(core);
    AddBackdrop(bench);
    AddItems(bench);
    AddDemoButton(bench);
    AddPopups(bench);
    AddToast();
}

}  // namespace game
