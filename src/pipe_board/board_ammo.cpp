// The paths of the board, and the ammunition that runs along them.

#include <algorithm>

#include "battle/flow/game_battle_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "pipe_board/flow/ammo_rate.h"
#include "pipe_board/pipe_line_manager.h"

namespace game {

using namespace engine;

namespace {

// Seconds from the winding of the clock to the first release, however long the interval is.
constexpr float FirstReleaseDelay = 0.5f;
/// The estimate's speed when the bubble's template names none.
constexpr float AssumedBubbleSpeed = 6;
// An end whose rate is not above this has its label hidden.
constexpr float LeastRateShown = 0.01f;

}  // namespace

// The joints are read from the board again at each call, so the paths follow pieces that have
// moved. The reference is to a member that the next call may refresh.
BoardPaths& PipeLineManager::Paths() {
    paths.Refresh(BoardJoints::Of(*this));
    return paths;
}

// Looks the gate up by its address among the joints. The result and connectedGate are both null
// when the gate is unknown or joined to nothing.
Ref<PipeLine> PipeLineManager::FindConnectedPipe(const SceneObject& fromGate,
                                                 Ref<SceneObject>& connectedGate) {
    const BoardJoints& joints = Paths().Joints();
    connectedGate = nullptr;
    for (const BoardJoints::Point& point : joints.points) {
        if (point.place.path != &fromGate) continue;
        if (point.joined == BoardJoints::None) return {};
        const PathPipe& joined = joints.points[point.joined].place;
        connectedGate = joined.path;
        return joined.pipeLine;
    }
    return {};
}

std::vector<std::vector<PathPipe>> PipeLineManager::GetAllWaterPaths(const PipeLine& pipeStart,
                                                                     const PipeLine& pipeEnd) {
    // A copy, because the start is replaced below and the joints behind Paths() must keep their
    // own.
    BoardJoints joints = Paths().Joints();
    joints.start = joints.IndexOf(&pipeStart);
    const BoardJoints::Index end = joints.IndexOf(&pipeEnd);
    std::vector<std::vector<PathPipe>> found;
    if (end == BoardJoints::None) return found;
    // The qualifier is needed: inside this class the plain name means the member function.
    for (const Path& path : game::GetAllWaterPaths(joints, end)) {
        std::vector<PathPipe>& points = found.emplace_back();
        for (const BoardJoints::Index point : path) points.push_back(joints.points[point].place);
    }
    return found;
}

// Also keeps the result in currentPathTree, replacing the previous one even when the new one is
// null.
std::shared_ptr<const PathTree> PipeLineManager::BuildPathTree() {
    return currentPathTree = Paths().BuildPathTree();
}

// The number of ends is only logged; the answer comes from the paths themselves.
bool PipeLineManager::CheckAvailablePath() {
    LogInfo("CHECK AVAILABLE PATH {}", pipeEnds.size());
    return Paths().Any();
}

// Sets every placed piece, not only the one that moved, since one change can complete or break a
// path through distant pieces.
void PipeLineManager::CheckConnect() {
    const BoardPaths& current = Paths();
    for (const Ref<TilePipe>& tile : slots) {
        if (tile->pipe) tile->pipe->SetActive(current.Crosses(*tile->pipe));
    }
}

int PipeLineManager::CountPaths(const PipeLine& end) {
    return static_cast<int>(Paths().To(end).size());
}

std::vector<PipeLineManager::EndRate> PipeLineManager::CalculateAllEndAmmoPerSecond_Avg() {
    const Ref<BulletFlow> bubble =
        bulletSpawn ? bulletSpawn->GetInChildren<BulletFlow>(Search::All) : nullptr;
    // A NumBullet of 0 or less is estimated as 1.
    const FlowSettings flow{.baseAmmo = std::max(NumBullet, 1),
                            .bubbleSpeed = bubble ? bubble->speed : AssumedBubbleSpeed,
                            .interval = intervalGenBullet};
    const BoardPaths& current = Paths();
    std::vector<EndRate> rates;
    for (const Ref<PipeLine>& end : pipeEnds) {
        // Empty references are skipped, so the result can be shorter than pipeEnds; each rate
        // therefore carries its end.
        if (end) rates.push_back({end, EstimateAmmoPerSecond(current, *end, flow)});
    }
    return rates;
}

// Turns the pieces into plain gains in their given order and leaves the sum to the free function.
// No piece may be null.
int PipeLineManager::CalculateAmmoForPath(const std::vector<Ref<PipeLine>>& pieces, int startAmmo) {
    std::vector<PieceGain> gains;
    for (const Ref<PipeLine>& piece : pieces) {
        gains.push_back(GainOf(*piece));
    }
    return game::CalculateAmmoForPath(gains, startAmmo);
}

void PipeLineManager::UpdateEndAmmoUI() {
    for (const auto& [end, perSecond] : CalculateAllEndAmmoPerSecond_Avg()) {
        if (!end->txtAmmo) continue;
        const bool shown = perSecond > LeastRateShown;
        end->txtAmmo->Object().SetActive(shown);
        // A setup phase shows every label, and one without a rate must not claim its old one.
        end->txtAmmo->SetText(AmmoRateText(shown ? perSecond : 0));
    }
}

void PipeLineManager::FillBubblePool() {
    bubbles.Fill(bulletSpawn, PoolBullet);
}

BulletFlow& PipeLineManager::GetBulletFromPool() {
    return bubbles.GetBulletFromPool();
}

void PipeLineManager::ReturnBulletToPool(BulletFlow& bubble) {
    bubbles.ReturnBulletToPool(bubble);
}

void PipeLineManager::ClearBulletRunning() {
    bubbles.ReturnAll();
    // The waiting bubble came from the same pool and has just gone back with the rest. Keeping the
    // reference would let RunAmmoClock go on scaling a pooled bubble.
    bulletDelay = nullptr;
}

std::vector<Ref<BulletFlow>> PipeLineManager::RunningBubbles() const {
    std::vector<Ref<BulletFlow>> running = bubbles.BulletActive();
    // The waiting bubble counts as active in the pool but has not set out yet. The list is a copy,
    // so the pool keeps it.
    std::erase(running, bulletDelay);
    return running;
}

void PipeLineManager::WindAmmoClock() {
    // With an interval of 3 the clock starts at 2.5, and the first wave leaves 0.5 seconds later
    // instead of 3.
    timeRun = intervalGenBullet - FirstReleaseDelay;
}

// Runs once per frame. Outside battle, or without a start piece, the clock stands still and keeps
// its time.
void PipeLineManager::RunAmmoClock() {
    if (!pipeStart || !GameBattleManager::IsIn(GameBattleManager::BattleState::Battle)) return;
    timeRun += Time::Delta();
    if (!bulletDelay) {
        bulletDelay = GetBulletFromPool();
        bulletDelay->Show(pipeStart->Position(), 1);
    }
    // The waiting bubble grows with the clock: at 3 of 4 seconds its scale is 0.75.
    bulletDelay->Object().SetLocalScale(InverseLerp(0, intervalGenBullet, timeRun));
    if (timeRun < intervalGenBullet) return;
    // The excess is dropped, not carried over: 4.02 of 4 becomes 0, so a long frame releases one
    // wave at most.
    timeRun = 0;
    StartGenBullet();
}

void PipeLineManager::StartGenBullet() {
    // The count includes the waiting bubble. With a cap of 20, 19 under way plus that one still
    // release, while 20 plus one do not. A skipped wave leaves the waiting bubble in place to grow
    // again. The cap is tested per wave, so a wave of several can exceed it.
    if (!pipeStart || std::ssize(bubbles.BulletActive()) > CapBullet) return;
    SpawnInitialBullets();
}

// Releases one bubble for each child of the root, each with the full NumBullet: a start that leads
// to two pieces sends out two. Without a tree none leaves, but the waiting bubble is still given
// back.
void PipeLineManager::SpawnInitialBullets() {
    if (const std::shared_ptr<const PathTree> tree = BuildPathTree()) {
        const PathPipe& start = tree->PointOf(tree->root).place;
        for (const PathNode::Id entry : tree->Children(tree->root)) {
            const PathPipe& first = tree->PointOf(entry).place;
            // The first stretch runs from the start's point to the entry point, and on to the
            // middle of that piece if it has one.
            std::vector<PathPipe> shortPath{start, first};
            if (first.pipeLine->mid) shortPath.push_back({first.pipeLine->mid, first.pipeLine});
            // Set only when the start leads straight into an end.
            const Ref<PipeLine> stop = first.pipeLine->IsEnd() ? first.pipeLine : nullptr;
            BulletFlow& bubble = GetBulletFromPool();
            bubble.Init(std::move(shortPath), stop, 0, NumBullet, tree, PathNode::None);
            bubble.currentPathNode = entry;
        }
    }
    // Given back after the wave has drawn its bubbles, so none of them can be this one. Clearing
    // the reference makes the clock draw a new one next frame.
    if (bulletDelay) ReturnBulletToPool(*bulletDelay);
    bulletDelay = nullptr;
}

}  // namespace game
