// MinMaxValue: a number that is either a constant or drawn, per use, from a
// range (both ends included). Both forms stay readable, as the game reads a
// particle system's lifetime to know when it has died out.
#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct MinMaxValue {
    enum class Mode { Constant, TwoConstants };

    Mode mode = Mode::Constant;
    float constant = 0;
    float constantMin = 0;
    float constantMax = 0;

    MinMaxValue() = default;
    MinMaxValue(float value) : constant(value), constantMin(value), constantMax(value) {}  // NOLINT
    MinMaxValue(float lo, float hi) : mode(Mode::TwoConstants), constant(hi), constantMin(lo), constantMax(hi) {}

    // `random01` in 0..1 picks the point in the range.
    float Evaluate(float random01) const {
        return mode == Mode::Constant ? constant : mathf::Lerp(constantMin, constantMax, random01);
    }
    // The largest value it can take.
    float max() const { return mode == Mode::Constant ? constant : std::max(constantMin, constantMax); }
};

}  // namespace engine
