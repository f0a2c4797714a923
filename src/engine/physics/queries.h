#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collider_tree.h"
#include "engine/physics/layers.h"

/// Questions about the running colliders, triggers included, where they are at this moment.
/// Results come nearest first; of two that are equally near, the one enabled first. A cast that
/// starts inside a collider hits it at distance 0. A direction may have any length.
namespace engine {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

struct RaycastHit {
    Ref<Collider> collider;
    /// On the collider.
    Vec3 point{0};
    Vec3 normal{0};
    /// How far the ray or the sphere's centre had come.
    float distance = 0;
};

std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = Unlimited,
                                  LayerMask layers = AllLayers);
/// One hit for each collider.
std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance = Unlimited,
                                   LayerMask layers = AllLayers);

std::optional<RaycastHit> SphereCast(Ray ray, float radius, float maxDistance = Unlimited,
                                     LayerMask layers = AllLayers);
std::vector<RaycastHit> SphereCastAll(Ray ray, float radius, float maxDistance = Unlimited,
                                      LayerMask layers = AllLayers);

/// Every collider whose volume meets the sphere, by the distance of their centres.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = AllLayers);
/// Only those that are `wanted`. It is asked only of those that meet the sphere: their shapes are
/// at hand, while a look at a collider or its object is a trip through memory. It must not change
/// the scene. The entry's serial lets a caller that asks again and again remember its answers
/// without a look at the collider.
std::vector<Ref<Collider>> OverlapSphereIf(Vec3 center, float radius,
                                           const std::function<bool(const ColliderEntry&)>& wanted);
/// The same, for a caller that turns most of them down by their serials alone, as it remembers its
/// answers: `turnedDown` is asked first, before the shape is looked at, and those that it turns
/// down are not wanted.
std::vector<Ref<Collider>> OverlapSphereIf(
    Vec3 center, float radius, const std::function<bool(std::uint64_t serial)>& turnedDown,
    const std::function<bool(const ColliderEntry&)>& wanted);

}  // namespace engine
