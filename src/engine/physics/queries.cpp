/*
 * Answers every query along one path: the tree offers candidates, an exact shape test keeps those
 * that really touch, and a ranking sorts them by distance and then by serial. A ray is a sphere of
 * radius 0, and a cast for a single hit takes the front of the full list, so it saves no work over
 * the one that returns all.
 */
#include "engine/physics/queries.h"

#include <algorithm>
#include <tuple>

#include "engine/core/spare_lists.h"
#include "engine/physics/collider_tree.h"

namespace engine {
namespace {

/// Gathers results and hands them over in an order that does not depend on the tree. Its list
/// keeps its room for the next query; a filter may ask one of its own.
template <class Result>
class Ranking {
public:
    void Add(float distance, const ColliderEntry& entry, Result result) {
        ranked->push_back({distance, entry.serial, std::move(result)});
    }

    std::vector<Result> NearestFirst() {
        std::ranges::sort(*ranked, {},
                          [](const Ranked& r) { return std::tie(r.distance, r.serial); });
        std::vector<Result> results;
        results.reserve(ranked->size());
        for (const Ranked& each : *ranked) results.push_back(each.result);
        return results;
    }

private:
    struct Ranked {
        float distance;
        std::uint64_t serial;
        Result result;
    };
    // One set of spares per thread, so queries on different threads share no list.
    static inline thread_local SpareLists<Ranked> spares;
    typename SpareLists<Ranked>::Loan ranked = spares.Borrow();
};

bool IsOn(LayerMask layers, const Collider& collider) {
    // With every layer wanted, the answer comes without a look at the collider's object.
    return layers == AllLayers || (layers & MaskOf(collider.Object().layer)) != 0;
}

}  // namespace

std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, LayerMask layers) {
    return SphereCast(ray, 0, maxDistance, layers);
}

std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance, LayerMask layers) {
    return SphereCastAll(ray, 0, maxDistance, layers);
}

std::optional<RaycastHit> SphereCast(Ray ray, float radius, float maxDistance, LayerMask layers) {
    const std::vector<RaycastHit> hits = SphereCastAll(ray, radius, maxDistance, layers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> SphereCastAll(Ray ray, float radius, float maxDistance, LayerMask layers) {
    // `Sweep` counts distance in lengths of the direction, so it must be 1 long. With (0, 0, 2), a
    // surface 10 straight ahead would be reported at 5, and `maxDistance` would be off likewise.
    ray.direction = Normalized(ray.direction);
    const Shape sphere = Shape::Sphere(ray.origin, radius);
    Ranking<RaycastHit> hits;
    ColliderTree::ForEachAlong(ray, radius, maxDistance, [&](const ColliderEntry& entry) {
        if (!IsOn(layers, *entry.collider)) return;
        if (const auto touch = Sweep(sphere, ray.direction, maxDistance, entry.shape)) {
            hits.Add(touch->distance, entry,
                     {entry.collider, touch->point, touch->normal, touch->distance});
        }
    });
    return hits.NearestFirst();
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return OverlapSphereIf(center, radius, [layers](const ColliderEntry& entry) {
        return IsOn(layers, *entry.collider);
    });
}

std::vector<Ref<Collider>> OverlapSphereIf(
    Vec3 center, float radius, const std::function<bool(const ColliderEntry&)>& wanted) {
    // The empty test turns none down, so every candidate gets as far as the shape test.
    return OverlapSphereIf(center, radius, {}, wanted);
}

std::vector<Ref<Collider>> OverlapSphereIf(
    Vec3 center, float radius, const std::function<bool(std::uint64_t serial)>& turnedDown,
    const std::function<bool(const ColliderEntry&)>& wanted) {
    const Shape sphere = Shape::Sphere(center, radius);
    Ranking<Ref<Collider>> found;
    ColliderTree::ForEachNearSphere(center, radius, turnedDown, [&](const ColliderEntry& entry) {
        if (Overlap(entry.shape, sphere) && wanted(entry)) {
            // Ranked by centres, not surfaces: a sphere of radius 5 centred 6 away comes after one
            // of radius 1 centred 3 away, though its surface is nearer, at 1 against 2.
            found.Add(Distance(center, entry.shape.center), entry, entry.collider);
        }
    });
    return found.NearestFirst();
}

}  // namespace engine
