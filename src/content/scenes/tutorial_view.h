#pragma once

namespace game {

/// The tutorial's director with its bubbles, hand and spotlight, over every screen. It outlives
/// the scene; once there is one, it makes no other.
void AddTutorialDirector();

}  // namespace game
