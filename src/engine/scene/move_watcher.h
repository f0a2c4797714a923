#pragma once

namespace engine {

/// Hears that an object's place in the world changed, by its own transform or a parent's. It hears
/// of the first change after each reading of the object's `WorldMatrix`.
class MoveWatcher {
public:
    virtual ~MoveWatcher() = default;

    /// Runs in the middle of the change, so it should only take a note.
    virtual void OnMoved() = 0;

private:
    friend class SceneObject;
    MoveWatcher* next = nullptr;
};

}  // namespace engine
