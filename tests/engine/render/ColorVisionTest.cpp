/*
 * Checks the colour measures: contrast between two colours, distance between them, and how a
 * colour looks with a given colour deficiency.
 */
#include "engine/render/ColorVision.h"

#include <gtest/gtest.h>

using engine::Color;
using namespace engine::vision;

namespace {

const Color kRed{0.85f, 0.1f, 0.1f}, kGreen{0.1f, 0.6f, 0.1f}, kBlue{0.1f, 0.2f, 0.9f}, kYellow{1, 0.9f, 0.2f};

TEST(ColorVision, ContrastFollowsTheAccessibilityMeasure) {
    // Contrast is the ratio of the two luminances with 0.05 added to each: 1.05 / 0.05 = 21 for
    // white on black, the highest there is.
    EXPECT_NEAR(ContrastRatio(Color::White(), Color::Black()), 21, 0.01f);
    EXPECT_NEAR(ContrastRatio(kBlue, kBlue), 1, 1e-5f);
    EXPECT_FLOAT_EQ(ContrastRatio(kYellow, kBlue), ContrastRatio(kBlue, kYellow)) << "either way round";
    // Mid grey #777 on white is the textbook 4.48:1.
    const float grey = 0x77 / 255.0f;
    EXPECT_NEAR(ContrastRatio({grey, grey, grey}, Color::White()), 4.48f, 0.02f);
}

TEST(ColorVision, RedAndGreenMeetForADichromatButNotForOthers) {
    const float seen = ColourDistance(kRed, kGreen);
    for (Deficiency d : {Deficiency::Protanopia, Deficiency::Deuteranopia}) {
        SCOPED_TRACE(static_cast<int>(d));
        const Color red = Simulate(kRed, d), green = Simulate(kGreen, d);
        // The limit is relative to the distance seen with normal vision, so it still holds its
        // meaning if the sample colours change.
        EXPECT_LT(ColourDistance(red, green), seen / 3) << "the pair that confuses them";
        EXPECT_GT(ColourDistance(Simulate(kBlue, d), Simulate(kYellow, d)), 60) << "blue and yellow stay apart";
        for (Color grey : {Color::White(), Color::Black(), Color{0.5f, 0.5f, 0.5f}}) {
            const Color g = Simulate(grey, d);
            EXPECT_LT(ColourDistance(g, grey), 1.5f) << "greys look the same to everyone";
        }
    }
    // Exact equality: without a deficiency the colour must come back untouched, with no rounding
    // from a conversion.
    EXPECT_EQ(Simulate(kRed, Deficiency::None), kRed);
}

}  // namespace
