#pragma once

namespace game {

struct TopBar;

/// The profile, opened from the avatar and the name on the top bar: the avatar picker, and the
/// panel that changes the name.
void AddProfile(const TopBar& top);

}  // namespace game
