/*
 * Times a spawn paired with its release at two pool sizes, so that a cost which grows with the
 * free copies shows as a gap between them.
 */
#include <benchmark/benchmark.h>

#include "engine/runtime.h"
#include "foundation/pool/object_pool_manager.h"

namespace {

using game::ObjectPoolManager;

/// One spawn and its release, in a pool with that many free copies.
void SpawnAndRelease(benchmark::State& state) {
    engine::Runtime runtime({.seed = 1});
    engine::CreateObject("Pools").Add<ObjectPoolManager>();
    const engine::Template spark = engine::CreateTemplate("Spark");
    std::vector<ObjectPoolManager::Spawned> copies(state.range(0));
    // All copies are taken before any is given back; otherwise one released copy could serve each
    // following spawn.
    for (auto& copy : copies) copy = ObjectPoolManager::Spawn(spark);
    for (const auto& copy : copies) ObjectPoolManager::Unspawn(copy);
    for (auto _ : state) ObjectPoolManager::Unspawn(ObjectPoolManager::Spawn(spark));
}
BENCHMARK(SpawnAndRelease)->Name("Data/Pool")->Arg(10)->Arg(10000);

}  // namespace
