#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

/// Gives an object a volume that queries find and triggers notice, on the object's layer. It
/// follows the object's position, rotation and scale. Colliders never push each other.
///
/// When two overlap and one is a trigger, the running components of both objects get
/// `OnTriggerEnter` in the next fixed step, and `OnTriggerExit` once they are apart. When one is
/// disabled or deactivated, the other still gets its exit; when one is destroyed, nobody does.
///
/// A trigger meets all that lay on the straight way from its place in the last step, nearest first,
/// however it was moved. The way of one that was just enabled begins where it was then put.
///
/// Queries see a move at once, but a change to the fields of a collider that stands still only
/// after the next fixed step.
class Collider : public Component {
public:
    bool isTrigger = false;
    /// In the object's own space.
    Vec3 center{0};

    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().WorldBounds(); }

    /// What the shape is made of besides the object's place: the fields, so that a step sees
    /// whether one that stands still has changed.
    struct Form {
        Vec3 center{0};
        Vec3 sizes{0};

        bool operator==(const Form&) const = default;
    };
    virtual Form FormNow() const = 0;

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class ColliderTree;

    /// Its entry in the tree, while it is running. A copy has none.
    struct Slot {
        Slot() = default;
        Slot(const Slot&) {}
        int index = -1;
    };
    Slot slot;
};

/// A ball. It grows with the largest of the object's three scales.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : radius(radius) {}

    float radius;

    Shape WorldShape() const override;
    Form FormNow() const override { return {center, {radius, 0, 0}}; }
};

/// A capsule along the object's y. Its radius grows with the larger of the scales in x and z.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2)
        : radius(radius), height(height) {}

    float radius;
    /// From tip to tip.
    float height;

    Shape WorldShape() const override;
    Form FormNow() const override { return {center, {radius, height, 0}}; }
};

/// A box along the object's axes.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3{1}) : size(size) {}

    Vec3 size;

    Shape WorldShape() const override;
    Form FormNow() const override { return {center, size}; }
};

}  // namespace engine
