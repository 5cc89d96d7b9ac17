/*
 * Steps a Runtime by hand and checks where tweens and sequences have moved their targets at known
 * moments. A tween starts by itself when made, whereas one appended to a sequence waits for its
 * turn after Play. Handles can outlive what they refer to, so many tests ask them about tweens
 * that completed, were killed or lost their target. Completion callbacks are counted throughout,
 * because they must run once at a normal end and not at all otherwise. A plain step is 1/60 s,
 * which makes the frame counts exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/Tweens.h"
#include "support/TintProbe.h"

using namespace engine;
using testing_support::TintProbe;

namespace {

// Members are built in the order they are declared: the runtime has to exist before the object is
// created, and the object before its transform is taken. Reordering them would break the setup.
class Tweens : public ::testing::Test {
protected:
    Runtime rt;
    GameObject& strip = CreateObject("Strip");
    Transform& t = strip.transform();
    int completions = 0;

    float x() const { return t.localPosition().x; }
    void SetX(float v) { t.SetLocalPosition({v, 0, 0}); }
    // The callback points back at the fixture, so it must not run after the test has ended.
    std::function<void()> Count() {
        return [this] { ++completions; };
    }
};

// ---- single tweens ---------------------------------------------------------------

TEST_F(Tweens, ASnappingMoveStaysOnWholeUnitsAndCompletesOnTime) {
    SetX(0);
    MoveLocalX(t, -1080, 0.3f, kDefaultEase, true).OnComplete(Count());
    float last = 0;
    // Checks 17 frames, one short of the end, for whole positions that never move back to the
    // right.
    for (int frame = 1; frame < 18; ++frame) {
        rt.Step();
        EXPECT_EQ(x(), std::round(x())) << "frame " << frame;
        EXPECT_LE(x(), last);
        last = x();
    }
    EXPECT_GT(x(), -1080);
    EXPECT_EQ(completions, 0);
    rt.Step();  // 18 frames of 1/60 s: 0.3 s
    EXPECT_EQ(x(), -1080);
    EXPECT_EQ(completions, 1);
    // Running on past the end shows that the callback does not fire again.
    rt.RunFor(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(rt.tweens().count(), 0u);
}

TEST_F(Tweens, WithoutSnappingValuesAreNotRounded) {
    SetX(0);
    MoveLocalX(t, 1, 1, Ease::Linear);
    rt.RunFor(0.25);
    EXPECT_NEAR(x(), 0.25f, 1e-3);
}

// One row of the table below. The share may exceed 1 for an ease that overshoots its target.
struct EaseCase {
    Ease ease;
    float halfway;  // share of the way covered at half the duration
};

// GoogleTest finds this by its name and uses it to show the parameter in messages.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << "ease " << static_cast<int>(c.ease); }

class Eases : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Eases, ShapeThePathAndEndOnTheTarget) {
    Runtime rt;
    Transform& t = CreateObject("o").transform();
    t.SetLocalPosition({7, 10, 0});
    MoveLocalY(t, 110, 1, GetParam().ease);
    rt.RunFor(0.5);
    // The way is 100 long, from 10 to 110: InQuad should be at 35, and OutBack at 118.77, already
    // past the target. The tolerance covers the table's four decimals.
    EXPECT_NEAR(t.localPosition().y, 10 + 100 * GetParam().halfway, 0.05);
    EXPECT_FLOAT_EQ(t.localPosition().x, 7) << "only one axis moves";
    rt.RunFor(0.5);
    // Even an ease that overshoots or bounces finishes exactly on the target.
    EXPECT_FLOAT_EQ(t.localPosition().y, 110);
}

INSTANTIATE_TEST_SUITE_P(Table, Eases,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InQuad, 0.25f},
                                           EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::InOutQuad, 0.5f},
                                           EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
                                           EaseCase{Ease::InOutCubic, 0.5f},
                                           EaseCase{Ease::InSine, 1 - std::sqrt(0.5f)},
                                           EaseCase{Ease::OutSine, std::sqrt(0.5f)}, EaseCase{Ease::InOutSine, 0.5f},
                                           EaseCase{Ease::OutBack, 1.0877f}, EaseCase{Ease::OutBounce, 0.7656f}));

TEST_F(Tweens, AFadeChangesOnlyTheAlpha) {
    TintProbe& mask = CreateObject("mask").AddComponent<TintProbe>();
    mask.SetColor(Color::Black());
    FadeAlpha(mask, 0, 1, Ease::Linear).OnComplete(Count());
    rt.RunFor(0.5);
    EXPECT_NEAR(mask.color().a, 0.5f, 1e-3);
    // With alpha put back to 1 the colour is plain black again, so the other channels were not
    // touched.
    EXPECT_EQ(mask.color().WithAlpha(1), Color::Black());
    rt.RunFor(0.5);
    EXPECT_EQ(mask.color(), Color::Clear());
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, KillStopsItWhereItIsWithoutTheCallback) {
    SetX(0);
    Tween move = MoveLocalX(t, 10, 1, Ease::Linear).OnComplete(Count());
    rt.RunFor(0.5);
    move.Kill();
    EXPECT_FALSE(move.IsActive());
    // Remembers where Kill left it, to show that later frames move it no further.
    const float stopped = x();
    rt.RunFor(1);
    EXPECT_FLOAT_EQ(x(), stopped);
    EXPECT_EQ(completions, 0);
    // Killing a second time, or adding a callback afterwards, has no effect.
    move.Kill();
    move.OnComplete(Count());  // a handle to an ended tween is harmless
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(Tweens, ATweenWhoseTargetIsDestroyedEndsSilently) {
    Tween move = MoveLocalX(t, 10, 1).OnComplete(Count());
    rt.RunFor(0.2);
    // The target goes away 0.2 s into a tween of 1 s, while the handle is still held.
    Destroy(strip);
    rt.RunFor(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(rt.tweens().count(), 0u);
}

TEST_F(Tweens, AFadeOfADestroyedImageEndsSilently) {
    GameObject& maskObject = CreateObject("mask");
    Tween fade = FadeAlpha(maskObject.AddComponent<TintProbe>(), 0, 1).OnComplete(Count());
    rt.Step();
    // Removed between two steps, so the next pass has to notice that the component is gone before
    // writing its colour.
    DestroyImmediate(maskObject);
    rt.RunFor(1);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, NothingMovesAtTimeScaleZero) {
    SetX(0);
    MoveLocalX(t, 10, 1).OnComplete(Count());
    rt.RunFor(0.25);
    const float at = x();
    // The 3 s that follow count for nothing: 0.25 s before and 0.75 s after make up the full
    // second.
    Time::SetTimeScale(0);
    rt.RunFor(3);
    EXPECT_FLOAT_EQ(x(), at);
    EXPECT_EQ(completions, 0);
    Time::SetTimeScale(1);
    rt.RunFor(0.75);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, AZeroDurationTweenJumpsToItsTarget) {
    MoveLocalX(t, 4, 0).OnComplete(Count());
    // Even with no duration the jump and the callback wait for a step; they do not happen inside
    // the call that makes the tween.
    rt.Step();
    EXPECT_FLOAT_EQ(x(), 4);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ANegativeDurationIsReportedAndEndsAtOnce) {
    // Begins before the tween is made, so that a complaint raised at once is caught.
    log::Capture logs;
    MoveLocalX(t, 4, -1).OnComplete(Count());
    rt.Step();
    EXPECT_TRUE(logs.Contains("duration -1"));
    EXPECT_FLOAT_EQ(x(), 4);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ATweenStartedByACallbackBeginsAtTheNextPass) {
    SetX(0);
    // The callback adds a tween while the pass over the tweens is still running, so the list must
    // allow additions during it.
    MoveLocalX(t, 1, 0.1f, Ease::Linear).OnComplete([&] { MoveLocalX(t, 0, 0.1f, Ease::Linear); });
    rt.RunFor(0.1);
    EXPECT_FLOAT_EQ(x(), 1);
    rt.RunFor(0.05);
    // Three of six frames into the way back. Starting a frame early or late would put it off by
    // about 0.17.
    EXPECT_NEAR(x(), 0.5f, 1e-3);
}

// ---- sequences ---------------------------------------------------------------------

TEST_F(Tweens, ASequencePlaysItsPartsInTurnEachFromWhereItsTargetIs) {
    SetX(2);
    Sequence hand;
    // Both targets are worked out now, from x = 2, and come to 0.5 and 3.5. The starting points
    // are not: a part reads its own when its turn comes, so the second covers 3 units instead of
    // 1.5.
    hand.Append(MoveLocalX(t, x() - 1.5f, 1, Ease::Linear)).Append(MoveLocalX(t, x() + 1.5f, 1, Ease::Linear));
    // Captures the sequence by reference, which works because it is still in scope when the
    // callback runs.
    hand.OnComplete([&] {
        hand.Kill();  // as the tutorial does: harmless once complete
        strip.SetActive(false);
        ++completions;
    });
    rt.RunFor(0.5);
    EXPECT_FLOAT_EQ(x(), 2) << "a sequence waits for Play";
    hand.Play();
    rt.RunFor(1);
    EXPECT_NEAR(x(), 0.5f, 1e-4);
    rt.RunFor(0.5);
    EXPECT_NEAR(x(), 2, 1e-3) << "the second part runs from 0.5 to 3.5";
    rt.RunFor(0.5);
    EXPECT_FLOAT_EQ(x(), 3.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(strip.activeSelf());
}

TEST_F(Tweens, TimeLeftWhenAPartEndsGoesToTheNext) {
    SetX(0);
    Sequence s;
    s.Append(MoveLocalX(t, 1, 0.15f, Ease::Linear)).Append(MoveLocalX(t, 0, 0.15f, Ease::Linear)).Play();
    // Two steps of 0.1 s overrun the first part's 0.15 s by 0.05 s. Carried over, that is a third
    // of the second part, from 1 down to 2/3; dropped, it would leave the strip at 1.
    rt.Step(0.1);
    rt.Step(0.1);  // 0.05 s into the second part
    EXPECT_NEAR(x(), 2.0f / 3, 1e-3);
    rt.Step(0.1);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweens, EachPartsOwnCallbackRunsWhenItEnds) {
    std::vector<std::string> order;
    Sequence s;
    s.Append(MoveLocalX(t, 1, 0.1f).OnComplete([&] { order.push_back("first"); }))
        .Append(MoveLocalX(t, 2, 0.1f).OnComplete([&] { order.push_back("second"); }))
        .OnComplete([&] { order.push_back("sequence"); })
        .Play();
    // Long enough for both parts. The last part's callback comes before that of the sequence.
    rt.RunFor(0.2);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "sequence"}));
}

TEST_F(Tweens, KillingASequenceKillsItsParts) {
    SetX(0);
    // This handle is kept to show that it refers to the same tween the sequence holds, not to a
    // copy.
    Tween first = MoveLocalX(t, 1, 1);
    Sequence s;
    s.Append(first).Append(MoveLocalX(t, 2, 1)).OnComplete(Count()).Play();
    rt.RunFor(0.5);
    s.Kill();
    const float stopped = x();
    rt.RunFor(2);
    EXPECT_FLOAT_EQ(x(), stopped);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, APartKilledOnItsOwnIsSkipped) {
    SetX(0);
    Tween first = MoveLocalX(t, 5, 1);
    Sequence s;
    s.Append(first).Append(MoveLocalX(t, 1, 0.5f, Ease::Linear)).OnComplete(Count()).Play();
    // Killed before its first frame, the part takes none of its 1 s: the second starts at once and
    // the sequence completes after 0.5 s.
    first.Kill();
    rt.RunFor(0.5);
    EXPECT_FLOAT_EQ(x(), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ASequenceWhosePartLostItsTargetEndsSilently) {
    GameObject& other = CreateObject("other");
    Sequence s;
    s.Append(MoveLocalX(t, 1, 0.5f)).Append(MoveLocalX(other.transform(), 1, 0.5f)).OnComplete(Count()).Play();
    rt.RunFor(0.25);
    // Destroyed while the first part is still playing, so the loss matters only when the second
    // part's turn comes.
    Destroy(other);
    rt.RunFor(2);
    EXPECT_FLOAT_EQ(x(), 1) << "the first part was done before";
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, AppendRefusesWhatItCannotPlay) {
    log::Capture logs;
    Tween done = MoveLocalX(t, 1, 0);
    rt.Step();
    Sequence inner, outer;
    Tween move = MoveLocalX(t, 2, 1);
    // Each refusal leaves the sequence as it was and the chain goes on, so of the four calls only
    // the first one with move adds a part.
    outer.Append(done).Append(inner).Append(move).Append(move);
    EXPECT_TRUE(logs.Contains("the tween has ended"));
    EXPECT_TRUE(logs.Contains("sequences do not nest"));
    EXPECT_TRUE(logs.Contains("in a sequence already"));
    outer.Play();
    // One second is just the length of the single accepted part.
    rt.RunFor(1);
    EXPECT_FLOAT_EQ(x(), 2);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(Tweens, ACallbackHoldingItsOwnSequenceDoesNotKeepItAlive) {
    // Weak pointers watch the nodes without keeping them alive.
    std::weak_ptr<detail::TweenNode> completed, killed;
    {
        Sequence a;
        // The callback holds a copy of the handle, so the node owns a callback that in turn owns
        // the node. The cycle is broken only if the callback is let go when the sequence completes
        // or is killed.
        a.Append(MoveLocalX(t, 1, 0.1f)).OnComplete([a] { a.IsActive(); }).Play();
        Sequence b;
        b.Append(MoveLocalY(t, 1, 1)).OnComplete([b] { b.IsActive(); }).Play();
        completed = a.node();
        killed = b.node();
        rt.Step();
        b.Kill();
    }
    // The handles are out of scope by now, yet the first sequence still has time to play and must
    // complete on its own.
    rt.RunFor(0.2);
    EXPECT_TRUE(completed.expired());
    EXPECT_TRUE(killed.expired());
}

}  // namespace
