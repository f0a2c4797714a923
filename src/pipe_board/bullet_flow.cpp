/*
 * Moves a bubble of ammunition each frame of a battle phase, normally from node to node of a
 * shared path tree. If the tree cannot be followed, the bubble falls back on the short path it was
 * given at release. Pieces change its ammunition at mid points, and where the tree branches there,
 * fresh bubbles from the pool replace it. Each journey ends with the bubble going back to the
 * pool, which parks it and clears its way, so nothing may rely on its tree or path after that.
 */
#include "pipe_board/bullet_flow.h"

#include <algorithm>

#include "battle/flow/game_battle_manager.h"
#include "engine/core/time.h"
#include "foundation/helpers/saturating.h"
#include "pipe_board/pipe_line_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float ArrivalDistance = 0.01f;
constexpr int DefaultFrameRate = 60;

Vec3 OnScreen(Vec3 position) {
    // Depth is dropped so that it adds nothing to the distance that Approach measures.
    return {position.x, position.y, 0};
}

}  // namespace

void BulletFlow::Show(Vec3 position, int ammo) {
    const int frameRate = Time::TargetFrameRate();
    baseFrameRate = static_cast<float>(frameRate > 0 ? frameRate : DefaultFrameRate);
    SetNumAmmo(ammo);
    Object().SetPosition(OnScreen(position));
    Object().SetActive(true);
}

void BulletFlow::Init(std::vector<PathPipe> newPath, Ref<PipeLine> stopPipe, size_t startIndex,
                      int ammo, std::shared_ptr<const PathTree> pathTree, PathNode::Id pathNode) {
    path = std::move(newPath);
    pipeStop = stopPipe;
    index = startIndex;
    tree = std::move(pathTree);
    currentPathNode = pathNode;
    targetPathNode = PathNode::None;
    // The bubble starts at the position of the first piece, not of its opening. Without such a
    // piece, it stays where it is.
    const Vec3 first =
        !path.empty() && path.front().pipeLine ? path.front().pipeLine->Position() : Position();
    Show(first, ammo);
}

void BulletFlow::AddNumAmmo(int add) {
    SetNumAmmo(SaturatingAdd(numAmmo, add));
}

void BulletFlow::SetNumAmmo(int ammo) {
    numAmmo = ammo;
    if (txtNumAmmo) txtNumAmmo->SetText(fmt::format("x{}", ammo));
}

void BulletFlow::OnUpdate() {
    if (!GameBattleManager::IsIn(GameBattleManager::BattleState::Battle)) return;
    // RunTree is also true when it has just sent the bubble back to the pool, so a finished bubble
    // does not go on to the short path.
    if (tree && currentPathNode != PathNode::None && RunTree()) return;
    FollowShortPath();
}

bool BulletFlow::RunTree() {
    // There is no target only on the first update after Init, since Arrive and Split set the next
    // one themselves. A bubble released onto an end piece is therefore delivered here.
    if (targetPathNode == PathNode::None) {
        const Ref<PipeLine>& here = tree->PipeOf(currentPathNode);
        if (!here) return false;
        if (here->IsEnd()) {
            here->OnBulletEnd(*this);
            ReturnToPool();
            return true;
        }
        targetPathNode = tree->Node(currentPathNode).firstChild;
        if (targetPathNode == PathNode::None) {
            ReturnToPool();
            return true;
        }
    }
    const PathPipe& target = tree->PointOf(targetPathNode).place;
    if (!target.path || !target.pipeLine) return false;
    if (Approach(*target.path)) Arrive();
    return true;
}

bool BulletFlow::Approach(const SceneObject& point) {
    const Vec3 from = Position();
    const Vec3 to = OnScreen(point.Position());
    if (Distance(from, to) < ArrivalDistance) return true;
    // Speed is scaled to the target frame rate: at 60 frames and speed 3, a frame of 1/60 s moves
    // it 3 units, and one of 1/30 s moves it 6. It never overshoots, and arrival is noticed on the
    // next update.
    Object().SetPosition(MoveTowards(from, to, baseFrameRate * Time::Delta() * speed));
    return false;
}

void BulletFlow::Arrive() {
    const PathNode::Id node = targetPathNode;
    const BoardJoints::Point& point = tree->PointOf(node);
    PipeLine& piece = *point.place.pipeLine;
    if (point.isMidPoint) {
        // The piece works on the bubble before the split, so every copy carries the changed
        // ammunition.
        piece.OnBulletThrough(*this);
        if (tree->Branches(node)) return Split(node);
    }
    currentPathNode = node;
    if (piece.IsEnd()) {
        piece.OnBulletEnd(*this);
        return ReturnToPool();
    }
    targetPathNode = tree->Node(node).firstChild;
    if (targetPathNode == PathNode::None) ReturnToPool();
}

// Each exit gets a bubble with the full amount, not a share: x6 at a fork of two goes on as two
// bubbles of x6. The copies stand on the mid node and head straight for their exits.
void BulletFlow::Split(PathNode::Id mid) {
    const Vec3 position = tree->PointOf(mid).place.path->Position();
    for (PathNode::Id exit = tree->Node(mid).firstChild; exit != PathNode::None;
         exit = tree->Node(exit).nextSibling) {
        BulletFlow& copy = PipeLineManager::instance->GetBulletFromPool();
        copy.tree = tree;
        copy.currentPathNode = mid;
        copy.targetPathNode = exit;
        const Ref<PipeLine>& exitPiece = tree->PipeOf(exit);
        copy.pipeStop = exitPiece && exitPiece->IsEnd() ? exitPiece : nullptr;
        copy.Show(position, numAmmo);
    }
    // This has to come last: going back to the pool clears the tree that the loop reads.
    ReturnToPool();
}

void BulletFlow::FollowShortPath() {
    // A bubble that has lost its way would otherwise stand there, and count toward the cap, until
    // the wave ends. The one that grows on the Start piece has no way to lose.
    if (path.empty()) {
        if (tree) ReturnToPool();
        return;
    }
    // The path is known not to be empty here, so the subtraction cannot wrap. A start index past
    // the end is pulled back to the last point.
    index = std::min(index, path.size() - 1);
    const PathPipe& next = path[index];
    if (!next.path || !next.pipeLine) return ReturnToPool();
    if (!Approach(*next.path)) return;
    if (next.IsMidPoint()) next.pipeLine->OnBulletThrough(*this);
    if (++index < path.size()) return;
    if (pipeStop) pipeStop->OnBulletEnd(*this);
    ReturnToPool();
}

void BulletFlow::ReturnToPool() {
    PipeLineManager::instance->ReturnBulletToPool(*this);
}

void BulletFlow::Park() {
    // Letting go of the tree frees it once no other holder is left.
    tree.reset();
    path.clear();
    index = 0;
    pipeStop = nullptr;
    currentPathNode = PathNode::None;
    targetPathNode = PathNode::None;
    Object().SetActive(false);
}

}  // namespace game
