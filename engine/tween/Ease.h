// Easing curves for tweens (tweeny's). The default is out-quad: quick at first,
// settling gently on the target, which suits moves of interface elements.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack,
    OutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

}  // namespace engine
