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
    float baseFrameRate = 60;
    int numAmmo = 1;
    engine::Ref<engine::Label> txtNumAmmo;

    /// In its tree: the node that it reached last, and the one that it moves to.
    PathNode::Id currentPathNode = PathNode::None;
    PathNode::Id targetPathNode = PathNode::None;
    /// The way into the first piece, given at release. It follows this only while it has no node
    /// to stand on, or its target has left the board.
    std::vector<PathPipe> path;
    size_t index = 0;
    /// The end piece that `path` leads to, if any.
    engine::Ref<PipeLine> pipeStop;

    /// Shows it at `position`, where it stands still.
    void Show(engine::Vec3 position, int ammo);
    /// Puts it on the first point of `newPath`, standing on `pathNode` of `pathTree`.
    void Init(std::vector<PathPipe> newPath, engine::Ref<PipeLine> stopPipe, size_t startIndex,
              int ammo, std::shared_ptr<const PathTree> pathTree, PathNode::Id pathNode);
    void AddNumAmmo(int add);

private:
    friend class BubblePool;

    void OnUpdate() override;

    /// False when a point that it needs has left the board.
    bool RunTree();
    void Arrive();
    void Split(PathNode::Id mid);
    void FollowShortPath();
    /// True when it was there already; otherwise it moves one frame's way.
    bool Approach(const engine::SceneObject& point);
    void SetNumAmmo(int ammo);
    void ReturnToPool();
    void Park();

    std::shared_ptr<const PathTree> tree;
    /// Empty while it is in the pool.
    std::optional<size_t> placeAmongTaken;
};

}  // namespace game
