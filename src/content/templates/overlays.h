#pragma once

namespace game {

/// The units' bars and the floating texts: "Overlays/" and the name of a `GamePrefabUtils` field.
void RegisterOverlayTemplates();

}  // namespace game
