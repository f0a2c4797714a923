#include "content/templates/maps.h"

#include <array>

#include <fmt/core.h>

#include "engine/render/model/model.h"
#include "engine/scene/templates.h"
#include "game_data/constants/game_layer.h"

namespace game {

using namespace engine;

namespace {

/// Each theme serves this many chapters in a row, and the last one the chapters beyond.
constexpr int ChaptersPerTheme = 4;
constexpr int Chapters = 20;
constexpr std::array Themes{"outskirts", "badlands", "frost", "marsh", "foundry"};

std::string_view ThemeOf(int chapter) {
    const auto theme = static_cast<size_t>((chapter - 1) / ChaptersPerTheme);
    return Themes[std::min(theme, Themes.size() - 1)];
}

/// Moves a copy of the island's marker up to the map itself, as a direct child of that name.
void RaiseMarker(SceneObject& root, SceneObject& island, std::string_view marker,
                 std::string name) {
    SceneObject& copy = island.FindDescendant(marker)->AddChild(std::move(name));
    copy.SetParent(root, Keep::World);
}

void BuildMap(SceneObject& root, std::string_view theme) {
    // The battle turns its map half round.
    SceneObject& field = root.AddChild("Battlefield");
    field.layer = GameLayer::Battlefield;
    field.SetLocalEulerAngles({0, 180, 0});
    BuildModel(LoadModel(fmt::format("Models/Maps/{}", theme)), field);

    SceneObject& island = root.AddChild("Island");
    island.layer = GameLayer::Diorama;
    BuildModel(LoadModel(fmt::format("Models/Maps/{}_island", theme)), island);
    RaiseMarker(root, island, "TurretSpot", "player_spawner");
    RaiseMarker(root, island, "EnemySpot", "enemy_spawner");
}

}  // namespace

void RegisterMapTemplates() {
    for (int chapter = 1; chapter <= Chapters; ++chapter) {
        const std::string_view theme = ThemeOf(chapter);
        RegisterTemplate(fmt::format("Models/map/map_{}", chapter),
                         [theme](SceneObject& root) { BuildMap(root, theme); });
    }
}

}  // namespace game
