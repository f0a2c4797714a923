#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/label.h"
#include "pipe_board/paths/path_tree.h"

namespace game {

/// A bubble of ammunition on its way through the pipes. It runs the path tree from point to point,
/// lets each piece work on it at its mid point, splits where the tree branches there, and is handed
/// to the end piece that it reaches. It moves only in a battle phase.
class BulletFlow : public engine::Component {
public:
    /// Screen units in one frame of the target frame rate.
    float speed = 3;
    int numAmmo = 1;
    engine::Ref<engine::Label> txtNumAmmo;

    /// Shows it at `position`, where it stands still.
    void Show(engine::Vec3 position, int ammo);
    /// Sends it off from the Start piece, through `entry`, a child of the tree's root.
    void Init(std::shared_ptr<const PathTree> pathTree, PathNode::Id entry, int ammo);
    void AddNumAmmo(int add);

private:
    friend class BubblePool;

    void OnUpdate() override;

    void Arrive();
    void Split(PathNode::Id mid);
    void FollowShortPath();
    /// True when it was there already; otherwise it moves one frame's way.
    bool Approach(const engine::SceneObject& point);
    void SetNumAmmo(int ammo);
    void ReturnToPool();
    void Park();

    std::shared_ptr<const PathTree> tree;
    PathNode::Id targetPathNode = PathNode::None;
    float baseFrameRate = 60;
    /// The way into the first piece, for a new bubble whose target has left the board.
    std::vector<PathPipe> path;
    size_t index = 0;
    /// Empty while it is in the pool.
    std::optional<size_t> placeAmongTaken;
};

}  // namespace game
