#pragma once

namespace game {

/// "Models/map/map_N" for each chapter. A map has two faces, each on a layer of its own: the
/// battlefield, and the island that the main menu shows.
void RegisterMapTemplates();

}  // namespace game
