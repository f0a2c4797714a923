/*
 * Enters colliders into the tree while they are enabled, and works out each kind's world shape
 * from its fields and its object's transform on every call.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/collider_tree.h"

namespace engine {
namespace {

// Lengths of the matrix's columns, so a mirrored axis still gives a positive scale.
Vec3 ScaleOf(const Mat4& matrix) {
    return {Length(matrix[0]), Length(matrix[1]), Length(matrix[2])};
}

/// A core without size at the collider's place.
Shape Placed(const Collider& collider, Shape::Core core) {
    const SceneObject& object = collider.Object();
    return {.core = core,
            .center = object.ToWorld(collider.center),
            .axes = glm::mat3_cast(object.Rotation())};
}

}  // namespace

void Collider::OnEnable() {
    ColliderTree::Add(*this);
}

void Collider::OnDisable() {
    ColliderTree::Remove(*this);
}

// Does not ask for the object's rotation, in line with the tree's `turns`, which is false for
// spheres.
Shape SphereCollider::WorldShape() const {
    const Vec3 scale = ScaleOf(Object().WorldMatrix());
    return Shape::Sphere(Object().ToWorld(center),
                         std::abs(radius) * std::max({scale.x, scale.y, scale.z}));
}

Shape CapsuleCollider::WorldShape() const {
    const Vec3 scale = ScaleOf(Object().WorldMatrix());
    Shape shape = Placed(*this, Shape::Core::Segment);
    shape.radius = std::abs(radius) * std::max(scale.x, scale.z);
    // The caps are part of the height: 2 with radius 0.5, unscaled, leaves 2 / 2 - 0.5 = 0.5. A
    // height below twice the radius leaves 0, a ball.
    shape.halfSize.y = std::max(0.0f, height * scale.y / 2 - shape.radius);
    return shape;
}

Shape BoxCollider::WorldShape() const {
    Shape shape = Placed(*this, Shape::Core::Box);
    shape.halfSize = glm::abs(size) * ScaleOf(Object().WorldMatrix()) / 2.0f;
    return shape;
}

}  // namespace engine
