/*
 * Implements the staged special weapons: each Activate packs the item's own fields into a settings
 * struct and hands it to the shared effect functions. Free helpers work out where mines drop,
 * where cars start and how far a rocket strays, without needing a battle. The rocket and the mines
 * look at the field first and do nothing when they find no live creep or no base.
 */
#include "showcase/cpi_items.h"

#include "battle/flow/game_battle_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "pipe_board/specials/air_strikes.h"
#include "pipe_board/specials/blast.h"
#include "pipe_board/specials/ground_strikes.h"
#include "pipe_board/specials/special_targets.h"

namespace game {

using namespace engine;

namespace {
/// How far in front of the base the mines lie.
constexpr float MineRowAhead = 8;
}  // namespace

std::string_view NameOf(CPIItemType type) {
    // Indexed by the enum's value, so the order must match CPIItemType: Freeze is 4 and finds the
    // fifth name. A new type needs its name at the same place.
    static constexpr std::string_view Names[] = {"Income", "X2",   "Rocket", "Poison",
                                                 "Freeze", "Fire", "Plane",  "Mine",
                                                 "Wall",   "Car",  "Drone",  "BuffSpeed"};
    return Names[static_cast<int>(type)];
}

Vec3 JitteredTarget(Vec3 cell, float spread) {
    // Two independent draws cover a square, not a circle: with a spread of 3 a corner lies about
    // 4.24 from the centre. The height is kept.
    const float x = Random().Range(-spread, spread);
    const float z = Random().Range(-spread, spread);
    return {cell.x + x, cell.y, cell.z + z};
}

void CPIItemRocket::Activate() {
    const UnitList creeps = LiveCreeps();
    if (creeps.empty()) return;
    // The same radius sizes the counting cells and the blast, so changing it also changes which
    // spot is chosen.
    const Vec3 target = JitteredTarget(FindMostCrowdedPosition(creeps, radius), spread);
    FireRocket({.projectile = rocket, .layer = parent, .origin = Position(), .aimFrom = Position()},
               target, {explosion, damage, radius});
}

Vec3 CPIItemRocket::FindMostCrowdedPosition(const UnitList& creeps, float cellSize) const {
    return MostCrowdedCell(creeps, cellSize);
}

void CPIItemRocket::ApplyDamageToCreep(Vec3 point, float blastRadius, float blastDamage) const {
    // The cast drops the fraction: 9.9 deals 9.
    DamageCreepsWithin(point, blastRadius, static_cast<int>(blastDamage));
}

void CPIItemZone::Activate() {
    FireZoneShot(
        {.projectile = projectile, .layer = parent, .origin = Position(), .aimFrom = Position()},
        {zone, damage, duration});
}

void CPIItemFreeze::Activate() {
    FreezeAllCreeps(damage, duration);
}

std::vector<Vec3> MineDropPoints(Vec3 base, int count, float width, float height) {
    std::vector<Vec3> points;
    const float z = base.z + MineRowAhead;
    // Handled apart because the spacing below divides by count - 1, which would be zero. A count
    // of zero or less gives no points.
    if (count == 1) points.emplace_back(base.x, height, z);
    for (int i = 0; count > 1 && i < count; ++i) {
        // The first and last mines lie on the row's ends: five over a width of 12 around x 0 fall
        // at -6, -3, 0, 3 and 6.
        points.emplace_back(base.x - width / 2 + width / static_cast<float>(count - 1) * i, height,
                            z);
    }
    return points;
}

void CPIItemMine::Activate() {
    LogInfo("Mine activated");
    const auto battle = GameBattleManager::Instance();
    // The row is laid out from the base's position, so both the battle and its base must exist.
    if (!battle || !battle->basePlayer) return;
    for (const Vec3& from :
         MineDropPoints(battle->basePlayer->Position(), numDrop, width, dropHeight)) {
        DropMine(mine, from, damage, radius);
    }
}

void CPIItemPlane::Activate() {
    FlyAirRaid({.plane = plane,
                .bomb = bomb,
                .layer = parent,
                .height = topPlane,
                .bombCount = NumBomb,
                .spacing = distance,
                .blast = {explosion, damage, radius}});
}

void CPIItemPlane::DropBombAtUIPosition(float x, float y, Vec3 target, float startX, float startY) {
    // Carries the same settings as Activate, so a single bomb has the blast of a full raid.
    DropBomb({.plane = plane,
              .bomb = bomb,
              .layer = parent,
              .height = topPlane,
              .bombCount = NumBomb,
              .spacing = distance,
              .blast = {explosion, damage, radius}},
             {startX, startY}, {x, y}, target);
}

void CPIItemPlane::ApplyDamageToCreep(Vec3 point) const {
    DamageCreepsWithin(point, radius, damage);
}

std::vector<Vec3> CarStarts(float centreX, float y, float z, int count, float spacing) {
    std::vector<Vec3> starts;
    // Three cars 3 apart around x 3 start at 0, 3 and 6. The cast to float keeps the half step of
    // an even count: two start at 1.5 and 4.5.
    const float first = centreX - spacing * static_cast<float>(count - 1) / 2;
    for (int i = 0; i < count; ++i) starts.emplace_back(first + spacing * i, y, z);
    return starts;
}

void CPIItemCar::Activate() {
    for (const Vec3& start : CarStarts(centerX, carY, startZ, carCount, spacing)) {
        // The cars share endZ and duration, so they cover the same distance in the same time.
        DriveCar({.car = car, .damage = damage, .start = start, .endZ = endZ, .seconds = duration});
    }
}

void CPIItemWall::Activate() {
    // Overwrites the handle of the previous wall, which itself stays standing.
    wallSpawn = DropWall(wall, posSpawnWall, damage);
}

}  // namespace game
