#include "engine/scene/move_watcher.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace engine {

Vec3 SceneObject::LocalPosition() const {
    if (rect) RectTransform::Settle();
    return localPosition;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    localPosition = position;
    InvalidateWorldMatrix();
    if (rect) rect->OnMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    InvalidateWorldMatrix();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    localScale = scale;
    InvalidateWorldMatrix();
}

Vec3 SceneObject::Position() const {
    return parent ? Vec3(WorldMatrix()[3]) : LocalPosition();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

Quat SceneObject::Rotation() const {
    // A root keeps it too: a fresh rotation below a stale one would never be told of a turn.
    if (worldRotationStale) {
        worldRotation = parent ? parent->Rotation() * localRotation : localRotation;
        worldRotationStale = false;
    }
    return worldRotation;
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation)
                            : rotation);
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

const Mat4& SceneObject::WorldMatrix() const {
    if (rect) RectTransform::Settle();
    if (worldMatrixStale) {
        Mat4 local = glm::mat4_cast(localRotation);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
        local[3] = Vec4{localPosition, 1};
        worldMatrix = parent ? parent->WorldMatrix() * local : local;
        worldMatrixStale = false;
    }
    return worldMatrix;
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    Vec3 point = glm::conjugate(localRotation) * (inParent - LocalPosition());
    for (int axis = 0; axis < 3; ++axis) {
        point[axis] = localScale[axis] != 0 ? point[axis] / localScale[axis] : 0;
    }
    return point;
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3{0}) SetRotation(LookRotation(direction, up));
}

void SceneObject::AddWatcher(MoveWatcher& watcher) {
    watcher.next = firstWatcher;
    firstWatcher = &watcher;
}

void SceneObject::RemoveWatcher(MoveWatcher& watcher) {
    MoveWatcher** link = &firstWatcher;
    while (*link && *link != &watcher) link = &(*link)->next;
    if (*link) *link = watcher.next;
}

void SceneObject::InvalidateWorldMatrix() {
    // Under a stale matrix and rotation every one of them is stale already.
    if (worldMatrixStale && worldRotationStale) return;
    worldMatrixStale = worldRotationStale = true;
    for (MoveWatcher* watcher = firstWatcher; watcher; watcher = watcher->next) watcher->OnMoved();
    for (SceneObject* child : children) child->InvalidateWorldMatrix();
}

}  // namespace engine
