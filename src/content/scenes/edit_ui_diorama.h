#pragma once

#include "engine/scene/rect_transform.h"

namespace game {

/// A floating stretch of road with the gatling and a walker, and the camera that shows it in
/// `viewport`.
void AddEditUiDiorama(engine::RectTransform& viewport);

}  // namespace game
