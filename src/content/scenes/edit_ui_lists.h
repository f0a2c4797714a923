#pragma once

#include "content/theme/place.h"

namespace game {

/// Popups of the layout scene with a recycling list and a recycling grid of 100,000 entries each,
/// to scroll through. They start closed; each has a `CanvasGroup` to fade it in.
engine::SceneObject& AddRecyclingListSample(theme::Parent canvas);
engine::SceneObject& AddRecyclingGridSample(theme::Parent canvas);

}  // namespace game
