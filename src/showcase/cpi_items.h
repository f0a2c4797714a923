#pragma once

#include <string_view>
#include <vector>

#include "battle/units/unit.h"

/// The special weapons on command, for a staged battle. An item fires at once each time it is told
/// to: it has no charge, no cooldown and no battle-state gate, and takes its numbers from its own
/// fields instead of the bonus-item table. What it fires is the special pieces' own effect.
namespace game {

/// `Income`, `X2`, `Drone` and `BuffSpeed` have no item.
enum class CPIItemType {
    Income,
    X2,
    Rocket,
    Poison,
    Freeze,
    Fire,
    Plane,
    Mine,
    Wall,
    Car,
    Drone,
    BuffSpeed
};

std::string_view NameOf(CPIItemType type);

class CPIItemBase : public engine::Component {
public:
    /// Seconds, for the kinds whose effect lasts.
    float duration = 5;
    int damage = 1;
    /// The bench fires the items of the kind that it has selected.
    CPIItemType ItemType = CPIItemType::Freeze;

    int Damage() const { return damage; }
    /// Also in a setup phase, and however many are still under way.
    virtual void Activate() = 0;
};

/// Fires a rocket from where the item stands at the most crowded spot of the lane, thrown off by
/// up to `spread` along x and z. Nothing without a live creep.
class CPIItemRocket : public CPIItemBase {
public:
    /// The widget under which the rocket flies.
    engine::Ref<engine::SceneObject> parent;
    engine::Template rocket;
    engine::Template explosion;
    /// Of the blast, and the size of the cells in which the crowd is counted.
    float radius = 5;
    float spread = 3;

    void Activate() override;
    engine::Vec3 FindMostCrowdedPosition(const UnitList& creeps, float cellSize) const;
    void ApplyDamageToCreep(engine::Vec3 point, float blastRadius, float blastDamage) const;
};

/// Where the rocket item's blast lands: `spread` either way of the cell's centre in x and z.
engine::Vec3 JitteredTarget(engine::Vec3 cell, float spread);

/// Shoots from where the item stands at the end of the lane's nearest walk, and lays a zone there
/// armed with `damage` and `duration`. Nothing without a live creep.
class CPIItemZone : public CPIItemBase {
public:
    engine::Template projectile;
    /// Carries a `PipeFireAbility` or a `PipePoisonAbility`.
    engine::Template zone;
    /// Kept, and read by nobody.
    float radius = 5;
    float spread = 3;
    /// The widget under which the projectile flies.
    engine::Ref<engine::SceneObject> parent;

    void Activate() override;
};

class CPIItemFire : public CPIItemZone {};
class CPIItemPoison : public CPIItemZone {};

/// Freezes every live creep for `duration` and hurts it by `damage`, at once.
class CPIItemFreeze : public CPIItemBase {
public:
    void Activate() override;
};

/// Drops a row of mines across the lane in front of the base. Nothing clears them but the zombies.
class CPIItemMine : public CPIItemBase {
public:
    engine::Template mine;
    /// Kept, and read by nobody.
    float spacing = 3;
    int numDrop = 5;
    float dropHeight = 20;
    /// Of each blast.
    float radius = 2;
    /// Of the row.
    float width = 12;

    void Activate() override;
};

/// Where the mines start to fall: evenly along x, `width` wide and centred on the base, at z 8 in
/// front of it. A single mine falls at the centre.
std::vector<engine::Vec3> MineDropPoints(engine::Vec3 base, int count, float width, float height);

/// Calls a plane that bombs a row of points down the lane. Nothing without a live creep.
class CPIItemPlane : public CPIItemBase {
public:
    int NumBomb = 3;
    /// Between two bombs.
    float distance = 5;
    float radius = 4;
    engine::Template bomb;
    engine::Template explosion;
    engine::Template plane;
    /// The widget under which the plane and the bombs fly.
    engine::Ref<engine::SceneObject> parent;
    /// The height of the flight.
    float topPlane = 15;

    void Activate() override;
    /// One bomb, from the screen point (`startX`, `startY`) to (`x`, `y`), where the screen shows
    /// `target`.
    void DropBombAtUIPosition(float x, float y, engine::Vec3 target, float startX, float startY);
    void ApplyDamageToCreep(engine::Vec3 point) const;
};

/// Sends a row of cars down the lane, whether or not anyone stands there.
class CPIItemCar : public CPIItemBase {
public:
    engine::Template car;
    float startZ = -14;
    float endZ = 14;
    float carY = 0;
    float centerX = 3;
    int carCount = 3;
    float spacing = 3;

    void Activate() override;
};

/// Where each car starts: `count` of them centred on `centreX`, `spacing` apart.
std::vector<engine::Vec3> CarStarts(float centreX, float y, float z, int count, float spacing);

/// Drops another wall each time, of `damage` hit points. Nothing takes them away.
class CPIItemWall : public CPIItemBase {
public:
    engine::Template wall;
    engine::Vec3 posSpawnWall{5, 5, 0};
    /// Kept, and read by nobody.
    bool isDone = false;
    /// The last one.
    engine::Ref<engine::SceneObject> wallSpawn;

    void Activate() override;
};

}  // namespace game
