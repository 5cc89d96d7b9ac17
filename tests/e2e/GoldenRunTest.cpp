// Golden runs: the autopilot plays levels 1 to 3 headless on five seeds each, and
// a ship nobody touches sits through each on three, and the outcome of every run
// must match the one recorded: the autopilot wins, the idle ship loses (a level
// that an idle ship wins plays itself). A restructuring that changes nothing a
// player sees keeps them all; a change of the rules or of the levels that does
// change them is re-recorded in the same commit, saying so.
//
// On a mismatch the failure prints the run's line as it now reads, ready to
// replace the recorded one.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "content/scenes/BuildList.h"
#include "content/scenes/DirectStart.h"
#include "engine/core/Core.h"
#include "engine/runtime/Runtime.h"
#include "game/autopilot/Autopilot.h"
#include "game/levelrun/GameController.h"
#include "game/ship/Player.h"

namespace {

using content::RunOutcome;

struct Golden {
    int level;
    uint64_t seed;
    RunOutcome::End end;
    int score, stars, lives, seconds;
    uint64_t frames;

    bool operator==(const Golden&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Golden& g) {
    const char* end = g.end == RunOutcome::End::Won ? "Won" : g.end == RunOutcome::End::Lost ? "Lost" : "Running";
    return out << "{" << g.level << ", " << g.seed << ", End::" << end << ", " << g.score << ", " << g.stars << ", "
               << g.lives << ", " << g.seconds << ", " << g.frames << "},";
}

using End = RunOutcome::End;

// level, seed, end, score, stars, lives, seconds, frames
// clang-format off
const Golden kRecorded[] = {
    {1, 1, End::Won, 1500, 3, 3, 28, 1918},
    {1, 2, End::Won, 1500, 3, 3, 29, 2027},
    {1, 3, End::Won, 1500, 3, 3, 29, 2023},
    {1, 4, End::Won, 1500, 3, 3, 28, 1977},
    {1, 5, End::Won, 1500, 3, 3, 28, 1987},
    {2, 1, End::Won, 3500, 3, 3, 35, 2398},
    {2, 2, End::Won, 3500, 3, 3, 35, 2364},
    {2, 3, End::Won, 3500, 3, 3, 36, 2436},
    {2, 4, End::Won, 3500, 3, 3, 36, 2430},
    {2, 5, End::Won, 3500, 3, 3, 36, 2443},
    {3, 1, End::Won, 5700, 3, 3, 49, 3188},
    {3, 2, End::Won, 5650, 3, 3, 48, 3154},
    {3, 3, End::Won, 6000, 3, 3, 48, 3151},
    {3, 4, End::Won, 6000, 3, 3, 48, 3163},
    {3, 5, End::Won, 5850, 3, 3, 55, 3579},
};

// Nobody touches the ship.
const Golden kIdle[] = {
    {1, 1, End::Lost, 0, 0, 0, 27, 1810},
    {1, 2, End::Lost, 0, 0, 0, 34, 2205},
    {1, 3, End::Lost, 0, 0, 0, 23, 1559},
    {2, 1, End::Lost, 2800, 0, 0, 51, 3276},
    {2, 2, End::Lost, 1600, 0, 0, 34, 2250},
    {2, 3, End::Lost, 1600, 0, 0, 34, 2241},
    {3, 1, End::Lost, 1950, 0, 0, 31, 2026},
    {3, 2, End::Lost, 2050, 0, 0, 35, 2264},
    {3, 3, End::Lost, 2000, 0, 0, 37, 2381},
};
// clang-format on

enum class Pilot { Autopilot, Nobody };

Golden Play(int level, uint64_t seed, Pilot pilot) {
    engine::RuntimeOptions options;
    options.seed = seed;
    engine::Runtime rt(std::move(options));
    rt.SetBuildList(content::BuildList());
    EXPECT_TRUE(content::StartAtLevel(rt, level));
    if (pilot == Pilot::Autopilot) {
        engine::GameObject& autopilot = engine::CreateObject("Autopilot");
        autopilot.MarkSurviveSceneLoad();
        autopilot.AddComponent<game::Autopilot>();
    }
    const RunOutcome outcome = content::PlayUntilDecided(rt, 30 * 60);
    const game::GameController& run = *game::GameController::instance;
    return {level,           seed,
            outcome.end,     outcome.score,
            outcome.stars,   run.playerScript->health,
            outcome.seconds, engine::Time::frameCount()};
}

std::string RunName(const ::testing::TestParamInfo<Golden>& info) {
    return "Level" + std::to_string(info.param.level) + "Seed" + std::to_string(info.param.seed);
}

class GoldenRuns : public ::testing::TestWithParam<Golden> {};

TEST_P(GoldenRuns, PlayAsRecorded) {
    const Golden& recorded = GetParam();
    EXPECT_EQ(Play(recorded.level, recorded.seed, Pilot::Autopilot), recorded);
}

INSTANTIATE_TEST_SUITE_P(LevelsOneToThree, GoldenRuns, ::testing::ValuesIn(kRecorded), RunName);

class IdleRuns : public ::testing::TestWithParam<Golden> {};

TEST_P(IdleRuns, PlayAsRecorded) {
    const Golden& recorded = GetParam();
    EXPECT_EQ(Play(recorded.level, recorded.seed, Pilot::Nobody), recorded);
}

INSTANTIATE_TEST_SUITE_P(LevelsOneToThree, IdleRuns, ::testing::ValuesIn(kIdle), RunName);

}  // namespace
