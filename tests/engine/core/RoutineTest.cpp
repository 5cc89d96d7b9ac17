/*
 * Checks when routines resume and what ends them, along with calls and destructions set to a
 * delay. A routine runs at once up to its first co_await and is then resumed by the runtime as
 * frames are stepped, so the tests start one, advance time with Step or RunFor, and look at what
 * it noted. A routine is bound both to the component that started it and to the object whose
 * member it is, and the running count shows whether it was really dropped or is merely waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

struct Ticker : Component {
    std::vector<double> ticks;  // game time of each tick
    bool selfRestarting = false;

    Routine TickEverySecond() {
        co_await Wait(1.0f);
        ticks.push_back(Core::Get().clock().time());
        // The new routine runs only to its own Wait before control returns here, and then this one
        // ends. The restarts therefore don't nest, and one routine is left waiting.
        if (selfRestarting) StartRoutine(TickEverySecond());
    }
    Routine OnceAfter(float seconds) {
        co_await Wait(seconds);
        ticks.push_back(Core::Get().clock().time());
    }
};

class Routines : public ::testing::Test {
protected:
    // The runtime has to be declared before the ticker, whose initializer already creates an
    // object in it.
    Runtime rt;
    Ticker& ticker = CreateObject("t").AddComponent<Ticker>();
};

TEST_F(Routines, OneSecondWaitEndsOnTimeAtScaleOne) {
    ticker.StartRoutine(ticker.OnceAfter(1));
    // After 59 frames of 1/60 s the wait is one frame short, and the next step completes it.
    rt.RunFor(59.0 / 60);
    EXPECT_TRUE(ticker.ticks.empty());
    rt.Step();
    ASSERT_EQ(ticker.ticks.size(), 1u);
    EXPECT_NEAR(ticker.ticks[0], 1.0, 1e-9);
}

TEST_F(Routines, NeverEndsWhileTimeIsFrozen) {
    Time::SetTimeScale(0);
    ticker.StartRoutine(ticker.OnceAfter(1));
    // RunFor goes by unscaled time, or it would not return while game time stands still. None of
    // these ten seconds count towards the wait, so a full second is still needed afterwards.
    rt.RunFor(10);
    EXPECT_TRUE(ticker.ticks.empty());
    Time::SetTimeScale(1);
    rt.RunFor(1);
    EXPECT_EQ(ticker.ticks.size(), 1u);
}

TEST_F(Routines, EndsWhenItsObjectIsDeactivatedAndStaysEnded) {
    ticker.StartRoutine(ticker.OnceAfter(1));
    rt.RunFor(0.5);
    ticker.gameObject().SetActive(false);
    // Switching the object back on does not revive the routine, which was dropped on deactivation
    // and not just paused.
    ticker.gameObject().SetActive(true);
    rt.RunFor(2);
    EXPECT_TRUE(ticker.ticks.empty());
    EXPECT_EQ(rt.core().routines().running(), 0u);
}

TEST_F(Routines, SelfRestartingKeepsOneSecondSteps) {
    ticker.selfRestarting = true;
    ticker.StartRoutine(ticker.TickEverySecond());
    rt.RunFor(5.5);
    ASSERT_EQ(ticker.ticks.size(), 5u);
    // Each wait starts at the moment of the tick before it, so the ticks fall on 1, 2, 3, 4 and 5
    // s without slipping by a frame. The routine for the sixth is the one still running.
    for (std::size_t i = 0; i < ticker.ticks.size(); ++i) EXPECT_NEAR(ticker.ticks[i], i + 1.0, 1e-9);
    EXPECT_EQ(rt.core().routines().running(), 1u);
}

TEST_F(Routines, StoppedByHandle) {
    RoutineHandle h = ticker.StartRoutine(ticker.OnceAfter(1));
    ticker.StartRoutine(ticker.OnceAfter(2));
    // The handle stands for one routine only; the other one of the same component goes on and
    // ticks at 2 s.
    ticker.StopRoutine(h);
    rt.RunFor(3);
    ASSERT_EQ(ticker.ticks.size(), 1u);
    EXPECT_NEAR(ticker.ticks[0], 2.0, 1e-9);
}

TEST_F(Routines, RunsAtOnceUpToItsFirstWait) {
    struct Counter : Component {
        int steps = 0;
        Routine Count() {
            ++steps;
            co_await NextFrame();
            ++steps;
            co_await EndOfFrame();
            ++steps;
        }
    };
    auto& c = CreateObject("c").AddComponent<Counter>();
    c.StartRoutine(c.Count());
    EXPECT_EQ(c.steps, 1);
    rt.Step();
    EXPECT_EQ(c.steps, 3) << "next frame, then the end of that same frame";
}

// A routine of one object that uses another holds it as a Ref; a member routine
// of a destroyed object is dropped without being resumed.
TEST_F(Routines, SafeWhenTheObjectItUsesIsGone) {
    struct Shooter : Component {
        int volleys = 0;
        Routine Fire() {
            for (;;) {
                co_await Wait(0.5f);
                ++volleys;
            }
        }
    };
    GameObject& enemy = CreateObject("enemy");
    auto& shooter = enemy.AddComponent<Shooter>();
    // The wave (ticker) runs the enemy's routine, as waves do.
    ticker.StartRoutine(shooter.Fire());
    // Volleys fall at 0.5 and 1.0 s, and the extra 0.01 s keeps the second from hanging on
    // rounding.
    rt.RunFor(1.01);
    EXPECT_EQ(shooter.volleys, 2);
    // The ticker that started the routine lives on, so it is the loss of the enemy, whose members
    // the routine uses, that must end it.
    Destroy(enemy);
    rt.RunFor(2);  // ASan would flag a resume into the freed enemy
    EXPECT_EQ(rt.core().routines().running(), 0u);
}

// A condition is tested once a frame, before the per-frame hooks: a routine
// that takes over a check from OnFrame acts in the same frame, at the same point.
TEST(WaitUntil, ResumesBeforeTheFrameHooksOfTheFirstFrameItHolds) {
    Runtime rt;
    struct Watch : Component {
        bool open = false;
        std::vector<std::string> seen;
        void OnFirstFrame() override { StartRoutine(Gate()); }
        void OnFrame() override { seen.push_back(std::to_string(Time::frameCount()) + " frame"); }
        Routine Gate() {
            for (int i = 0; i < 2; ++i) {
                // The second wait begins while the gate is still open, yet it is not tested until
                // the next frame.
                co_await WaitUntil([this] { return open; });
                seen.push_back(std::to_string(Time::frameCount()) + " open");
            }
        }
    };
    auto& w = CreateObject("watch").AddComponent<Watch>();
    w.open = true;
    rt.Step();  // its first frame starts the routine: tested in this same frame
    const uint64_t first = Time::frameCount();
    rt.Step();
    w.open = false;
    rt.Step();
    // Expected entries are counted from the first frame seen, so the test doesn't depend on where
    // the frame counter starts.
    const auto f = [&](uint64_t n, const char* what) { return std::to_string(first + n) + " " + what; };
    // The first two frames each let one wait through before their frame hook. By the third the
    // loop has ended and only the hook is left.
    EXPECT_EQ(w.seen,
              (std::vector<std::string>{f(0, "open"), f(0, "frame"), f(1, "open"), f(1, "frame"), f(2, "frame")}))
        << "once a frame, not twice in one frame";
}

TEST(TimedCalls, SurviveDeactivationButNotDestruction) {
    Runtime rt;
    struct Caller : Component {
        int calls = 0;
        void Hit() { ++calls; }
    };
    GameObject& a = CreateObject("a");
    auto& ca = a.AddComponent<Caller>();
    ca.Invoke(&Caller::Hit, 0.5f);
    // Unlike a routine, a timed call outlives the deactivation of its object and still comes when
    // due.
    a.SetActive(false);
    rt.RunFor(1);
    EXPECT_EQ(ca.calls, 1);

    GameObject& b = CreateObject("b");
    b.AddComponent<Caller>().Invoke(&Caller::Hit, 0.5f);
    Destroy(b);
    rt.RunFor(1);  // would touch freed memory if it ran
}

TEST(TimedDestruction, HappensAfterItsDelayEvenIfDeactivated) {
    Runtime rt;
    GameObject& go = CreateObject("fx");
    Ref<GameObject> ref(go);
    Destroy(go, 1.0f);
    rt.RunFor(0.5);
    go.SetActive(false);
    EXPECT_TRUE(ref);
    // Together with the first half second this makes 1.01 s, just past the delay, so being
    // inactive did not hold the destruction up.
    rt.RunFor(0.51);
    EXPECT_FALSE(ref);
}

}  // namespace
