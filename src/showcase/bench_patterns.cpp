/*
 * Turns the hero and enemy tables into lists of distinct prefab names, and computes the offsets at
 * which lines and grids of units stand. The functions keep no state: names are read from the
 * tables anew at each call, and positions follow from the arguments alone. CreepNames narrows what
 * AllCreepNames gives.
 */
#include "showcase/bench_patterns.h"

#include <algorithm>

#include "game_data/config/config_enemy.h"
#include "game_data/config/config_hero.h"
#include "game_data/config/game_config_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float BossSpacing = 4;
constexpr float ArmySpacing = 3;
constexpr float FirstRowMarch = 30;
constexpr int TopTier = 3;

template <class Table>
std::vector<std::string> DistinctPrefabs(const Table& table) {
    std::vector<std::string> names;
    for (const auto& record : table.Records()) {
        // A linear search, unlike a sorted set, keeps the names in table order; records without a
        // prefab are passed over.
        if (!record.prefab.empty() && std::ranges::find(names, record.prefab) == names.end()) {
            names.push_back(record.prefab);
        }
    }
    return names;
}

bool IsBossName(const std::string& name) {
    return name.find("_boss") != std::string::npos;
}

}  // namespace

std::vector<std::string> TurretNames() {
    return DistinctPrefabs(GameConfigManager::ConfigHero());
}

std::vector<std::string> AllCreepNames() {
    return DistinctPrefabs(GameConfigManager::ConfigEnemy());
}

std::vector<std::string> CreepNames(bool bosses) {
    std::vector<std::string> names = AllCreepNames();
    // Drops the names whose boss mark differs from the one asked for.
    std::erase_if(names, [bosses](const std::string& name) { return IsBossName(name) != bosses; });
    return names;
}

std::vector<Vec3> BossLineOffsets(int count) {
    const int n = std::max(count, 1);
    std::vector<Vec3> offsets;
    for (int i = 0; i < n; ++i) {
        // Centres the line on zero: three bosses stand at x -4, 0 and 4, two at -2 and 2.
        offsets.emplace_back(BossSpacing * i - BossSpacing / 2 * (n - 1), 0, 0);
    }
    return offsets;
}

std::vector<ArmyPlace> ArmyPlaces(int rows, int cols) {
    std::vector<ArmyPlace> places;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            // Two rows of three give x -3, 0, 3 and z -1.5, 1.5, with marches of 30 and 33. A zero
            // or negative count gives no places.
            places.push_back({{ArmySpacing * j - ArmySpacing / 2 * (cols - 1), 0,
                               ArmySpacing * i - ArmySpacing / 2 * (rows - 1)},
                              FirstRowMarch + ArmySpacing * i});
        }
    }
    return places;
}

int NextTier(int tier) {
    return tier < TopTier ? tier + 1 : 1;
}

}  // namespace game
