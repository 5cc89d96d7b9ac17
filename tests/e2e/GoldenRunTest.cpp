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
    {1, 1, End::Won, 3900, 3, 3, 31, 2125},
    {1, 2, End::Won, 3900, 3, 3, 34, 2276},
    {1, 3, End::Won, 3900, 3, 3, 33, 2233},
    {1, 4, End::Won, 3900, 3, 3, 32, 2231},
    {1, 5, End::Won, 3900, 3, 3, 35, 2388},
    {2, 1, End::Won, 4500, 3, 3, 42, 2788},
    {2, 2, End::Won, 4550, 3, 3, 43, 2835},
    {2, 3, End::Won, 4500, 3, 3, 42, 2780},
    {2, 4, End::Won, 4550, 3, 3, 41, 2734},
    {2, 5, End::Won, 4550, 3, 3, 42, 2812},
    {3, 1, End::Won, 6250, 3, 3, 55, 3573},
    {3, 2, End::Won, 6250, 3, 3, 55, 3586},
    {3, 3, End::Won, 6650, 3, 3, 57, 3674},
    {3, 4, End::Won, 6550, 3, 3, 55, 3554},
    {3, 5, End::Won, 6450, 3, 3, 55, 3612},
};

// Nobody touches the ship.
const Golden kIdle[] = {
    {1, 1, End::Lost, 1800, 0, 0, 30, 2006},
    {1, 2, End::Lost, 1700, 0, 0, 26, 1766},
    {1, 3, End::Lost, 1400, 0, 0, 19, 1318},
    {2, 1, End::Lost, 1550, 0, 0, 28, 1862},
    {2, 2, End::Lost, 2200, 0, 0, 32, 2096},
    {2, 3, End::Lost, 2200, 0, 0, 31, 2058},
    {3, 1, End::Lost, 1400, 0, 0, 24, 1601},
    {3, 2, End::Lost, 1400, 0, 0, 21, 1439},
    {3, 3, End::Lost, 200, 0, 0, 8, 644},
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
