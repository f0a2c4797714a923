#include "battle/skills/zombie_mask_skill.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "battle/effects/effect_applier.h"
#include "battle/skills/skill_fx.h"
#include "engine/physics/queries.h"

namespace game {

using namespace engine;

namespace {

std::size_t KeyOf(const Component& part) {
    return std::hash<Handle>{}(part.Object().Id());
}

/// The clouds that are out, in no useful order.
std::vector<Zombie_mask_skill*> clouds;

}  // namespace

/// A crowd lingers in the clouds, and each cloud turns down most of those that it meets in every
/// frame. A sweep goes through the crowd once for all the clouds, and turns those down by their
/// serials before it looks at their shapes. It serves every cloud whose turn comes before the next
/// change that a search would see.
struct Zombie_mask_skill::Sweep {
    struct Found {
        float distance;
        std::uint64_t serial;
        Ref<Collider> collider;
    };

    /// The count of changes that it saw, and whether it was a cloud's own search.
    std::uint64_t changes = 0;
    bool alone = false;
    std::unordered_map<const Zombie_mask_skill*, std::vector<Found>> found;
};

Zombie_mask_skill::Sweep Zombie_mask_skill::sweep;

Zombie_mask_skill::~Zombie_mask_skill() {
    sweep.found.erase(this);
    std::erase(clouds, this);
}

void Zombie_mask_skill::Init(Unit& owner, UnitList targets, std::function<void()> onCompleted) {
    Skill::Init(owner, std::move(targets), std::move(onCompleted));
    TimeCooldown = std::numeric_limits<float>::max();
    enabled = false;
    boosted.clear();
    turnedDown.Clear();
    sweep.found.erase(this);
    owner.OnUnitDestroyed.Add(this, &Zombie_mask_skill::LeaveCloud);
}

void Zombie_mask_skill::DoUpdate(float deltaTime) {
    Skill::DoUpdate(deltaTime);
    if (enabled) BoostNewcomers();
}

void Zombie_mask_skill::Release() {
    LeaveOwner();
    if (!enabled) Exit();
}

void Zombie_mask_skill::LeaveCloud() {
    cloudCenter = Owner->Position();
    if (Duration > 0) ShowSkillFx(&GamePrefabUtils::poisonFx, Duration, cloudCenter + Up, 2);
    enabled = true;
    TimeCooldown = Duration;
    sweep.found.erase(this);
    if (std::ranges::find(clouds, this) == clouds.end()) clouds.push_back(this);
}

void Zombie_mask_skill::BoostNewcomers() {
    const Ref<GamePrefabUtils> prefabs = GamePrefabUtils::Instance();
    const Template fumes = prefabs ? prefabs->poisonFx : Template{};
    const auto isNew = [this](const Component& each) {
        return !std::ranges::binary_search(boosted, KeyOf(each));
    };
    for (const Ref<Unit>& ally : AlliesAmong(FindNewcomers())) {
        if (!isNew(*ally)) continue;
        boosted.insert(std::ranges::lower_bound(boosted, KeyOf(*ally)), KeyOf(*ally));
        EffectApplier::ApplySpeed(ally, speedBoostAmount, speedBoostDuration, fumes);
    }
}

std::vector<Ref<Collider>> Zombie_mask_skill::FindNewcomers() {
    const std::uint64_t changes = ColliderTree::Changes();
    if (sweep.changes != changes) {
        // The first cloud after a change searches alone, as the next change may come before the
        // turn of another.
        sweep.changes = changes;
        sweep.alone = true;
        sweep.found.clear();
        return OverlapSphereIf(cloudCenter, boostRange,
                               [this](const ColliderEntry& entry) { return IsNewcomer(entry); });
    }
    if (sweep.alone) SweepAll(changes);
    auto mine = sweep.found.extract(this);
    if (!mine) {
        // It came out after the sweep, or has had its turn since.
        return OverlapSphereIf(cloudCenter, boostRange,
                               [this](const ColliderEntry& entry) { return IsNewcomer(entry); });
    }
    std::vector<Sweep::Found>& found = mine.mapped();
    std::ranges::sort(found, {},
                      [](const Sweep::Found& f) { return std::tie(f.distance, f.serial); });
    std::vector<Ref<Collider>> colliders;
    colliders.reserve(found.size());
    for (const Sweep::Found& each : found) colliders.push_back(each.collider);
    return colliders;
}

// A collider stays on its object, and a boosted object stays boosted.
bool Zombie_mask_skill::IsNewcomer(const ColliderEntry& entry) {
    if (turnedDown.Contains(entry.serial)) return false;
    if (!std::ranges::binary_search(boosted, KeyOf(*entry.collider))) return true;
    turnedDown.Insert(entry.serial);
    return false;
}

void Zombie_mask_skill::SweepAll(std::uint64_t changes) {
    sweep.changes = changes;
    sweep.alone = false;
    sweep.found.clear();
    std::vector<Zombie_mask_skill*> out;
    std::vector<Shape> spheres;
    Bounds reach{Vec3{std::numeric_limits<float>::max()},
                 Vec3{std::numeric_limits<float>::lowest()}};
    for (Zombie_mask_skill* cloud : clouds) {
        if (!cloud->enabled || cloud->IsCompleted) continue;
        out.push_back(cloud);
        spheres.push_back(Shape::Sphere(cloud->cloudCenter, cloud->boostRange));
        reach.Include(spheres.back().WorldBounds());
    }
    if (out.empty()) return;
    std::vector<std::vector<Sweep::Found>> found(out.size());
    // The same test as a search of each sphere, but the serials that a cloud has turned down are
    // skipped before the shape is looked at. A box a little larger than the collider's keeps any
    // that the search would find.
    constexpr float Margin = 0.2f;
    ColliderTree::ForEachNear(reach, [&](const ColliderEntry& entry) {
        const Bounds bounds = entry.shape.WorldBounds();
        for (std::size_t i = 0; i < out.size(); ++i) {
            const Shape& sphere = spheres[i];
            const float apart = sphere.radius + Margin;
            if (bounds.max.x < sphere.center.x - apart || sphere.center.x + apart < bounds.min.x ||
                bounds.max.z < sphere.center.z - apart || sphere.center.z + apart < bounds.min.z) {
                continue;
            }
            Zombie_mask_skill& cloud = *out[i];
            if (cloud.turnedDown.Contains(entry.serial)) continue;
            if (!Overlap(entry.shape, sphere) || !cloud.IsNewcomer(entry)) continue;
            found[i].push_back(
                {Distance(sphere.center, entry.shape.center), entry.serial, entry.collider});
        }
    });
    for (std::size_t i = 0; i < out.size(); ++i) sweep.found[out[i]] = std::move(found[i]);
}

bool Zombie_mask_skill::SerialSet::Contains(std::uint64_t serial) const {
    return !slots.empty() && slots[SlotOf(serial)] == serial;
}

void Zombie_mask_skill::SerialSet::Insert(std::uint64_t serial) {
    if (2 * (count + 1) > slots.size()) {
        const std::vector<std::uint64_t> held = std::exchange(slots, {});
        slots.assign(std::max<std::size_t>(16, 2 * held.size()), 0);
        count = 0;
        for (const std::uint64_t each : held) {
            if (each != 0) Insert(each);
        }
    }
    std::uint64_t& slot = slots[SlotOf(serial)];
    if (slot == serial) return;
    slot = serial;
    ++count;
}

void Zombie_mask_skill::SerialSet::Clear() {
    slots.clear();
    count = 0;
}

/// Where it is, or the free slot where it would go.
std::size_t Zombie_mask_skill::SerialSet::SlotOf(std::uint64_t serial) const {
    const std::size_t mask = slots.size() - 1;
    // Serials come one after another, and a multiplication scatters them.
    std::size_t slot = static_cast<std::size_t>((serial * 0x9E3779B97F4A7C15u) >> 32) & mask;
    while (slots[slot] != 0 && slots[slot] != serial) slot = (slot + 1) & mask;
    return slot;
}

}  // namespace game
