/*
 * Samples noise fields at many points and checks the properties that painting relies on: the same
 * seed gives the same field, values stay within -1 and 1 and change smoothly, and a field with a
 * period repeats. Each test builds its own fields and shares nothing with the others.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/sprite/Noise.h"

using namespace engine;

TEST(Noise, SameSeedSameFieldOtherSeedAnother) {
    const Noise a(3), b(3), c(4);
    int differ = 0;
    for (int i = 0; i < 50; ++i) {
        const Vector2 p{0.37f * static_cast<float>(i), 0.11f * static_cast<float>(i) - 2};
        EXPECT_EQ(a.Fractal(p, 4), b.Fractal(p, 4));
        // The comparison adds 1 or 0. Two fields may come close at some points, so only more than
        // half of the 50 have to differ clearly.
        differ += std::fabs(a.At(p) - c.At(p)) > 0.05f;
    }
    EXPECT_GT(differ, 25);
}

TEST(Noise, SmoothWithinRangeAndVaried) {
    const Noise n(11);
    // The limits start at the wrong ends of the range, so the samples pull them apart.
    float lo = 1, hi = -1, worstStep = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            const Vector2 p{static_cast<float>(x) * 0.05f, static_cast<float>(y) * 0.05f};
            const float v = n.Fractal(p, 3);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            worstStep = std::max(worstStep, std::fabs(v - n.Fractal(p + Vector2{0.01f, 0}, 3)));
        }
    EXPECT_GE(lo, -1);
    EXPECT_LE(hi, 1);
    EXPECT_GT(hi - lo, 0.8f) << "the field must vary, not sit at one value";
    EXPECT_LT(worstStep, 0.1f) << "a small step moves the value a little";
}

TEST(Noise, RepeatsWithItsPeriodInEveryLayer) {
    const Noise n(5, {3, 8});
    for (int i = 0; i < 40; ++i) {
        const Vector2 p{0.173f * static_cast<float>(i) - 1, 0.291f * static_cast<float>(i) - 4};
        // All five layers have to repeat after 3 in x for their sum to do so; the next line steps
        // backwards by 8 in y.
        EXPECT_NEAR(n.Fractal(p, 5), n.Fractal(p + Vector2{3, 0}, 5), 1e-4f);
        EXPECT_NEAR(n.Fractal(p, 5), n.Fractal(p + Vector2{0, -8}, 5), 1e-4f);
    }
    const Noise free(5);
    // Adds up the differences at two places, so a chance match at one of them does not fail the
    // test.
    EXPECT_GT(std::fabs(free.At({0.4f, 0.4f}) - free.At({0.4f, 8.4f})) +
                  std::fabs(free.At({1.7f, 0.2f}) - free.At({1.7f, 8.2f})),
              1e-3f)
        << "without a period the field does not repeat";
}

TEST(Noise, PeriodThatIsNotWholeIsRoundedAndLogged) {
    log::Capture capture;
    const Noise n(1, {2.5f, 0});
    EXPECT_TRUE(capture.Contains("period of 2.5 along x is not whole"));
    // 2.5 was rounded to 3, so the field repeats after 3.
    EXPECT_NEAR(n.At({0.3f, 0.6f}), n.At({0.3f + 3, 0.6f}), 1e-4f);
}
