// The loading overlay: at least its time on screen, the bar resting at 0.9 until
// then, one change at a time.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Slider.h"
#include "game/frontend/LevelChanger.h"

using namespace engine;
using game::LevelChanger;

namespace {

// Scene 0 carries the overlay and its bar, and scenes 1 and 2 hold only a marker object, so the
// active build index tells whether a change went through.
class Overlay : public ::testing::Test {
protected:
    Runtime rt;
    Ref<Slider> bar;

    void SetUp() override {
        rt.SetBuildList({
            {0, "From",
             [this] {
                 GameObject& go = CreateObject("LevelChanger");
                 // The one slider goes to the overlay and to the fixture's bar, which lets a test
                 // read what the overlay writes.
                 go.AddComponent<LevelChanger>().slider = bar = &go.AddComponent<Slider>();
             }},
            {1, "To", [] { CreateObject("there"); }},
            {2, "Elsewhere", [] { CreateObject("elsewhere"); }},
        });
        rt.LoadScene(0);
    }
    // The instance is static and outlasts a test's Runtime. Left set, it would reach the next
    // test, even one that needs no overlay at all.
    void TearDown() override { LevelChanger::instance.reset(); }
};

TEST_F(Overlay, StaysItsTimeWithTheBarAtNineTenthsThenChanges) {
    LevelChanger::GoTo(1);
    rt.RunFor(0.5);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0) << "a quick load still waits out the overlay's second";
    EXPECT_FLOAT_EQ(bar->value, 0.9f);
    // 0.5 and 0.6 seconds add up to 1.1, just past the overlay's second.
    rt.RunFor(0.6);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_NE(Find("there"), nullptr);
}

TEST_F(Overlay, HoldsWhileTimeIsFrozen) {
    LevelChanger::GoTo(1);
    Time::SetTimeScale(0);
    rt.RunFor(3);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    Time::SetTimeScale(1);
    // The frozen 3 seconds counted for nothing, so nearly the full second is still to be waited.
    rt.RunFor(1.1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST_F(Overlay, ASecondChangeWhileOneRunsIsIgnored) {
    log::Capture logs;
    LevelChanger::GoTo(1);
    // Lets the first change get under way before the second is asked for.
    rt.Step();
    LevelChanger::GoTo(2);
    rt.RunFor(1.5);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_TRUE(logs.Contains("already changing scene"));
}

TEST_F(Overlay, AMoveToAMissingSceneIsRefusedAndTheScreenStaysUsable) {
    log::Capture logs;
    LevelChanger::GoTo(4);
    rt.RunFor(2);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    EXPECT_TRUE(logs.Contains("no scene 4 ('Tienda') in the build list"));
    LevelChanger::GoTo(1);  // no load was started, so nothing blocks the next move
    rt.RunFor(1.1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST(OverlayAbsent, ScenesWithoutOneChangeAtTheEndOfTheFrame) {
    Runtime rt;
    // No scene here creates an overlay, so GoTo has no wait to serve and one step is enough.
    rt.SetBuildList({{0, "A", [] {}}, {3, "B", [] {}}});
    rt.LoadScene(0);
    LevelChanger::GoTo(3);
    rt.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 3);
}

}  // namespace
