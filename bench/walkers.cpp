/*
 * Times a step of a lane on which walkers, bullets, trigger zones and physics queries work
 * together. Walkers head for z = 0 while bullets fly the other way, and both start over when they
 * are done, so the load stays steady without new objects. Bullets, zones and the scanner add what
 * they meet to one Tally that the benchmark function owns; it is cleared after the warm-up and
 * reported per frame at the end.
 */
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/physics/agent.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/runtime.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

constexpr float FrameLength = 1.0f / 60;
constexpr int WarmUpFrames = 120;
constexpr float HalfWidth = 6;
constexpr float LaneLength = 28;
constexpr int BulletCount = 100;
// Half a unit per frame, so the 30 units from the firing spot at z = -2 to the lane's end take 60
// frames.
constexpr float BulletSpeed = 30;
constexpr int ZoneCount = 5;
constexpr int WalkerLayer = 8;
constexpr int WeaponLayer = 9;

/// What the frames found, reported so that a lane on which nothing meets cannot pass for fast.
struct Tally {
    double bulletHits = 0;
    double zoneEntries = 0;
    double queryHits = 0;
};

Vec3 SpotAt(float z, float height = 0) {
    return {Random().Range(-HalfWidth, HalfWidth), height, z};
}

Vec3 AnySpot(float height = 0) {
    return SpotAt(Random().Range(0.0f, LaneLength), height);
}

/// Walks down the lane, and at its end starts over from the top.
class Walker : public Component {
    void OnStart() override {
        agent = Get<Agent>();
        SetOut();
    }

    void OnUpdate() override {
        // Within 0.5 of the goal counts as arrived, so a walker need not reach z = 0 exactly.
        if (Position().z > 0.5f) return;
        Object().SetPosition(SpotAt(LaneLength));
        // Has to follow the move, because the new goal takes its x from the current position.
        SetOut();
    }

    void SetOut() { agent->SetDestination({Position().x, 0, 0}); }

    Ref<Agent> agent;
};

/// Flies up the lane. Once it hits or leaves, it is fired anew as a pool would do it.
class Bullet : public Component {
public:
    explicit Bullet(Tally& tally) : tally(tally) {}

private:
    // Runs again each time OnUpdate switches the bullet off and on. If spent were not cleared
    // here, a bullet that has hit once would be fired anew in every frame.
    void OnEnable() override {
        spent = false;
        Get<Body>()->SetVelocity(Forward * BulletSpeed);
    }

    void OnUpdate() override {
        if (!spent && Position().z < LaneLength) return;
        Object().SetActive(false);
        Object().SetPosition(SpotAt(-2, 1));
        Object().SetActive(true);
    }

    // Only marks the bullet; the next OnUpdate moves it. Several walkers met before then each add
    // a hit.
    void OnTriggerEnter(Collider&) override {
        spent = true;
        ++tally.bulletHits;
    }

    Tally& tally;
    bool spent = false;
};

/// A box that notices who walks in.
class Zone : public Component {
public:
    explicit Zone(Tally& tally) : tally(tally) {}

private:
    void OnTriggerEnter(Collider&) override { ++tally.zoneEntries; }

    Tally& tally;
};

/// Asks each frame's queries: two all-hit rays, one sweep and ten overlaps.
class Scanner : public Component {
public:
    explicit Scanner(Tally& tally) : tally(tally) {}

private:
    void OnUpdate() override {
        constexpr LayerMask Walkers = MaskOf(WalkerLayer);
        std::size_t hits = 0;
        for (int i = 0; i < 2; ++i) hits += RaycastAll({SpotAt(0, 1)}, LaneLength, Walkers).size();
        hits += SphereCastAll({SpotAt(0, 1)}, 0.5f, LaneLength, Walkers).size();
        for (int i = 0; i < 10; ++i) hits += OverlapSphere(AnySpot(), 2, Walkers).size();
        tally.queryHits += static_cast<double>(hits);
    }

    Tally& tally;
};

void AddWalker() {
    SceneObject& walker = CreateObject("Walker", AnySpot());
    walker.layer = WalkerLayer;
    walker.Add<CapsuleCollider>().center = Up;
    walker.Add<Agent>().speed = Random().Range(1.0f, 2.0f);
    walker.Add<Walker>();
}

void AddBullet(Tally& tally) {
    SceneObject& bullet = CreateObject("Bullet", AnySpot(1));
    bullet.layer = WeaponLayer;
    bullet.Add<SphereCollider>(0.15f).isTrigger = true;
    bullet.Add<Body>();
    bullet.Add<Bullet>(tally);
}

void AddZone(Tally& tally) {
    SceneObject& zone = CreateObject("Zone", AnySpot(1));
    zone.layer = WeaponLayer;
    zone.Add<BoxCollider>(Vec3{3, 2, 3}).isTrigger = true;
    zone.Add<Zone>(tally);
}

void BuildLane(int walkerCount, Tally& tally) {
    // Bullets and zones share this layer. If it met itself, a bullet in a zone would add to both
    // tallies without a walker.
    SetLayersMeet(WeaponLayer, WeaponLayer, false);
    SceneObject& lane = CreateObject("Lane");
    lane.Add<WalkableArea>(Bounds{{-HalfWidth, 0, 0}, {HalfWidth, 0, LaneLength}});
    lane.Add<Scanner>(tally);
    for (int i = 0; i < walkerCount; ++i) AddWalker();
    for (int i = 0; i < BulletCount; ++i) AddBullet(tally);
    for (int i = 0; i < ZoneCount; ++i) AddZone(tally);
}

/// One frame of a crowded lane under fire. The aim is 1 ms with 1,000 walkers.
void Walkers(benchmark::State& state) {
    // Declared ahead of the runtime so that it is destroyed after it: the components keep
    // references to it.
    Tally tally;
    Runtime runtime({.seed = 1});
    const int failuresBefore = FailureCount();
    BuildThenWake([&] { BuildLane(static_cast<int>(state.range(0)), tally); });
    for (int i = 0; i < WarmUpFrames; ++i) runtime.Step(FrameLength);
    // Overwrites the values in place, so the components' references stay good and the warm-up
    // leaves no trace in the counters.
    tally = {};

    for (auto _ : state) runtime.Step(FrameLength);

    if (FailureCount() > failuresBefore) state.SkipWithError("A callback failed");
    constexpr auto PerFrame = benchmark::Counter::kAvgIterations;
    state.counters["bulletHits"] = {tally.bulletHits, PerFrame};
    state.counters["zoneEntries"] = {tally.zoneEntries, PerFrame};
    state.counters["queryHits"] = {tally.queryHits, PerFrame};
}
BENCHMARK(Walkers)->Name("Engine/Walkers")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
