#include <algorithm>
#include <array>
#include <utility>

#include "engine/scene/move_watcher.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace engine {

Vec3 SceneObject::LocalPosition() const {
    if (rect) RectTransform::Settle();
    return localPosition;
}

// Setting the value that it has already moves nothing, and goes stale nowhere.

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
    BringUpToDate(Cached::Rotation);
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
    BringUpToDate(Cached::Matrix);
    return worldMatrix;
}

void SceneObject::BringUpToDate(Cached value) const {
    // Mostly nothing above has moved: a look up the line tells, and the value stands.
    const bool matrix = value == Cached::Matrix;
    std::uint64_t newestAbove = 0;
    bool laidOutAbove = false;
    for (const SceneObject* each = this; each; each = each->parent) {
        newestAbove = std::max(newestAbove, matrix ? each->movedAt : each->turnedAt);
        laidOutAbove |= each->rect != nullptr;
    }
    // A layout that is due would move some of them, so a widget's line is gone through below.
    if (!(matrix && laidOutAbove) && (matrix ? matrixAt : rotationAt) >= newestAbove) return;

    // The line up to the root, kept on the stack; a deeper tree brings its top up on its own.
    constexpr int MostAtOnce = 32;
    std::array<const SceneObject*, MostAtOnce> line;
    int depth = 0;
    bool laidOut = false;
    const SceneObject* top = this;
    for (; top && depth < MostAtOnce; top = top->parent) {
        laidOut |= top->rect != nullptr;
        line[depth++] = top;
    }
    // The matrix of a widget, or of what stands on one, waits for the layouts.
    if (laidOut && value == Cached::Matrix) RectTransform::Settle();
    std::uint64_t newest = 0;
    if (top) {
        top->BringUpToDate(value);
        for (const SceneObject* above = top; above; above = above->parent) {
            newest = std::max(newest, value == Cached::Matrix ? above->movedAt : above->turnedAt);
        }
    }
    // From the top down, each is worked out from its parent's fresh value.
    for (int i = depth - 1; i >= 0; --i) {
        const SceneObject& object = *line[i];
        newest = std::max(newest, value == Cached::Matrix ? object.movedAt : object.turnedAt);
        if (value == Cached::Matrix) {
            if (object.matrixAt >= newest) continue;
            object.WorkOutMatrix();
            object.matrixAt = moveClock;
        } else {
            if (object.rotationAt >= newest) continue;
            object.WorkOutRotation();
            object.rotationAt = moveClock;
        }
        object.watchersTold = false;
    }
}

void SceneObject::WorkOutMatrix() const {
    Mat4 local = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4{localPosition, 1};
    worldMatrix = parent ? parent->worldMatrix * local : local;
}

void SceneObject::WorkOutRotation() const {
    // A root keeps it too: the rotations below read it.
    worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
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
    ++ownWatchers;
    CountWatchersAbove(1);
}

void SceneObject::RemoveWatcher(MoveWatcher& watcher) {
    MoveWatcher** link = &firstWatcher;
    while (*link && *link != &watcher) link = &(*link)->next;
    if (!*link) return;
    *link = watcher.next;
    --ownWatchers;
    CountWatchersAbove(-1);
}

void SceneObject::CountWatchersAbove(int count) {
    for (const SceneObject* object = this; object->counted; object = object->parent) {
        object->parent->watchersBelow += count;
    }
}

void SceneObject::InvalidateWorldMatrix(bool turns) {
    movedAt = ++moveClock;
    if (turns) turnedAt = movedAt;
    if (ownWatchers > 0 || watchersBelow > 0) TellWatchers();
}

void SceneObject::TellWatchers() {
    // A watcher hears of the first move after each reading, as its object's place goes stale.
    if (ownWatchers > 0 && !std::exchange(watchersTold, true)) {
        for (MoveWatcher* watcher = firstWatcher; watcher; watcher = watcher->next) {
            watcher->OnMoved();
        }
    }
    if (watchersBelow == 0) return;
    for (SceneObject* child : children) {
        if (child->ownWatchers > 0 || child->watchersBelow > 0) child->TellWatchers();
    }
}

}  // namespace engine
