// Leaving the game in play pauses it through the pause panel; coming back
// counts three seconds over the frozen field before play resumes.
#include <gtest/gtest.h>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/levelrun/ResumeCountdown.h"
#include "support/GameSceneFixture.h"

using namespace engine;
using game::ResumeCountdown;

namespace {

// SetUp plays level 1 up to the point where the player has control, so each test starts from a
// running game.
class Leaving : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Load(1);
        PlayUntilControl();
    }
    // The step after the focus change lets the scene react, so a test can look at the result at
    // once.
    void Focus(bool focused) {
        Input::SetFocus(focused);
        rt.Step();
    }
    // Both halves are needed: during the count the game is still inactive but the panel is already
    // down, and that must not pass for a pause.
    static bool Paused() { return run().pausePanel->activeSelf() && !run().gameIsActive; }
    static ResumeCountdown& countdown() { return *FindObjectOfType<ResumeCountdown>(); }
    static GameObject& digits() { return countdown().digits->gameObject(); }
    bool Muted() { return dynamic_cast<NullAudioBackend&>(rt.audio()).muted(); }
};

TEST_F(Leaving, PausesAndMutesThenCountsThreeSecondsBackIntoPlay) {
    Focus(false);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(Muted());
    // The time scale may take a while to reach 0 after the focus is lost, so frozenAt is read only
    // once it has.
    ASSERT_TRUE(rt.RunUntil([] { return Time::timeScale() == 0; }, 3));
    const float frozenAt = Time::time();
    rt.RunFor(20);  // long in the background
    EXPECT_EQ(Time::time(), frozenAt);

    Focus(true);
    EXPECT_FALSE(Muted());
    EXPECT_FALSE(run().pausePanel->activeSelf()) << "the panel gives way to the count";
    EXPECT_TRUE(digits().activeSelf());
    EXPECT_EQ(countdown().digits->text, "3");
    // 1.5 s into the count the second digit is up. The next 1.6 s make 3.1 s, just past the end.
    // The count moves on while Time::time() stands still.
    rt.RunFor(1.5);
    EXPECT_EQ(countdown().digits->text, "2");
    EXPECT_EQ(Time::time(), frozenAt) << "nothing moves during the count";
    EXPECT_FALSE(run().gameIsActive);
    rt.RunFor(1.6);
    EXPECT_FALSE(digits().activeSelf());
    EXPECT_TRUE(run().gameIsActive);
    EXPECT_EQ(Time::timeScale(), 1);
    rt.RunFor(0.5);
    EXPECT_GT(Time::time(), frozenAt);
}

TEST_F(Leaving, AgainDuringTheCountReturnsToThePausePanel) {
    Focus(false);
    Focus(true);
    rt.RunFor(1);
    Focus(false);
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(digits().activeSelf());
    // Longer than a whole count, so one left running would have resumed play by now.
    rt.RunFor(5);
    EXPECT_TRUE(Paused()) << "no count runs on in the background";
    Focus(true);
    EXPECT_TRUE(countdown().counting());
    rt.RunFor(3.2);
    EXPECT_TRUE(run().gameIsActive);
}

TEST_F(Leaving, APauseThePlayerOpenedWaitsForTheirContinue) {
    run().OpenPauseMenu();
    rt.RunFor(1);
    Focus(false);
    Focus(true);
    // One second more than a count takes, so a count started by mistake would show as resumed
    // play.
    rt.RunFor(4);
    EXPECT_FALSE(countdown().counting());
    EXPECT_TRUE(Paused());
}

}  // namespace
