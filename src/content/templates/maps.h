#pragma once

namespace game {

/// "Models/map/map_N" for each of the twenty chapters, four chapters to each of the five themes. A
/// map has two faces, each on a layer of its own: the battlefield, and the island that the main
/// menu shows. Its direct children "player_spawner" and "enemy_spawner" mark where the island's
/// turret and zombies stand.
void RegisterMapTemplates();

}  // namespace game
