/*
 * Turns a scene object into one of the special end pieces, by adding the component for its kind
 * and filling in the templates that it works with. `AddSpecialPiece` picks a builder by type
 * through `AddKind`, then stamps the type on the result. Templates are found by path, so the
 * "Specials/" names used here must match those registered in specials.cpp. Some pieces hold a
 * loaded template directly, and others a hidden copy of it under their own root.
 */
#include "content/templates/special_pieces.h"

#include <stdexcept>

#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "pipe_board/specials/pipe_end_buff_speed.h"
#include "pipe_board/specials/pipe_end_car.h"
#include "pipe_board/specials/pipe_end_freeze.h"
#include "pipe_board/specials/pipe_end_mine.h"
#include "pipe_board/specials/pipe_end_plane.h"
#include "pipe_board/specials/pipe_end_rocket.h"
#include "pipe_board/specials/pipe_end_wall.h"
#include "pipe_board/specials/pipe_end_zone.h"

namespace game {

using namespace engine;

namespace {

/// Over the zombies' heads, and under the HUD.
constexpr float PlaneHeight = 8;
/// Over the middle of the road, near enough for the shortest weapon to defend the wall.
constexpr Vec3 WallDropPoint{0, 5, -2};

/// A hidden copy in the middle of the piece, from where its own copies start.
Template AddLaunchObject(SceneObject& root, std::string_view path) {
    const Template original = LoadTemplate(path);
    // A path without a template leaves the piece with an empty launch object instead of failing
    // here.
    if (!original) return {};
    SceneObject& copy = Instantiate(*original, root);
    // The copy is a real child of the piece, so it has to be hidden or it would show on the board.
    copy.SetActive(false);
    return copy;
}

PipeLine& AddRocket(SceneObject& root) {
    auto& piece = root.Add<PipeEnd_Rocket>();
    piece.rocket = AddLaunchObject(root, "Specials/rocket");
    // Loaded plainly, unlike the rocket: it needs no place on the piece. The plane uses the same
    // explosion.
    piece.explosion = LoadTemplate("Specials/explosion");
    return piece;
}

PipeLine& AddMine(SceneObject& root) {
    auto& piece = root.Add<PipeEnd_Mine>();
    piece.mine = LoadTemplate("Specials/mine");
    return piece;
}

PipeLine& AddFreeze(SceneObject& root) {
    auto& piece = root.Add<PipeEnd_Freeze>();
    piece.grenade = AddLaunchObject(root, "Specials/freeze_shot");
    return piece;
}

PipeLine& AddPlane(SceneObject& root) {
    auto& piece = root.Add<PipeEnd_Plane>();
    piece.topPlane = PlaneHeight;
    piece.plane = LoadTemplate("Specials/plane");
    piece.bomb = LoadTemplate("Specials/bomb");
    piece.explosion = LoadTemplate("Specials/explosion");
    return piece;
}

PipeLine& AddCar(SceneObject& root) {
    auto& piece = root.Add<PipeEnd_Car>();
    piece.car = LoadTemplate("Specials/car");
    return piece;
}

// Serves the kinds that throw something and leave a zone behind. `Piece` must derive from
// `PipeLine` and have the fields `projectile` and `zone`.
template <class Piece>
PipeLine& AddZone(SceneObject& root, std::string_view projectile, std::string_view zone) {
    auto& piece = root.Add<Piece>();
    piece.projectile = LoadTemplate(projectile);
    piece.zone = LoadTemplate(zone);
    return piece;
}

PipeLine& AddWall(SceneObject& root) {
    auto& piece = root.Add<PipeEnd_Wall>();
    piece.posSpawnWall = WallDropPoint;
    piece.wall = LoadTemplate("Units/wall");
    return piece;
}

PipeLine& AddBuffSpeed(SceneObject& root) {
    auto& piece = root.Add<PipeEnd_BuffSpeed>();
    piece.grenade = AddLaunchObject(root, "Specials/buff_shot");
    piece.fxBuff = LoadTemplate("Specials/buff_fx");
    return piece;
}

// A new special kind needs a case here.
PipeLine& AddKind(SceneObject& root, PipeLineType type) {
    using enum PipeLineType;
    switch (type) {
        case End_rocket: return AddRocket(root);
        case End_mine: return AddMine(root);
        case End_freeze: return AddFreeze(root);
        case End_plane: return AddPlane(root);
        case End_car: return AddCar(root);
        case End_poison:
            return AddZone<PipeEnd_Poison>(root, "Specials/poison_shot", "Specials/poison_zone");
        case End_fire:
            return AddZone<PipeEnd_Fire>(root, "Specials/fire_shot", "Specials/fire_zone");
        case End_wall: return AddWall(root);
        case End_buff_speed: return AddBuffSpeed(root);
        // Thrown before a component is added, so a wrong type leaves `root` as it was.
        default: throw std::invalid_argument(root.name + " is not of a special kind");
    }
}

}  // namespace

PipeLine& AddSpecialPiece(SceneObject& root, PipeLineType type) {
    PipeLine& piece = AddKind(root, type);
    // Set here once, so that the builders above need not do it and the component cannot disagree
    // with the type that chose it.
    piece.type = type;
    return piece;
}

}  // namespace game
