#pragma once

namespace game {

enum class Player {
    /// The one whose progress is saved.
    Real,
    /// A new player who lasts as long as the scene: nothing is saved, and no score is posted.
    Scratch,
};

/// Adds the managers that every scene has. Call it first, so that they are ready before anything
/// else in the scene is created. Only for the build function of a scene.
void AddServices(Player player);
/// Only those that outlive the scene, for a scene that reads no table and no save.
void AddLastingServices();

}  // namespace game
