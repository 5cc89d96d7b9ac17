// Each axis of a position within `tolerance` of the one expected.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace testing_support {

inline void ExpectNear(engine::Vector3 got, engine::Vector3 want, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

}  // namespace testing_support
