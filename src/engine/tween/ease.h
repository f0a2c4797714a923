#pragma once

namespace engine {

/// How a change is spread over its time. `In` starts slowly, `Out` ends slowly, `InOut` does both.
enum class Ease {
    Linear,
    // Each family is In, Out, InOut, in that order: `EaseValue` relies on it.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Takes a back ease a tenth beyond its end.
inline constexpr float DefaultOvershoot = 1.70158f;

/// How far the change has come at the fraction `t` of its time: exactly 0 up to 0 and 1 from 1 on.
/// `overshoot` is that of the back eases, or the amplitude of the elastic ones.
float EaseValue(Ease ease, float t, float overshoot = DefaultOvershoot);

}  // namespace engine
