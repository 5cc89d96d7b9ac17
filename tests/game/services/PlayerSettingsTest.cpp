// The player's settings as stored: defaults, stepping through the choices,
// values another program stored out of range, and what the screen shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "game/services/PlayerSettings.h"

using engine::Prefs;
using game::PlayerSettings;
using game::Setting;

namespace {

// Runs PlayerSettings on an in-memory store that SetUp binds to Prefs and TearDown unbinds, so
// each test starts with a store of its own. The tests write or delete raw keys on the store and
// read the outcome through Get and Describe. One walks a table of settings through their choices,
// the other plants values that are not among the choices and counts the log lines they cause.
class StoredSettings : public ::testing::Test {
protected:
    engine::MemoryPrefStore store;
    void SetUp() override { Prefs::Bind(&store); }
    void TearDown() override { Prefs::Bind(nullptr); }
};

TEST_F(StoredSettings, DefaultsStepsAndWhatTheScreenShows) {
    struct Case {
        Setting setting;
        float fallback;
        const char* shownFirst;
        int steps;
        float after;
        const char* shownAfter;
    };
    const Case cases[] = {
        {Setting::SteeringMode, 1, "steeringrelative", 1, 0, "steeringfinger"},  // no language loaded: the keys
        {Setting::TouchRatio, 1, "1.0\xc3\x97", 10, 2, "2.0\xc3\x97"},
        {Setting::TouchRatio, 1, "1.0\xc3\x97", -1, 2, "2.0\xc3\x97"},  // back from the first wraps to the last
        {Setting::TouchRatio, 1, "1.0\xc3\x97", 11, 1, "1.0\xc3\x97"},  // round the whole list
        {Setting::FingerOffset, 1, "10%", 2, 1.5f, "15%"},
        {Setting::ScreenShake, 1, "on", 1, 0, "off"},
        {Setting::HighContrast, 0, "off", 1, 1, "on"},
        {Setting::BackgroundDim, 0, "0%", 3, 0.3f, "30%"},
        {Setting::TextSize, 1, "textnormal", 2, 1.3f, "textlargest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PlayerSettings::Of(c.setting).key + std::string(" by ") + std::to_string(c.steps));
        // All cases share one store and TouchRatio comes three times: the first case leaves 2
        // behind, so without the delete the next would not start from the default.
        store.DeleteKey(PlayerSettings::Of(c.setting).key);
        EXPECT_FLOAT_EQ(PlayerSettings::Get(c.setting), c.fallback);
        EXPECT_EQ(PlayerSettings::Describe(c.setting), c.shownFirst);
        // The sign of steps gives the direction, its size the number of calls. TouchRatio reaches
        // 2 after 10 steps and is back at 1 after 11, so its list has eleven choices.
        for (int i = 0; i < std::abs(c.steps); ++i) PlayerSettings::Step(c.setting, c.steps < 0 ? -1 : +1);
        EXPECT_NEAR(PlayerSettings::Get(c.setting), c.after, 1e-5f);
        EXPECT_EQ(PlayerSettings::Describe(c.setting), c.shownAfter);
    }
}

TEST_F(StoredSettings, AValueOutOfRangeIsLoggedOnceAndReadAsTheDefault) {
    // The capture has to exist before the first read, because the message is expected only once.
    engine::log::Capture log;
    store.SetFloat("TouchRatio", 7);
    EXPECT_FLOAT_EQ(PlayerSettings::Get(Setting::TouchRatio), 1);
    EXPECT_FLOAT_EQ(PlayerSettings::Get(Setting::TouchRatio), 1);
    const auto lines = log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("TouchRatio 7") != std::string::npos; }),
              1)
        << "once, not at every read";
    store.SetFloat("BackgroundDim", 0.31f);  // near a choice: read as that choice
    EXPECT_FLOAT_EQ(PlayerSettings::Get(Setting::BackgroundDim), 0.3f);
    // The stored 7 counts as the default 1, so one step writes 1.1, the second choice, over it.
    PlayerSettings::Step(Setting::TouchRatio, +1);
    EXPECT_NEAR(store.GetFloat("TouchRatio", 0), 1.1f, 1e-5f) << "stepping starts again from the default";
}

}  // namespace
