/*
 * Feeds presses, moves and releases to the touch tracker and checks the phase each finger shows
 * frame by frame. Most tests inject through Input and let Runtime::Step apply what is waiting; the
 * last one drives two trackers directly, where Update plays the part of the frame. Between two
 * such steps nothing injected is visible, so the order of injecting, stepping and reading matters
 * in every test.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/TouchTracker.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

// Looks a finger up by its id, since its index shifts when an earlier finger leaves the list. The
// result points into the tracker's own list, so it is used before the next step; it is null when
// the finger is not listed.
const Touch* FindTouch(int fingerId) {
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).fingerId == fingerId) return &Input::tracker()->touches()[static_cast<std::size_t>(i)];
    return nullptr;
}

}  // namespace

TEST(Touches, TwoFingersAtOnceKeepTheirOwnPhases) {
    Runtime rt;
    Input::Press(0, {100, 200});
    Input::Press(3, {900, 1500});
    EXPECT_EQ(Input::touchCount(), 0) << "injected fingers take effect at the next input phase";
    rt.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "listed in the order they went down";
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(900, 1500));

    Input::MoveTo(3, {880, 1450});
    rt.Step();
    EXPECT_EQ(FindTouch(0)->phase, TouchPhase::Stationary);
    EXPECT_EQ(FindTouch(3)->phase, TouchPhase::Moved);
    // From (900, 1500) to (880, 1450): the distance covered since the last frame.
    EXPECT_EQ(FindTouch(3)->deltaPosition, Vector2(-20, -50));

    Input::Release(0);
    Input::MoveTo(3, {870, 1450});
    rt.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(FindTouch(0)->phase, TouchPhase::Ended) << "seen on the frame it left";
    EXPECT_EQ(FindTouch(3)->phase, TouchPhase::Moved);

    Input::Cancel(3);
    rt.Step();
    ASSERT_EQ(Input::touchCount(), 1) << "an ended finger is gone the frame after";
    EXPECT_EQ(FindTouch(3)->phase, TouchPhase::Canceled);
    rt.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Touches, ATapBetweenTwoFramesIsSeenDownThenUp) {
    Runtime rt;
    Input::Press(0, {10, 10});
    // Both events wait for the same step, but a finger shows one phase a frame, so the release is
    // held over to the next. Otherwise a quick tap would go unseen.
    Input::Release(0);
    rt.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    rt.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The same finger can go down again right after, without losing the press.
    Input::Press(0, {20, 20});
    rt.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 20));
}

TEST(Touches, AFingerThatStaysStillIsStationaryAndSameSpotMovesAreNotMoves) {
    Runtime rt;
    Input::Press(1, {50, 60});
    rt.Step();
    // A move to the place the finger already has must leave it stationary.
    Input::MoveTo(1, {50, 60});
    rt.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
}

TEST(Touches, BadIndicesAndUnknownFingersAreLoggedNotFatal) {
    Runtime rt;
    log::Capture capture;
    // An index out of range yields a touch that reads as ended, and a log message.
    const Touch none = Input::GetTouch(0);
    EXPECT_EQ(none.phase, TouchPhase::Ended);
    EXPECT_TRUE(capture.Contains("no touch at index 0"));
    Input::MoveTo(7, {1, 1});  // never went down
    Input::Release(7);
    rt.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

// A recording starts with the fingers already down; its playback puts exactly
// those down, seen as staying rather than beginning, and nothing else.
TEST(Touches, FingersDownAreRestoredAsStayingAndNothingElse) {
    TouchTracker recorded;
    recorded.Press(0, {100, 200});
    recorded.Press(2, {5, 6});
    recorded.Update();
    recorded.Release(2);
    recorded.Update();
    // No Update follows, so this move is still waiting when the fingers are read.
    recorded.MoveTo(0, {110, 210});
    const auto held = recorded.FingersDown();
    ASSERT_EQ(held.size(), 1u) << "a finger lifted this frame is not down any more";
    EXPECT_EQ(held[0].fingerId, 0);
    EXPECT_EQ(held[0].position, Vector2(100, 200)) << "where the game last saw it; the move waits in the frame";

    TouchTracker played;
    played.Press(5, {1, 1});
    played.Update();
    played.Press(6, {2, 2});  // waiting for the next frame
    // Replaces everything the tracker had: finger 5, already down, and finger 6, whose press was
    // still waiting.
    played.Restore({held[0]});
    played.Update();
    ASSERT_EQ(played.touches().size(), 1u) << "only the recording's fingers";
    EXPECT_EQ(played.touches()[0].phase, TouchPhase::Stationary) << "down since before, not begun";
    played.MoveTo(0, {120, 200});
    played.Update();
    EXPECT_EQ(played.touches()[0].phase, TouchPhase::Moved);
    // Measured from the restored x of 100, not from the 110 that was still waiting in the
    // recording: 120 - 100 = 20.
    EXPECT_EQ(played.touches()[0].deltaPosition, Vector2(20, 0));
}
