// Recorded runs played back: a run played by a scripted finger (sweeps, lifts,
// the window left and come back to) is recorded as the game records every run,
// and played back headless and in a window to the same end, score, stars and
// frame count. The golden replays of tests/data/replays must still end as they
// were recorded: a change that alters them re-records them in the same commit
// (NV_RECORD_GOLDEN_REPLAYS=1 with this suite writes them again).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "content/scenes/BuildList.h"
#include "content/scenes/DirectStart.h"
#include "content/scenes/RunReplay.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/backend/Screen.h"
#include "engine/render/backend/SdlRenderBackend.h"
#include "engine/runtime/Runtime.h"
#include "game/autopilot/Autopilot.h"
#include "support/XvfbDisplay.h"

namespace {

namespace fs = std::filesystem;
using content::RunOutcome;

constexpr const char* kBuild = "test";

// Where the finger is at `frame`.
engine::Vector2 FingerAt(int frame) {
    const double t = frame / 60.0;
    return {engine::Screen::width() * (0.5f + 0.35f * static_cast<float>(std::sin(t * 1.3))),
            engine::Screen::height() * (0.18f + 0.06f * static_cast<float>(std::sin(t * 0.7)))};
}

// A player's finger: it sweeps the lower screen, lifts now and then, and once
// the window is left for a while and come back to. `downBefore`: it was
// already down, where it starts, when the level's scene was built.
void Finger(int frame, bool downBefore = false) {
    const double t = frame / 60.0;
    const bool down = std::fmod(t, 5.0) < 4.6;
    const auto [x, y] = FingerAt(frame);
    static bool wasDown = false;
    if (frame == 0) wasDown = downBefore;
    if (down && !wasDown) engine::Input::Press(0, {x, y});
    if (down && wasDown) engine::Input::MoveTo(0, {x, y});
    if (!down && wasDown) engine::Input::Release(0);
    wasDown = down;
    if (frame == 600) engine::Input::SetFocus(false);
    if (frame == 700) engine::Input::SetFocus(true);
}

struct Recorded {
    fs::path file;
    RunOutcome outcome;
    uint64_t lastFrame = 0;
};

enum class Player { Finger, FingerDownBefore, Autopilot };

// Plays `level` as the game does, recording it into `folder`.
Recorded Record(const fs::path& folder, int level, uint64_t seed, Player player) {
    engine::RuntimeOptions options;
    options.seed = seed;
    engine::Runtime rt(std::move(options));
    rt.SetBuildList(content::BuildList());
    const bool autopilot = player == Player::Autopilot;
    if (player == Player::FingerDownBefore) engine::Input::Press(0, FingerAt(0));
    EXPECT_TRUE(content::StartAtLevel(rt, level));
    if (autopilot) {
        engine::GameObject& pilot = engine::CreateObject("Autopilot");
        pilot.MarkSurviveSceneLoad();
        pilot.AddComponent<game::Autopilot>();
    }
    content::RunRecorder recorder(folder, kBuild);
    recorder.Watch(rt);
    Recorded out;
    for (int frame = 0; frame < 60 * 150 && content::CurrentOutcome().end == RunOutcome::End::Running; ++frame) {
        if (!autopilot) Finger(frame, player == Player::FingerDownBefore);
        rt.Step();
        recorder.Watch(rt);
    }
    recorder.Finish(rt);
    out.outcome = content::CurrentOutcome();
    out.lastFrame = engine::Time::frameCount();
    for (const auto& entry : fs::directory_iterator(folder)) out.file = entry.path();
    return out;
}

struct Played {
    RunOutcome outcome;
    uint64_t lastFrame = 0;
};

Played PlayBack(const engine::ReplayLog& log, std::unique_ptr<engine::RenderBackend> window = nullptr) {
    engine::RuntimeOptions options;
    options.renderer = std::move(window);
    engine::Runtime rt(std::move(options));
    rt.SetBuildList(content::BuildList());
    const auto outcome = content::PlayBack(rt, log);
    EXPECT_TRUE(outcome);
    return {outcome.value_or(RunOutcome{}), engine::Time::frameCount()};
}

class Replays : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("nv-replays-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                    std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(Replays, ARecordedRunPlaysBackToTheSameEndHeadlessAndInAWindow) {
    const Recorded recorded = Record(dir, 1, 11, Player::Finger);
    ASSERT_NE(recorded.outcome.end, RunOutcome::End::Running) << "the finger's run is decided";
    std::string error;
    const auto log = content::ReadReplay(recorded.file, kBuild, error);
    ASSERT_TRUE(log) << error;
    EXPECT_EQ(log->result, recorded.outcome.Describe());

    const Played headless = PlayBack(*log);
    EXPECT_EQ(headless.outcome.Describe(), recorded.outcome.Describe());
    EXPECT_EQ(headless.lastFrame, recorded.lastFrame);

    std::string why;
    if (!testing_support::XvfbDisplay::ForThisRun(why)) GTEST_SKIP() << "no X server for the window: " << why;
    engine::WindowOptions wo;
    wo.vsync = false;
    wo.hidden = true;
    auto window = engine::SdlRenderBackend::Create(wo);
    ASSERT_TRUE(window);
    const Played windowed = PlayBack(*log, std::move(window));
    EXPECT_EQ(windowed.outcome.Describe(), recorded.outcome.Describe());
    EXPECT_EQ(windowed.lastFrame, recorded.lastFrame);
}

// A finger already down as the level's scene is built steers the ship from the
// first frame; the recording starts with it down, and so does its playback.
TEST_F(Replays, AFingerDownBeforeTheLevelLoadedPlaysBackToTheSameEnd) {
    const Recorded recorded = Record(dir, 1, 12, Player::FingerDownBefore);
    ASSERT_NE(recorded.outcome.end, RunOutcome::End::Running);
    std::string error;
    const auto log = content::ReadReplay(recorded.file, kBuild, error);
    ASSERT_TRUE(log) << error;
    ASSERT_EQ(log->held.size(), 1u);
    EXPECT_EQ(log->held[0].position, FingerAt(0));
    const Played played = PlayBack(*log);
    EXPECT_EQ(played.outcome.Describe(), recorded.outcome.Describe());
    EXPECT_EQ(played.lastFrame, recorded.lastFrame);
}

TEST_F(Replays, OnlyTheLastRunsAreKeptAndAKilledWriteLeavesNoReplay) {
    fs::create_directories(dir);
    for (int i = 0; i < content::RunRecorder::kKept + 2; ++i) {
        const fs::path old = dir / ("run-old-" + std::to_string(100 + i) + ".nvreplay");
        std::ofstream(old) << "old";
        fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(100 - i));
    }
    std::ofstream(dir / "run-killed.nvreplay.part") << "half";
    Record(dir, 1, 3, Player::Autopilot);
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir)) kept += entry.path().extension() == ".nvreplay";
    EXPECT_EQ(kept, content::RunRecorder::kKept);
    EXPECT_FALSE(fs::exists(dir / "run-old-100.nvreplay")) << "the oldest go first";
    EXPECT_TRUE(fs::exists(dir / "run-old-121.nvreplay"));
}

// Two runs of one seed ending in the same second get one name; the second must not
// overwrite the first.
TEST_F(Replays, ARunNamedAsOneKeptTakesTheNextFreeName) {
    fs::create_directories(dir);
    EXPECT_EQ(content::UnusedReplayPath(dir, "run-a"), dir / "run-a.nvreplay");
    std::ofstream(dir / "run-a.nvreplay") << "kept";
    std::ofstream(dir / "run-a-2.nvreplay") << "kept";
    EXPECT_EQ(content::UnusedReplayPath(dir, "run-a"), dir / "run-a-3.nvreplay");
}

// The golden replays: level, seed, and who played.
struct Golden {
    int level;
    uint64_t seed;
    bool autopilot;
};
const Golden kGoldens[] = {{1, 21, false}, {2, 22, false}, {3, 23, true}};

fs::path GoldenFile(const Golden& g) {
    return fs::path(NV_TEST_DATA_DIR) / "replays" /
           ("level-" + std::to_string(g.level) + (g.autopilot ? "-autopilot" : "-finger") + ".nvreplay");
}

TEST_F(Replays, TheGoldenReplaysEndAsRecorded) {
    if (std::getenv("NV_RECORD_GOLDEN_REPLAYS")) {
        for (const Golden& g : kGoldens) {
            const fs::path folder = dir / std::to_string(g.level);
            fs::create_directories(folder);
            const Recorded r = Record(folder, g.level, g.seed, g.autopilot ? Player::Autopilot : Player::Finger);
            fs::create_directories(GoldenFile(g).parent_path());
            fs::copy_file(r.file, GoldenFile(g), fs::copy_options::overwrite_existing);
        }
    }
    for (const Golden& g : kGoldens) {
        SCOPED_TRACE(GoldenFile(g).string());
        std::string error;
        const auto log = content::ReadReplay(GoldenFile(g), kBuild, error);
        ASSERT_TRUE(log) << error;
        EXPECT_EQ(PlayBack(*log).outcome.Describe(), log->result);
    }
}

}  // namespace
