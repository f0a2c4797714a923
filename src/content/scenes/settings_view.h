#pragma once

namespace game {

struct TopBar;

/// The settings, opened by the gear on the top bar: the profile's summary, the two volumes and the
/// language panel.
void AddSettings(const TopBar& top);

}  // namespace game
