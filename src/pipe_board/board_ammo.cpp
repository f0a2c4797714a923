#include <algorithm>

#include "battle/flow/game_battle_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "pipe_board/flow/ammo_rate.h"
#include "pipe_board/pipe_line_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float FirstReleaseDelay = 0.5f;
/// The estimate's speed when the bubble's template names none.
constexpr float AssumedBubbleSpeed = 6;
constexpr float LeastRateShown = 0.01f;

}  // namespace

BoardPaths& PipeLineManager::Paths() {
    paths.Refresh(BoardJoints::Of(*this));
    return paths;
}

bool PipeLineManager::CheckAvailablePath() {
    LogInfo("CHECK AVAILABLE PATH {}", pipeEnds.size());
    return Paths().Any();
}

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
    const FlowSettings flow{.baseAmmo = std::max(NumBullet, 1),
                            .bubbleSpeed = bubble ? bubble->speed : AssumedBubbleSpeed,
                            .interval = intervalGenBullet};
    const BoardPaths& current = Paths();
    std::vector<EndRate> rates;
    for (const Ref<PipeLine>& end : pipeEnds) {
        if (end) rates.push_back({end, EstimateAmmoPerSecond(current, *end, flow)});
    }
    return rates;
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
    bulletDelay = nullptr;
}

std::vector<Ref<BulletFlow>> PipeLineManager::RunningBubbles() const {
    std::vector<Ref<BulletFlow>> running = bubbles.BulletActive();
    std::erase(running, bulletDelay);
    return running;
}

void PipeLineManager::WindAmmoClock() {
    timeRun = intervalGenBullet - FirstReleaseDelay;
}

void PipeLineManager::RunAmmoClock() {
    if (!pipeStart || !GameBattleManager::IsIn(GameBattleManager::BattleState::Battle)) return;
    timeRun += Time::Delta();
    if (!bulletDelay) {
        bulletDelay = GetBulletFromPool();
        bulletDelay->Show(pipeStart->Position(), 1);
    }
    bulletDelay->Object().SetLocalScale(InverseLerp(0, intervalGenBullet, timeRun));
    if (timeRun < intervalGenBullet) return;
    timeRun = 0;
    StartGenBullet();
}

void PipeLineManager::StartGenBullet() {
    if (!pipeStart || std::ssize(bubbles.BulletActive()) > CapBullet) return;
    SpawnInitialBullets();
}

void PipeLineManager::SpawnInitialBullets() {
    if (const std::shared_ptr<const PathTree> tree = Paths().BuildPathTree()) {
        for (PathNode::Id entry = tree->Node(PathTree::Root).firstChild; entry != PathNode::None;
             entry = tree->Node(entry).nextSibling) {
            GetBulletFromPool().Init(tree, entry, NumBullet);
        }
    }
    if (bulletDelay) ReturnBulletToPool(*bulletDelay);
    bulletDelay = nullptr;
}

}  // namespace game
