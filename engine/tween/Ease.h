#pragma once

#include <functional>

namespace engine {

// The easing curves a tween can follow. Each maps the normalised time of one
// loop (0..1) to the normalised progress of the value; Back and Elastic go past
// 0 and 1 on purpose. `Custom` means the tween carries its own curve.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Custom,
};

// A custom easing curve: normalised time in, normalised progress out.
using EaseFunction = std::function<float(float)>;

namespace Easing {

inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;  // Back: about 10 % past the end
inline constexpr float DEFAULT_AMPLITUDE = 1.0f;      // Elastic: below 1 counts as 1
inline constexpr float DEFAULT_PERIOD = 0.0f;         // Elastic: 0 picks 0.3 (0.45 in-out)

// Progress at normalised time `t` (not clamped) on `ease`. `overshoot` shapes
// Back; `amplitude` and `period` shape Elastic. `Custom` is linear here: the
// tween that carries a custom curve evaluates it itself.
float Evaluate(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT, float amplitude = DEFAULT_AMPLITUDE,
               float period = DEFAULT_PERIOD);

}  // namespace Easing
}  // namespace engine
