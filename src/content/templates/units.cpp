/*
 * Registers builders for the zombies, the wall and the archer, and for the effects of their
 * spawning and dying. A builder hangs a model, properties and aiming points on the root it is
 * given; zombies and the wall also get a collider. A zombie's model is built first and measured,
 * and its points and capsule are placed from that height. Weapons and effects are looked up by
 * path while a unit is being built, so those paths must match their registered names.
 */
#include "content/templates/units.h"

#include <algorithm>

#include "battle/units/highlight_effect.h"
#include "battle/units/unit_animation_controller.h"
#include "battle/units/unit_archer.h"
#include "battle/units/unit_corpse.h"
#include "battle/units/unit_creep.h"
#include "battle/units/unit_material_component.h"
#include "battle/units/unit_wall.h"
#include "content/scenes/battle_world.h"
#include "content/templates/effect_parts.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/model/model.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "game_data/constants/game_layer.h"
#include "game_data/constants/game_tag.h"

namespace game {

using namespace engine;

namespace {

/// Degrees by which a model is turned from the way it walks, so that its face is seen.
constexpr float TurnToCamera = 37;

constexpr Color Slime = Color::Hex(0x8FDC45);
constexpr Color Dust = Color::Hex(0xE6D3B3);
constexpr Color Paint = Color::Hex(0xEA3B3B);

// An empty `projectile` means a zombie that fights up close; ArmZombie tests both paths for
// emptiness.
struct Zombie {
    std::string_view name;
    /// Of its body.
    float radius;
    /// What it throws, and what hurts those around its target.
    std::string_view projectile = {};
    std::string_view areaAttack = {};
};

// The name serves twice: it ends the template's path and, through the root's name, the model's.
// The boss passes {} to skip the projectile and reach its area attack.
constexpr Zombie Zombies[] = {
    {"zombie_walker", 0.6f},
    {"zombie_rat", 0.5f},
    {"zombie_drinker", 0.6f, "Weapons/bottle"},
    {"zombie_fat", 0.85f},
    {"zombie_mask", 0.6f},
    {"zombie_medic", 0.6f},
    {"zombie_monster", 0.85f},
    {"zombie_soldier", 0.6f},
    {"zombie_boss", 1.2f, {}, "Weapons/slam"},
    {"zombie_fat_boss", 1.3f},
    {"zombie_soldier_boss", 1.1f, "Weapons/grenade"},
};

/// Draws nothing. Beams and hit effects go to the middle of a unit's first renderer, which without
/// this one would be a leg.
class WholeBody : public Renderer {
public:
    explicit WholeBody(Collider& body) : body(body) {}

    // Asked of the collider at each call, so the bounds follow the unit as it moves.
    Bounds WorldBounds() const override { return body->WorldBounds(); }

private:
    Ref<Collider> body;
};

// Takes the highest top among the mesh parts, in world space and starting from 0. That is the
// model's own height only while it stands at ground level 0; without mesh parts the result is 0.
float HeightOf(const SceneObject& model) {
    float height = 0;
    for (const Ref<MeshRenderer>& part : model.GetAllInChildren<MeshRenderer>()) {
        height = std::max(height, part->WorldBounds().max.y);
    }
    return height;
}

void JoinSide(SceneObject& root, std::string_view tag, int layer) {
    root.tag = tag;
    root.layer = layer;
}

// Turns the child that holds the model and not the root, so points added to the root stay straight
// ahead. The clips are found by name, so zombies and the archer share one set of clip names.
SceneObject& AddAnimatedModel(SceneObject& root, const std::string& path, float turn) {
    const Model& source = LoadModel(path);
    SceneObject& model = root.AddChild("Model");
    model.SetLocalEulerAngles({0, turn, 0});
    BuildModel(source, model);

    auto& animation = root.Add<UnitAnimationController>();
    animation.animatorT = model;
    animation.clipIdle = source.FindClip("Idle");
    animation.clipWalk = source.FindClip("Walk");
    animation.clipAttack = source.FindClip("Attack");
    animation.clipHit = source.FindClip("Hit");
    animation.clipDead = source.FindClip("Death");
    return model;
}

void AddHitFlash(SceneObject& root) {
    root.Add<HighlightEffect>();
    root.Add<UnitMaterialComponent>();
}

// A thrower gets no bite, since its projectile brings its own hit effect. The boss has an area
// attack but no projectile, so it gets both the blast and the bite.
void ArmZombie(UnitProperties& properties, const Zombie& zombie) {
    if (!zombie.projectile.empty()) properties.projectilePrefab = LoadTemplate(zombie.projectile);
    if (!zombie.areaAttack.empty()) {
        properties.damageAOEPrefab = LoadTemplate(zombie.areaAttack);
        properties.timeAOEDuration = EffectPartsSeconds;
    }
    if (zombie.projectile.empty()) properties.hitFxPrefab = LoadTemplate("Effects/bite");
}

void BuildZombie(SceneObject& root, const Zombie& zombie) {
    JoinSide(root, GameTag::Enemy, GameLayer::Enemy);
    root.Add<UnitCreep>();
    SceneObject& model = AddAnimatedModel(root, "Models/Zombie/" + root.name, -TurnToCamera);
    const float height = HeightOf(model);

    auto& properties = root.Add<UnitProperties>();
    // With radius 0.6 and height 2, the attack point is 1.4 up and 0.6 ahead, and the fire point
    // is 1 up, in the middle.
    properties.attackPoint = root.AddChild("AttackPoint", {0, height * 0.7f, zombie.radius});
    properties.firePoint = root.AddChild("FirePoint", {0, height / 2, 0});
    ArmZombie(properties, zombie);

    // Lifted by half its height, so that the capsule stands on the root's origin instead of being
    // centred there.
    auto& collider = root.Add<CapsuleCollider>(zombie.radius, height);
    collider.center.y = height / 2;
    root.Add<WholeBody>(collider);
    root.Add<Body>().useGravity = true;
    AddHitFlash(root);

    auto& corpse = root.Add<UnitCorpse>();
    corpse.model = model;
    corpse.depth = zombie.radius * 2.5f;
    corpse.deathFx = LoadTemplate("Effects/zombie_death");
}

// One effect serves zombies of different sizes, so the chest height is fixed, not measured.
void BuildZombieDeath(SceneObject& root) {
    SceneObject& chest = root.AddChild("Chest", {0, 1.1f, 0});
    AddSmoke(chest, Slime, 4, 0.8f);
    AddDebris(chest, Slime, 6, 1.6f);
}

void BuildWall(SceneObject& root) {
    constexpr Vec3 Size{2 * RoadHalfWidth, 1.7f, 0.9f};
    JoinSide(root, GameTag::Player, GameLayer::Player);
    auto& wall = root.Add<UnitWall>();
    wall.FxSpawn = LoadTemplate("Effects/wall_spawn");
    wall.FxDestroy = LoadTemplate("Effects/wall_destroy");
    BuildModel(LoadModel("Models/wall"), root.AddChild("Model"));
    root.Add<UnitProperties>().firePoint = root.AddChild("FirePoint", {0, Size.y / 2, 0});

    auto& collider = root.Add<BoxCollider>(Size);
    collider.center.y = Size.y / 2;
    root.Add<WholeBody>(collider);
    AddHitFlash(root);
}

/// Dust all along the wall, with its splinters when it breaks.
void BuildWallEffect(SceneObject& root, bool breaks) {
    // Centres of four equal parts of the wall: it runs from -1 to 1 road half-widths, so a part is
    // 0.5 wide and the first is centred at -0.75.
    for (const float share : {-0.75f, -0.25f, 0.25f, 0.75f}) {
        SceneObject& section = root.AddChild("Section", {share * RoadHalfWidth, 0.4f, 0});
        AddSmoke(section, Dust, 4, 1.5f);
        if (breaks) AddDebris(section, Paint, 8, 2.5f);
    }
}

// The muzzle is looked up inside the model, which must therefore be built first.
void BuildArcher(SceneObject& root) {
    JoinSide(root, GameTag::Player, GameLayer::Player);
    auto& archer = root.Add<UnitArcher>();
    archer.rangeTarget_Z = 14;
    archer.damage = 10;
    const SceneObject& model = AddAnimatedModel(root, "Models/archer", 0);
    root.Add<UnitProperties>().attackPoint = model.FindDescendant("Muzzle1");
}

}  // namespace

void RegisterUnitTemplates() {
    for (const Zombie& zombie : Zombies) {
        // Capturing by reference is sound because the table is static and outlives the stored
        // builders.
        RegisterTemplate("Models/Zombie/" + std::string(zombie.name),
                         [&zombie](SceneObject& root) { BuildZombie(root, zombie); });
    }
    RegisterTemplate("Effects/zombie_death", BuildZombieDeath);
    RegisterTemplate("Units/wall", BuildWall);
    RegisterTemplate("Effects/wall_spawn", [](SceneObject& root) { BuildWallEffect(root, false); });
    RegisterTemplate("Effects/wall_destroy",
                     [](SceneObject& root) { BuildWallEffect(root, true); });
    RegisterTemplate("Units/archer", BuildArcher);
}

}  // namespace game
