#include "pipe_board/bullet_flow.h"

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

void BulletFlow::Init(std::shared_ptr<const PathTree> pathTree, PathNode::Id entry, int ammo) {
    tree = std::move(pathTree);
    targetPathNode = tree->Node(entry).firstChild;
    const PathPipe& start = tree->PointOf(PathTree::Root).place;
    const PathPipe& first = tree->PointOf(entry).place;
    path = {start, first};
    if (first.pipeLine->mid) path.push_back({first.pipeLine->mid, first.pipeLine});
    Show(start.pipeLine->Position(), ammo);
}

void BulletFlow::AddNumAmmo(int add) {
    SetNumAmmo(SaturatingAdd(numAmmo, add));
}

void BulletFlow::SetNumAmmo(int ammo) {
    numAmmo = ammo;
    if (txtNumAmmo) txtNumAmmo->SetText(fmt::format("x{}", ammo));
}

void BulletFlow::OnUpdate() {
    if (!tree || !GameBattleManager::IsIn(GameBattleManager::BattleState::Battle)) return;
    const PathPipe& target = tree->PointOf(targetPathNode).place;
    if (!target.path || !target.pipeLine) {
        FollowShortPath();
    } else if (Approach(*target.path)) {
        Arrive();
    }
}

bool BulletFlow::Approach(const SceneObject& point) {
    const Vec3 from = Position();
    const Vec3 to = OnScreen(point.Position());
    if (Distance(from, to) < ArrivalDistance) return true;
    Object().SetPosition(MoveTowards(from, to, baseFrameRate * Time::Delta() * speed));
    return false;
}

void BulletFlow::Arrive() {
    const PathNode::Id node = targetPathNode;
    const BoardJoints::Point& point = tree->PointOf(node);
    PipeLine& piece = *point.place.pipeLine;
    if (point.isMidPoint) {
        piece.OnBulletThrough(*this);
        if (tree->Branches(node)) return Split(node);
    }
    targetPathNode = tree->Node(node).firstChild;
    // Every path stops at an end piece, and nowhere else.
    if (targetPathNode == PathNode::None) {
        piece.OnBulletEnd(*this);
        ReturnToPool();
    }
}

void BulletFlow::Split(PathNode::Id mid) {
    const Vec3 position = tree->PointOf(mid).place.path->Position();
    for (PathNode::Id exit = tree->Node(mid).firstChild; exit != PathNode::None;
         exit = tree->Node(exit).nextSibling) {
        BulletFlow& copy = PipeLineManager::instance->GetBulletFromPool();
        copy.tree = tree;
        copy.targetPathNode = exit;
        copy.Show(position, numAmmo);
    }
    ReturnToPool();
}

void BulletFlow::FollowShortPath() {
    if (index >= path.size() || !path[index].path || !path[index].pipeLine) return ReturnToPool();
    const PathPipe& next = path[index];
    if (!Approach(*next.path)) return;
    if (next.IsMidPoint()) next.pipeLine->OnBulletThrough(*this);
    ++index;
}

void BulletFlow::ReturnToPool() {
    PipeLineManager::instance->ReturnBulletToPool(*this);
}

void BulletFlow::Park() {
    tree.reset();
    path.clear();
    index = 0;
    Object().SetActive(false);
}

}  // namespace game
