#include <utility>

#include "engine/scene/move_watcher.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace engine {

Vec3 SceneObject::LocalPosition() const {
    if (rect) RectTransform::Settle();
    return localPosition;
}

// Setting the value that it has already moves nothing, and makes nothing stale.

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) InvalidateWorldMatrix(false);
    if (rect) rect->OnMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) InvalidateWorldMatrix(true);
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) InvalidateWorldMatrix(false);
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
        if (parent) {
            worldRotation = parent->Rotation() * localRotation;
            // Stored only when it changes, so that the children of one parent may be read side by
            // side once it is up.
            if (!parent->freshRotationBelow) parent->freshRotationBelow = true;
        } else {
            worldRotation = localRotation;
        }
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
        if (parent) {
            worldMatrix = parent->WorldMatrix() * local;
            if (!parent->freshMatrixBelow) parent->freshMatrixBelow = true;
        } else {
            worldMatrix = local;
        }
        worldMatrixStale = false;
    }
    return worldMatrix;
}

Quat SceneObject::PeekRotation() const {
    if (!worldRotationStale) return worldRotation;
    return parent ? parent->PeekRotation() * localRotation : localRotation;
}

bool SceneObject::PeekWorldMatrix(Mat4& matrix) const {
    if (rect) return false;
    if (!worldMatrixStale) {
        // A rectangle above may yet be laid out and move this with it, as a read in the frame's
        // order would see.
        for (const SceneObject* above = parent; above; above = above->parent) {
            if (above->rect) return false;
        }
        matrix = worldMatrix;
        return true;
    }
    Mat4 local = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4{localPosition, 1};
    if (!parent) {
        matrix = local;
        return true;
    }
    if (!parent->PeekWorldMatrix(matrix)) return false;
    matrix = matrix * local;
    return true;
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

void SceneObject::TellWatchers() const {
    for (MoveWatcher* watcher = firstWatcher; watcher; watcher = watcher->next) watcher->OnMoved();
}

void SceneObject::InvalidateWorldMatrix(bool turns) {
    // Under a stale matrix every matrix is stale already, and so are the rotations under a stale
    // rotation. A move or a change of scale leaves the rotations as they are.
    if (worldMatrixStale && (worldRotationStale || !turns)) return;
    const bool read = !worldMatrixStale || !worldRotationStale;
    worldMatrixStale = true;
    if (turns) worldRotationStale = true;
    if (read) TellWatchers();
    // Below an object whose children are all stale, every matrix and rotation is stale.
    const bool below = freshMatrixBelow || (turns && freshRotationBelow);
    freshMatrixBelow = false;
    if (turns) freshRotationBelow = false;
    if (!below) return;
    for (SceneObject* child : children) child->InvalidateWorldMatrix(turns);
}

}  // namespace engine
