// InRange: an authored sound value brought into its range, with a log line
// naming the sound when it was outside, so that a slip in a description never
// silences the game. A value that is not finite takes the low end.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"

namespace engine {

// `field` names the value, `owner` whose it is ("clip 'boom'").
template <class T>
T InRange(T value, std::type_identity_t<T> lo, std::type_identity_t<T> hi, const char* field,
          const std::string& owner) {
    const bool finite = std::isfinite(static_cast<double>(value));
    if (finite && value >= lo && value <= hi) return value;
    const T fixed = finite ? std::clamp(value, lo, hi) : lo;
    log::Warn("audio: {}: {} = {} is outside [{}, {}]; using {}", owner, field, value, lo, hi, fixed);
    return fixed;
}

}  // namespace engine
