/*
 * Checks how key curves are evaluated, how a clip turns running time into its own time, which
 * events lie between two moments, and how faulty input is repaired. Neither a runtime nor an
 * object is needed: curves and clips are built in place and asked directly. The event cases go
 * through one helper that turns the reported events into names, so a table row states both which
 * events fire and in what order. The times handed to a clip run on past its length, and the clip
 * wraps or holds them itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// The interval is open at `from` unless includeFrom is set, and closed at `to`, so consecutive
// calls that share a boundary report an event there once. EventsPassed hands out pointers, and the
// names are copied from them while the clip is alive.
std::vector<std::string> Passed(const AnimationClip& clip, double from, double to, bool includeFrom = false) {
    std::vector<const AnimationEvent*> events;
    clip.EventsPassed(from, to, includeFrom, events);
    std::vector<std::string> names;
    for (const AnimationEvent* e : events) names.push_back(e->functionName);
    return names;
}

TEST(AnimationCurve, InterpolatesLinearlyAndHoldsOutsideItsKeys) {
    AnimationCurve c({{1, 10}, {0, 0}, {2, 10}}, AnimationCurve::Interpolation::Linear);  // any order
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
    // The keys count in time order whatever order they are given in: between (0, 0) and (1, 10), a
    // quarter of the way is 2.5.
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 10);
    EXPECT_FLOAT_EQ(c.Evaluate(5), 10);
}

TEST(AnimationCurve, ConstantHoldsEachKeyUntilTheNext) {
    AnimationCurve c({{0, 0}, {0.5f, 1}, {1, 0}}, AnimationCurve::Interpolation::Constant);
    EXPECT_FLOAT_EQ(c.Evaluate(0.49f), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 0);
}

TEST(AnimationCurve, TwoKeysAtOneTimeMakeAJump) {
    AnimationCurve c({{0, 0}, {1, 1}, {1, 5}, {2, 5}}, AnimationCurve::Interpolation::Linear);
    // Just before 1 the curve is still climbing to the first key there, so 0.999 gives 0.999. At
    // exactly 1 the second key counts, which makes the order of keys with equal times matter.
    EXPECT_NEAR(c.Evaluate(0.999f), 1, 1e-3);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 5);
}

struct EventCase {
    const char* what;
    bool loop;
    double from, to;
    bool includeFrom;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.what; }

class ClipEvents : public ::testing::TestWithParam<EventCase> {};

// Events at 0, 0.5 and 1 of a one-second clip.
TEST_P(ClipEvents, FireOncePerPass) {
    const EventCase& c = GetParam();
    AnimationClip clip("c", 1, c.loop);
    // The events are added out of order on purpose, since the table expects them in order of time.
    clip.AddEvent(0.5f, "Half").AddEvent(1, "End").AddEvent(0, "Start");
    EXPECT_EQ(Passed(clip, c.from, c.to, c.includeFrom), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClipEvents,
    ::testing::Values(EventCase{"the first update includes time 0", false, 0, 0.1, true, {"Start"}},
                      EventCase{"later updates exclude where they start", false, 0.5, 0.6, false, {}},
                      EventCase{"an event fires on reaching its time", false, 0.4, 0.5, false, {"Half"}},
                      EventCase{"the last frame of a clip that stops", false, 0.99, 1.2, false, {"End"}},
                      EventCase{"nothing after the end of a clip that stops", false, 1.2, 3, false, {}},
                      EventCase{"one big step passes all, in order", false, 0, 5, true, {"Start", "Half", "End"}},
                      EventCase{"a loop fires again on its next pass", true, 1.4, 1.6, false, {"Half"}},
                      EventCase{"a loop's end and next start are both passed", true, 0.9, 1.1, false, {"End", "Start"}},
                      EventCase{"a step over two passes fires each twice",
                                true,
                                0.25,
                                2.25,
                                false,
                                {"Half", "End", "Start", "Half", "End", "Start"}},
                      EventCase{
                          "a time short of the event by drift counts", false, 0.4, 0.4999999999, false, {"Half"}}));

TEST(AnimationClip, TimeWrapsWhenLoopingAndHoldsOtherwise) {
    AnimationClip once("once", 2), loop("loop", 2, true);
    EXPECT_FLOAT_EQ(once.ClipTime(3), 2);
    EXPECT_FLOAT_EQ(loop.ClipTime(3), 1);
    // Normalized time is not wrapped: 3 seconds of a 2 second loop are 1.5 passes, while ClipTime
    // gives 3 - 2 = 1.
    EXPECT_DOUBLE_EQ(loop.NormalizedTime(3), 1.5);
}

TEST(AnimationClip, AZeroLengthClipIsFinishedAtOnce) {
    AnimationClip pose("pose", 0);
    // A length of 0 cannot be divided by, so such a clip counts as one full pass from the start.
    EXPECT_DOUBLE_EQ(pose.NormalizedTime(0), 1);
    EXPECT_FLOAT_EQ(pose.ClipTime(7), 0);
}

TEST(AnimationClip, AuthoringMistakesAreReportedAndMadeHarmless) {
    // The capture has to come before the clips, because some of the reports are made in their
    // constructors.
    log::Capture logs;
    AnimationClip negative("neg", -1);
    EXPECT_FLOAT_EQ(negative.length(), 0);
    AnimationClip loopOfNothing("still", 0, true);
    EXPECT_FALSE(loopOfNothing.loop());
    AnimationClip late("late", 1);
    // The event at 3 is moved to the clip's end at 1 rather than dropped, while the curve without
    // keys adds no track at all.
    late.AddEvent(3, "Late").AddCurve("x", AnimatedProperty::Alpha, {});
    ASSERT_EQ(late.events().size(), 1u);
    EXPECT_FLOAT_EQ(late.events()[0].time, 1);
    EXPECT_TRUE(late.tracks().empty());
    EXPECT_TRUE(logs.Contains("'neg'"));
    EXPECT_TRUE(logs.Contains("cannot loop"));
    EXPECT_TRUE(logs.Contains("event 'Late'"));
    EXPECT_TRUE(logs.Contains("has no keys"));
}

TEST(AnimationClip, AColourCurveAnimatesFourChannels) {
    AnimationClip clip("fade", 1);
    clip.AddColorCurve("Mask", {{0, Color::Black()}, {1, Color(1, 0.5f, 0, 0)}});
    // The tracks keep the order red, green, blue, alpha. Green reaches 0.5 at the last key, and
    // alpha falls from 1 to 0 and so is 0.5 halfway.
    ASSERT_EQ(clip.tracks().size(), 4u);
    EXPECT_EQ(clip.tracks()[3].property, AnimatedProperty::Alpha);
    EXPECT_FLOAT_EQ(clip.tracks()[1].curve.Evaluate(1), 0.5f);
    EXPECT_FLOAT_EQ(clip.tracks()[3].curve.Evaluate(0.5f), 0.5f);
}

}  // namespace
