// Every level the game ships comes to an end: the autopilot plays each one to a
// win or a loss within ten minutes of game. A level that cannot end leaves the
// player on a field where nothing happens.
#include <gtest/gtest.h>

#include "content/levels/LevelLibrary.h"
#include "content/scenes/BuildList.h"
#include "content/scenes/DirectStart.h"
#include "engine/core/Core.h"
#include "engine/runtime/Runtime.h"
#include "game/autopilot/Autopilot.h"

using namespace engine;
using content::RunOutcome;

namespace {

TEST(ShippedLevels, EveryOneEnds) {
    const int levels = content::LevelLibrary::Game().count();
    ASSERT_GE(levels, 1);
    for (int number = 1; number <= levels; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        RuntimeOptions options;
        options.seed = 17;
        Runtime rt(std::move(options));
        rt.SetBuildList(content::BuildList());
        ASSERT_TRUE(content::StartAtLevel(rt, number));
        GameObject& pilot = CreateObject("Autopilot");
        pilot.MarkSurviveSceneLoad();
        pilot.AddComponent<game::Autopilot>();
        const RunOutcome outcome = content::PlayUntilDecided(rt, 600);
        EXPECT_NE(outcome.end, RunOutcome::End::Running) << outcome.Describe();
    }
}

}  // namespace
