#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace game::GameUtils {

inline constexpr std::string_view CameraShakeTweenId = "CameraShake";
/// Nothing reads it yet.
inline constexpr engine::Color GrayColor{0.55f, 0.55f, 0.55f, 1};

/// Where the shaken camera rests, taken at its first shake; each later scene's camera has its own.
inline engine::Vec3 originalCamPos{0};
inline bool hasCached = false;

/// Nothing draws from it yet.
inline engine::RandomGenerator& rng() {
    static engine::RunRandom generator;
    return generator.Get();
}

/// On the circle in the x-y plane of `center`. It draws on the cosmetic generator.
engine::Vec3 GetRandomPointOnCircle(engine::Vec3 center, float radius);

/// Shakes the main camera, if there is one, in real time and in place of any running shake. The
/// camera ends where it stood before its first shake.
void ShakeCamera(float duration, float strength, int vibrato);

}  // namespace game::GameUtils
