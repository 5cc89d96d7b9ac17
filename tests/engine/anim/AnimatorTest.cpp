/*
 * Drives animators frame by frame through a real runtime and checks the state they are in, the
 * poses they write and the order of their callbacks. The fixture's tests describe a controller,
 * hand it over with Use and step the runtime. Clip events reach Listener and state callbacks reach
 * Recorder; both write into one Journal, so their relative order can be compared in a single list,
 * which Take empties between phases. The expected frame numbers rest on a default step of 1/60
 * second: an event at 1 second belongs to frame 60.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "support/HookRecorder.h"
#include "support/TintProbe.h"

using namespace engine;
using testing_support::Journal;
using testing_support::TintProbe;
using Cond = AnimatorCondition;

namespace {

// Answers every message; notes it with the frame it came in.
struct Listener : Component {
    explicit Listener(Journal& j) : journal(j) {}
    bool ReceiveMessage(const std::string& name) override {
        // The note is made before the callback runs, since some tests deactivate or destroy this
        // very object from onMessage. Returning true marks the message as answered; otherwise the
        // animator reports the event as unheard.
        journal.push_back(name + "@" + std::to_string(Time::frameCount()));
        if (onMessage) onMessage(name);
        return true;
    }
    Journal& journal;
    std::function<void(const std::string&)> onMessage;
};

// Notes entering and leaving under its label. Updates are noted only on request, as they come
// every frame and would swamp the journal.
struct Recorder : StateMachineBehaviour {
    Recorder(Journal& j, std::string l) : journal(j), label(std::move(l)) {}
    void OnStateEnter(Animator&) override { journal.push_back(label + ":enter"); }
    void OnStateUpdate(Animator&) override {
        if (noteUpdates) journal.push_back(label + ":update");
    }
    void OnStateExit(Animator&) override { journal.push_back(label + ":exit"); }
    Journal& journal;
    std::string label;
    bool noteUpdates = false;
};

std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop = false) {
    return std::make_shared<AnimationClip>(name, length, loop);
}

class Animators : public ::testing::Test {
protected:
    Journal journal;  // outlives the runtime: its teardown still reports exits
    // Members are built in the order of declaration. CreateObject takes no runtime argument, so rt
    // has to stand before the panel and its components.
    Runtime rt;
    std::shared_ptr<AnimatorController> ctrl = std::make_shared<AnimatorController>();
    // These three references dangle once a test destroys the panel, so nothing may go through them
    // after that.
    GameObject& go = CreateObject("Panel");
    Animator& anim = go.AddComponent<Animator>();
    Listener& listener = go.AddComponent<Listener>(journal);

    void Use() { anim.controller = ctrl; }
    // Returns a recipe rather than a Recorder, since each animator that uses the controller makes
    // its own behaviours. The recipe captures the fixture and writes to its journal, so it must
    // not be called after the journal is gone.
    BehaviourFactory RecorderFactory(const std::string& label, bool noteUpdates = false) {
        return [this, label, noteUpdates] {
            auto r = std::make_unique<Recorder>(journal, label);
            r->noteUpdates = noteUpdates;
            return r;
        };
    }
    // Hands over the notes so far and leaves the journal empty, so that the next check sees only
    // what came later.
    Journal Take() { return std::exchange(journal, {}); }
};

// ---- parameters and transitions ----------------------------------------------

TEST_F(Animators, ATriggerFiresItsTransitionAndIsUsedUp) {
    ctrl->AddTrigger("Start");
    ctrl->AddState("Idle");
    ctrl->AddState("Shown");
    ctrl->AddTransition("Idle", "Shown").When(Cond::Trigger("Start"));
    // Both directions test the same trigger: were it not used up by the first transition, the
    // animator would swing between the two states.
    ctrl->AddTransition("Shown", "Idle").When(Cond::Trigger("Start"));
    Use();
    rt.Step();
    EXPECT_EQ(anim.currentState(), "Idle");
    anim.SetTrigger("Start");
    rt.Step();
    EXPECT_EQ(anim.currentState(), "Shown");
    for (int frame = 0; frame < 3; ++frame) {
        rt.Step();
        EXPECT_EQ(anim.currentState(), "Shown") << "the trigger was used up, so Shown does not bounce back";
    }
}

TEST_F(Animators, ANewStateShowsItsFirstPoseInTheFrameItBegins) {
    auto pop = Clip("pop", 1);
    pop->AddCurve("", AnimatedProperty::LocalScale, {{0, 5}, {1, 1}});
    ctrl->AddTrigger("Pop");
    ctrl->AddState("Idle");
    ctrl->AddState("Pop", pop);
    ctrl->AddTransition("Idle", "Pop").When(Cond::Trigger("Pop"));
    Use();
    anim.SetTrigger("Pop");
    // A single step enters Idle and takes the transition. The scale must then be exactly 5, the
    // pose at time 0; had the clip already advanced by a frame, it would be about 4.93.
    rt.Step();
    EXPECT_EQ(anim.currentState(), "Pop");
    EXPECT_FLOAT_EQ(go.transform().localScale().x, 5);
}

TEST_F(Animators, ATriggerWaitsForATransitionThatTestsIt) {
    ctrl->AddTrigger("Open");
    ctrl->AddState("Intro", Clip("intro", 0.5f));
    ctrl->AddState("Idle");
    ctrl->AddState("Open");
    ctrl->AddTransition("Intro", "Idle").ExitTime(1);
    ctrl->AddTransition("Idle", "Open").When(Cond::Trigger("Open"));
    Use();
    anim.SetTrigger("Open");
    // The trigger is set while Intro runs, where no transition tests it, so it must be kept. Intro
    // ends at 0.5 seconds and leads to Idle, and the waiting trigger is taken one frame later: one
    // update does not follow both transitions.
    rt.RunFor(0.25);
    EXPECT_EQ(anim.currentState(), "Intro");
    rt.RunFor(0.25);
    EXPECT_EQ(anim.currentState(), "Idle");
    rt.Step();
    EXPECT_EQ(anim.currentState(), "Open");
}

TEST_F(Animators, AResetTriggerIsNoLongerWaiting) {
    ctrl->AddTrigger("Open");
    ctrl->AddState("Idle");
    ctrl->AddState("Open");
    ctrl->AddTransition("Idle", "Open").When(Cond::Trigger("Open"));
    Use();
    anim.SetTrigger("Open");
    anim.ResetTrigger("Open");
    rt.RunFor(0.5);
    EXPECT_EQ(anim.currentState(), "Idle");
}

TEST_F(Animators, ExitTimeLeavesOnTheFrameTheClipEndsAfterItsLastEvents) {
    auto intro = Clip("intro", 1);
    intro->AddEvent(1, "FinAnimacionInicio");
    ctrl->AddState("Intro", intro);
    ctrl->AddState("Idle");
    ctrl->AddTransition("Intro", "Idle").ExitTime(1);
    Use();
    // After 59 steps the clip stands at 59/60, short of its end. The 60th step reaches 1, and the
    // event there must be sent before the state is left.
    rt.RunFor(59.0 / 60);
    EXPECT_EQ(anim.currentState(), "Intro");
    EXPECT_LT(anim.normalizedTime(), 1);
    EXPECT_TRUE(journal.empty());
    rt.Step();
    EXPECT_EQ(anim.currentState(), "Idle");
    EXPECT_EQ(Take(), Journal{"FinAnimacionInicio@60"});
}

TEST_F(Animators, ExitTimeOnALoopCountsPasses) {
    ctrl->AddState("Spin", Clip("spin", 0.5f, true));
    ctrl->AddState("Stop");
    ctrl->AddTransition("Spin", "Stop").ExitTime(2.5f);
    Use();
    // 1.2 seconds of a 0.5 second loop are 2.4 passes. Three more frames make 1.25 seconds, which
    // is the 2.5 passes the transition waits for.
    rt.RunFor(1.2);
    EXPECT_EQ(anim.currentState(), "Spin");
    EXPECT_NEAR(anim.normalizedTime(), 2.4, 1e-4);
    rt.RunFor(0.05);
    EXPECT_EQ(anim.currentState(), "Stop");
}

// One row of the comparison table: a condition, the value the parameter is given, and whether the
// transition should be taken.
struct IntCase {
    Cond condition;
    int value;
    bool fires;
};

void PrintTo(const IntCase& c, std::ostream* os) {
    *os << "value " << c.value << ", threshold " << c.condition.threshold;
}

class IntegerConditions : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntegerConditions, CompareWithTheThreshold) {
    // This suite is parameterised and does not use the Animators fixture, so it builds its own
    // runtime before creating an object.
    Runtime rt;
    auto ctrl = std::make_shared<AnimatorController>();
    ctrl->AddInteger("Start");
    ctrl->AddState("Hidden");
    ctrl->AddState("Stars");
    ctrl->AddTransition("Hidden", "Stars").When(GetParam().condition);
    Animator& anim = CreateObject("win").AddComponent<Animator>();
    anim.controller = ctrl;
    anim.SetInteger("Start", GetParam().value);
    rt.Step();
    EXPECT_EQ(anim.currentState() == "Stars", GetParam().fires);
    EXPECT_EQ(anim.GetInteger("Start"), GetParam().value) << "integers are not used up";
}

// Each comparison has one value that passes and one that fails. Greater and Less are tried at the
// threshold itself, which does not count: 0 is not greater than 0, and 3 is not less than 3.
INSTANTIATE_TEST_SUITE_P(
    Table, IntegerConditions,
    ::testing::Values(IntCase{Cond::Equals("Start", 2), 2, true}, IntCase{Cond::Equals("Start", 2), 3, false},
                      IntCase{Cond::Greater("Start", 0), 1, true}, IntCase{Cond::Greater("Start", 0), 0, false},
                      IntCase{Cond::Less("Start", 3), 2, true}, IntCase{Cond::Less("Start", 3), 3, false}));

TEST_F(Animators, BoolConditionsHoldWhileTheValueDoes) {
    ctrl->AddBool("IsEnraged");
    ctrl->AddState("Calm");
    ctrl->AddState("Enraged");
    ctrl->AddTransition("Calm", "Enraged").When(Cond::IsTrue("IsEnraged"));
    ctrl->AddTransition("Enraged", "Calm").When(Cond::IsFalse("IsEnraged"));
    Use();
    anim.SetBool("IsEnraged", true);
    rt.RunFor(0.1);
    EXPECT_EQ(anim.currentState(), "Enraged");
    EXPECT_TRUE(anim.GetBool("IsEnraged"));
    anim.SetBool("IsEnraged", false);
    rt.Step();
    EXPECT_EQ(anim.currentState(), "Calm");
}

TEST_F(Animators, AnAnyStateTransitionDoesNotRestartTheStateItLeadsTo) {
    auto death = Clip("death", 1);
    death->AddEvent(0, "Explocion");
    ctrl->AddBool("Death");
    ctrl->AddState("Fight", Clip("fight", 1, true));
    ctrl->AddState("Dying", death);
    ctrl->AddAnyStateTransition("Dying").When(Cond::IsTrue("Death"));
    Use();
    rt.Step();
    anim.SetBool("Death", true);  // stays true, as the boss leaves it
    // Frame 2 enters Dying at time 0, and frame 3 is its first update, which sends the event at 0.
    // The flag stays true for the rest of the 30 frames, and a restart would send the event again.
    // By the end 29 frames have passed in the state, a normalized time of about 0.48.
    rt.RunFor(0.5);
    EXPECT_EQ(anim.currentState(), "Dying");
    EXPECT_EQ(Take(), Journal{"Explocion@3"});
    EXPECT_GT(anim.normalizedTime(), 0.4);
}

TEST_F(Animators, PlayStartsAStateFromItsBeginningAtTheNextUpdate) {
    auto blink = Clip("blink", 1, true);
    blink->AddEvent(0, "Blink");
    ctrl->AddState("Idle");
    ctrl->AddState("Blink", blink);
    Use();
    rt.Step();
    anim.Play("Blink");
    EXPECT_EQ(anim.currentState(), "Idle");
    rt.RunFor(0.5);
    // Playing the state that is already running starts it over: about half the clip has passed,
    // yet one frame later the time is 1/60 again and the event at 0 comes a second time, in frame
    // 32. A state begun with Play advances in its first update, whereas one entered by a
    // transition first shows time 0.
    anim.Play("Blink");
    rt.Step();
    EXPECT_EQ(anim.currentState(), "Blink");
    EXPECT_NEAR(anim.normalizedTime(), 1.0 / 60, 1e-6);
    EXPECT_EQ(Take(), (Journal{"Blink@2", "Blink@32"}));
}

TEST_F(Animators, UnknownNamesAreReportedOnceAndIgnored) {
    ctrl->AddTrigger("Open");
    ctrl->AddState("Idle");
    Use();
    log::Capture logs;
    anim.SetTrigger("Opne");
    anim.SetTrigger("Opne");
    anim.SetBool("Open", true);
    anim.Play("Nowhere");
    // This is the third use of the misspelt name, after the two SetTrigger calls, and still only
    // one line may mention it. Reading an unknown parameter gives false or 0.
    EXPECT_FALSE(anim.GetBool("Opne"));
    EXPECT_EQ(anim.GetInteger("Count"), 0);
    int typos = 0;
    for (const std::string& line : logs.lines()) typos += line.find("'Opne'") != std::string::npos;
    EXPECT_EQ(typos, 1);
    EXPECT_TRUE(logs.Contains("parameter 'Open' is a trigger, not a bool"));
    EXPECT_TRUE(logs.Contains("no state 'Nowhere'"));
    EXPECT_TRUE(logs.Contains("'Panel'"));
    rt.Step();
    EXPECT_EQ(anim.currentState(), "Idle");
}

TEST_F(Animators, AuthoringMistakesInTheControllerAreReported) {
    log::Capture logs;
    // The second declaration is refused and the name keeps its first type, which is why the IsTrue
    // condition below then meets a trigger. With "Missing" refused as default, the animator starts
    // in A.
    ctrl->AddTrigger("Go").AddBool("Go");
    ctrl->AddState("A");
    ctrl->AddState("B");
    ctrl->AddTransition("A", "Nowhere").When(Cond::Trigger("Go"));
    ctrl->AddTransition("A", "B").When(Cond::IsTrue("Go"));  // a trigger tested as a bool
    ctrl->SetDefaultState("Missing");
    EXPECT_TRUE(logs.Contains("parameter 'Go' is already a trigger"));
    EXPECT_TRUE(logs.Contains("unknown state 'Nowhere'"));
    EXPECT_TRUE(logs.Contains("trigger parameter 'Go'"));
    EXPECT_TRUE(logs.Contains("no state 'Missing'"));
    Use();
    anim.SetTrigger("Go");
    rt.RunFor(0.2);
    EXPECT_EQ(anim.currentState(), "A") << "the faulty transition never fires";
}

// ---- clips on objects -----------------------------------------------------------

TEST_F(Animators, AClipPosesTheObjectAndItsDescendants) {
    GameObject& star = go.AddChild("Stars").AddChild("Star1");
    TintProbe& tint = star.AddComponent<TintProbe>();
    GameObject& glow = go.AddChild("Glow");
    // The curve has to switch on an object that starts inactive, so targets must be found among
    // inactive children too.
    glow.SetActive(false);
    auto show = Clip("show", 1);
    show->AddCurve("", AnimatedProperty::LocalPositionX, {{0, 0}, {1, 2}})
        .AddCurve("", AnimatedProperty::LocalRotation, {{0, 0}, {1, 90}})
        .AddCurve("Stars/Star1", AnimatedProperty::LocalScale, {{0, 0.01f}, {1, 1}})
        .AddCurve("Stars/Star1", AnimatedProperty::LocalScaleY, {{0, 2}, {1, 2}})
        .AddColorCurve("Stars/Star1", {{0, Color(1, 0, 0, 0)}, {1, Color(1, 1, 1, 1)}})
        .AddCurve("Glow", AnimatedProperty::Active, {{0, 0}, {0.6f, 1}});
    ctrl->AddState("Show", show);
    Use();
    // Halfway through the clip x is 1, the rotation 45 degrees and the star's scale 0.01 + 0.99 /
    // 2 = 0.505. The LocalScaleY track comes after LocalScale and overrides only y, holding it at
    // 2.
    rt.RunFor(0.5);
    EXPECT_NEAR(go.transform().localPosition().x, 1, 1e-4);
    EXPECT_NEAR(go.transform().localRotation(), 45, 1e-3);
    const Vector3 s = star.transform().localScale();
    EXPECT_NEAR(s.x, 0.505f, 1e-4);
    EXPECT_NEAR(s.y, 2, 1e-6) << "a later track of the same object wins";
    EXPECT_NEAR(tint.color().g, 0.5f, 1e-4);
    EXPECT_NEAR(tint.color().a, 0.5f, 1e-4);
    EXPECT_FALSE(glow.activeSelf()) << "an on/off flag holds until its next key";
    // Six more frames bring the clip to 0.6 seconds, exactly the key that switches Glow on.
    rt.RunFor(0.1);
    EXPECT_TRUE(glow.activeSelf());
    rt.RunFor(1);
    EXPECT_NEAR(go.transform().localPosition().x, 2, 1e-6) << "a clip that stops holds its last pose";
}

TEST_F(Animators, TracksWithoutATargetAreReportedOnce) {
    auto clip = Clip("show", 1, true);
    clip->AddCurve("Missing/Child", AnimatedProperty::LocalPositionY, {{0, 1}})
        .AddCurve("", AnimatedProperty::Alpha, {{0, 1}});  // the panel has nothing to colour
    ctrl->AddState("A", clip);
    ctrl->AddState("B", clip);
    // Two states share the clip and hand over to each other every tenth of a pass, so the same
    // missing targets come up again and again during the second that follows.
    ctrl->AddTransition("A", "B").ExitTime(0.1f);
    ctrl->AddTransition("B", "A").ExitTime(0.1f);
    Use();
    log::Capture logs;
    rt.RunFor(1);
    int missing = 0, uncoloured = 0;
    for (const std::string& line : logs.lines()) {
        missing += line.find("'Missing/Child', which is not there") != std::string::npos;
        uncoloured += line.find("nothing to colour") != std::string::npos;
    }
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(uncoloured, 1);
}

TEST_F(Animators, EventsFireAtTheirClipTimeOncePerPass) {
    auto loop = Clip("loop", 0.5f, true);
    loop->AddEvent(0.25f, "CallShowStar");
    ctrl->AddState("Loop", loop);
    Use();
    // 1.1 seconds are 66 frames. The event falls at 0.25 and 0.75 seconds, frames 15 and 45; the
    // next would be due at 1.25 seconds, frame 75.
    rt.RunFor(1.1);
    EXPECT_EQ(Take(), (Journal{"CallShowStar@15", "CallShowStar@45"}));
}

TEST_F(Animators, ALongFrameFiresEveryEventItJumpsOver) {
    auto fast = Clip("fast", 0.04f, true);
    fast->AddEvent(0.01f, "A").AddEvent(0.03f, "B");
    ctrl->AddState("Fast", fast);
    Use();
    rt.Step(0.1);  // two and a half passes in one frame
    // The frame covers clip time 0 to 0.1: A is due at 0.01, 0.05 and 0.09 and B at 0.03 and 0.07,
    // while B's third turn at 0.11 lies beyond. All of them carry the same frame number.
    EXPECT_EQ(Take(), (Journal{"A@1", "B@1", "A@1", "B@1", "A@1"}));
}

TEST_F(Animators, AnEventNobodyAnswersIsReportedOnce) {
    // A disabled listener gets no messages, so the event goes unanswered on each of about ten
    // passes but may be reported only once.
    go.GetComponent<Listener>()->SetEnabled(false);
    auto loop = Clip("loop", 0.1f, true);
    loop->AddEvent(0.05f, "SoundOnAnimIn");
    ctrl->AddState("Loop", loop);
    Use();
    log::Capture logs;
    rt.RunFor(1);
    int reports = 0;
    for (const std::string& line : logs.lines()) reports += line.find("'SoundOnAnimIn'") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

// ---- state behaviours -------------------------------------------------------------

TEST_F(Animators, BehavioursHearEnterUpdateAndExitInOrder) {
    auto a = Clip("a", 1, true);
    a->AddEvent(0, "OnA");
    ctrl->AddTrigger("Next");
    ctrl->AddState("A", a).AddBehaviour(RecorderFactory("A", true));
    ctrl->AddState("B").AddBehaviour(RecorderFactory("B"));
    ctrl->AddTransition("A", "B").When(Cond::Trigger("Next"));
    Use();
    rt.Step();
    // Within a frame the state is entered, then the clip's events are sent, then the behaviours
    // are updated. Transitions come last, so in the next frame A is still updated before it is
    // left. B's recorder does not note updates, so its silence proves nothing about them.
    EXPECT_EQ(Take(), (Journal{"A:enter", "OnA@1", "A:update"}));
    anim.SetTrigger("Next");
    rt.Step();
    EXPECT_EQ(Take(), (Journal{"A:update", "A:exit", "B:enter"}));
}

TEST_F(Animators, EachAnimatorHasItsOwnBehaviours) {
    int made = 0;
    ctrl->AddState("Move").AddBehaviour(
        [&] { return std::make_unique<Recorder>(journal, "Move" + std::to_string(made++)); });
    Use();
    Animator& other = CreateObject("Boss2").AddComponent<Animator>();
    other.controller = ctrl;
    rt.Step();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(Take(), (Journal{"Move0:enter", "Move1:enter"}));
}

TEST_F(Animators, ABehaviourCanFireTriggersOfItsOwnAnimator) {
    struct Chaser : StateMachineBehaviour {
        // The trigger is set on every update, and the reset on exit keeps one from waiting when
        // Move is left.
        void OnStateUpdate(Animator& a) override { a.SetTrigger("Attack1"); }
        void OnStateExit(Animator& a) override { a.ResetTrigger("Attack1"); }
    };
    ctrl->AddTrigger("Attack1");
    ctrl->AddState("Move").AddBehaviour<Chaser>();
    ctrl->AddState("Attack", Clip("attack", 0.1f));
    ctrl->AddTransition("Move", "Attack").When(Cond::Trigger("Attack1"));
    ctrl->AddTransition("Attack", "Move").ExitTime(1);
    Use();
    rt.Step();
    EXPECT_EQ(anim.currentState(), "Attack") << "set in the update, taken in the same update";
    // Six frames finish the 0.1 second attack. The check falls on the frame that enters Move,
    // before its next update can set the trigger again.
    rt.RunFor(0.1);
    EXPECT_EQ(anim.currentState(), "Move");
}

TEST_F(Animators, DeactivationLeavesTheStateAndActivationStartsOver) {
    ctrl->AddBool("Open");
    ctrl->AddState("Closed").AddBehaviour(RecorderFactory("Closed"));
    ctrl->AddState("Opened").AddBehaviour(RecorderFactory("Opened")).AddBehaviour(RecorderFactory("Lamp"));
    ctrl->AddTransition("Closed", "Opened").When(Cond::IsTrue("Open"));
    Use();
    anim.SetBool("Open", true);
    // One step enters Closed, leaves it and enters Opened, since the flag was already set. That is
    // why Closed has both an enter and an exit in the journal below.
    rt.Step();
    EXPECT_EQ(anim.currentState(), "Opened");
    go.SetActive(false);
    rt.RunFor(0.2);
    EXPECT_EQ(Take(),
              (Journal{"Closed:enter", "Closed:exit", "Opened:enter", "Lamp:enter", "Opened:exit", "Lamp:exit"}))
        << "every behaviour hears of the exit, though the object is inactive by then";
    go.SetActive(true);
    // This is read before any step: the reset happens on activation itself, while the default
    // state's behaviours wait for the next update.
    EXPECT_EQ(anim.currentState(), "Closed");
    EXPECT_FALSE(anim.GetBool("Open")) << "parameters are back at their defaults";
    EXPECT_TRUE(journal.empty()) << "the default state is entered at the next update";
    rt.Step();
    EXPECT_EQ(Take(), Journal{"Closed:enter"});
}

TEST_F(Animators, DestroyingTheObjectLeavesTheState) {
    ctrl->AddState("Enraged").AddBehaviour(RecorderFactory("Enraged"));
    Use();
    rt.Step();
    // Destroy does not act at once; the exit is expected by the end of the following step, and
    // exactly once.
    Destroy(go);
    rt.Step();
    EXPECT_EQ(Take(), (Journal{"Enraged:enter", "Enraged:exit"}));
}

// ---- callbacks that change the animator under its update -----------------------------

TEST_F(Animators, AnEventThatDeactivatesTheObjectStopsTheUpdateThere) {
    auto clip = Clip("close", 1);
    // Both events are due at the same moment, so they belong to the same update. Once the first
    // has deactivated the object, the second must not be sent.
    clip->AddEvent(0.1f, "Close").AddEvent(0.1f, "After");
    ctrl->AddState("Closing", clip).AddBehaviour(RecorderFactory("Closing", true));
    Use();
    listener.onMessage = [&](const std::string& name) {
        if (name == "Close") go.SetActive(false);
    };
    rt.RunFor(0.1);
    Journal j = Take();
    // Guards the iterator arithmetic below, which needs at least two entries. The last two must be
    // the event in frame 6 and the exit, with neither "After" nor another update between or behind
    // them.
    ASSERT_GE(j.size(), 3u);
    EXPECT_EQ(Journal(j.end() - 2, j.end()), (Journal{"Close@6", "Closing:exit"}));
    rt.RunFor(0.5);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Animators, AnEventThatDestroysTheObjectAtOnceIsSafe) {
    auto clip = Clip("boom", 1);
    clip->AddEvent(0.1f, "Destruction").AddEvent(0.1f, "After");
    // The curve gives the update a pose to write as well, so the test also covers an update with
    // animation work of its own when the object vanishes.
    clip->AddCurve("", AnimatedProperty::LocalPositionX, {{0, 0}, {1, 1}});
    ctrl->AddState("Death", clip).AddBehaviour(RecorderFactory("Death", true));
    Use();
    listener.onMessage = [&](const std::string& name) {
        // The object, its animator and the listener are destroyed while that animator is still
        // delivering an event. From here the fixture's references to them must not be used.
        if (name == "Destruction") DestroyImmediate(go);
    };
    rt.RunFor(0.2);
    Journal j = Take();
    EXPECT_EQ(Journal(j.end() - 2, j.end()), (Journal{"Destruction@6", "Death:exit"}));
    // The runtime's list of animators must have let go of the destroyed one as well.
    EXPECT_EQ(rt.animators().count(), 0u);
}

TEST_F(Animators, ABehaviourThatSwapsTheControllerTakesEffectAfterItsCallback) {
    auto other = std::make_shared<AnimatorController>();
    other->AddState("Elsewhere").AddBehaviour(RecorderFactory("Elsewhere"));
    struct Swapper : StateMachineBehaviour {
        std::shared_ptr<AnimatorController> to;
        // The controller is replaced from inside a callback of a behaviour that the old
        // controller's state owns. Rebuilding at once would destroy this object while its method
        // is running, so the change has to wait until the callback has returned.
        void OnStateEnter(Animator& a) override {
            a.controller = to;
            a.SetTrigger("Unknown");  // reaches the old controller: no rebuild under this callback
            to.reset();               // this behaviour must still exist here
        }
    };
    ctrl->AddState("Here").AddBehaviour([&] {
        auto s = std::make_unique<Swapper>();
        s->to = other;
        return s;
    });
    Use();
    // Setting the unknown trigger causes a report, which the capture collects.
    log::Capture logs;
    rt.Step();
    // The first step enters Here and asks for the swap, the second runs the new controller.
    // Swapper writes no notes, so only Elsewhere appears in the journal.
    rt.Step();
    EXPECT_EQ(anim.currentState(), "Elsewhere");
    EXPECT_EQ(Take(), Journal{"Elsewhere:enter"});
}

// ---- time ----------------------------------------------------------------------------

TEST_F(Animators, NothingMovesAtTimeScaleZero) {
    auto move = Clip("move", 1);
    move->AddCurve("", AnimatedProperty::LocalPositionX, {{0, 0}, {1, 10}}).AddEvent(0.5f, "Half");
    ctrl->AddTrigger("Stop");
    ctrl->AddState("Move", move).AddBehaviour(RecorderFactory("Move", true));
    ctrl->AddState("Stopped");
    ctrl->AddTransition("Move", "Stopped").When(Cond::Trigger("Stop"));
    Use();
    rt.RunFor(0.25);
    Take();
    const float x = go.transform().localPosition().x;
    Time::SetTimeScale(0);
    // The trigger is set while time stands still, where transitions are not taken either. It must
    // be kept, so that the first step after time resumes takes it.
    anim.SetTrigger("Stop");
    rt.RunFor(2);
    EXPECT_FLOAT_EQ(go.transform().localPosition().x, x);
    EXPECT_EQ(anim.currentState(), "Move");
    EXPECT_TRUE(journal.empty()) << "no events, no behaviour updates";
    Time::SetTimeScale(1);
    rt.Step();
    EXPECT_EQ(anim.currentState(), "Stopped");
}

TEST_F(Animators, HalfTimeScaleHalvesTheSpeed) {
    auto move = Clip("move", 1);
    move->AddCurve("", AnimatedProperty::LocalPositionX, {{0, 0}, {1, 10}});
    ctrl->AddState("Move", move, 2);  // a state speed doubles it again
    Use();
    Time::SetTimeScale(0.5f);
    // Half a second at time scale 0.5 and state speed 2 is 0.5 * 0.5 * 2 = 0.5 seconds of clip,
    // which puts x at 5.
    rt.RunFor(0.5);
    EXPECT_NEAR(go.transform().localPosition().x, 5, 1e-4);
}

TEST_F(Animators, AnUnscaledAnimatorMovesUnderAFrozenGame) {
    auto toggle = Clip("toggle", 1);
    toggle->AddCurve("", AnimatedProperty::LocalScale, {{0, 1}, {1, 2}});
    ctrl->AddState("Toggle", toggle);
    Use();
    // This animator follows the unscaled clock, so half a second with the game stopped still takes
    // the scale from 1 to 1.5. The time scale of 0 does not end RunFor early either.
    anim.updateMode = AnimatorUpdateMode::UnscaledTime;
    Time::SetTimeScale(0);
    rt.RunFor(0.5);
    EXPECT_NEAR(go.transform().localScale().x, 1.5f, 1e-4);
}

}  // namespace
