#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace game::GameUtils {

inline constexpr std::string_view CameraShakeTweenId = "CameraShake";

/// On the circle in the x-y plane of `center`. It draws on the cosmetic generator.
engine::Vec3 GetRandomPointOnCircle(engine::Vec3 center, float radius);

/// Shakes the main camera, if there is one, in real time and in place of any running shake. The
/// camera ends where it stood before its first shake.
void ShakeCamera(float duration, float strength, int vibrato);

}  // namespace game::GameUtils
