// The same game at every refresh rate: the headless runtime steps the game scene
// at 30, 60, 120 and 144 frames a second, a finger steers the ship the same way,
// and what the player sees (where the ship and the enemies are, how often the
// guns fire, the clocks of the run) agrees with the 60 Hz game within a frame's
// worth of slack; the autopilot wins the same first level the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/levels/LevelLibrary.h"
#include "content/scenes/BuildList.h"
#include "content/scenes/DirectStart.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/backend/Screen.h"
#include "engine/runtime/Runtime.h"
#include "game/autopilot/Autopilot.h"
#include "game/levelrun/GameController.h"
#include "game/ship/Player.h"

namespace {

using engine::Time;
using engine::Vector3;

const int kRates[] = {30, 60, 120, 144};

std::unique_ptr<engine::Runtime> RuntimeAt(int hertz) {
    engine::RuntimeOptions options;
    options.seed = 7;
    options.frameTime = 1.0 / hertz;
    auto rt = std::make_unique<engine::Runtime>(std::move(options));
    rt->SetBuildList(content::BuildList());
    return rt;
}

// Whole frames of `seconds` at the runtime's rate (every rate here divides a sixth of a second).
void Play(engine::Runtime& rt, double seconds) {
    const long frames = std::lround(seconds / rt.frameTime());
    for (long i = 0; i < frames; ++i) rt.Step();
}

struct Reading {
    double controlAt = 0;  // game time at which the start overlay hands over
    Vector3 ship;          // a sixth of a second after the finger went down
    Vector3 enemy;         // the first scout, along its path
    int shots = 0;         // laser volleys in six seconds
    int clock = 0;         // the level's clock, in seconds
};

// The calm test level: scouts that circle and never fire.
Reading Steered(int hertz) {
    content::LevelLibrary::UseGameLevelsFrom(std::string(NV_TEST_DATA_DIR) + "/calm");
    auto rt = RuntimeAt(hertz);
    Reading r;
    EXPECT_TRUE(content::StartAtLevel(*rt, 1));
    EXPECT_TRUE(rt->RunUntil([] { return game::GameController::instance->gameIsActive; }, 10));
    r.controlAt = Time::time();
    auto& audio = dynamic_cast<engine::NullAudioBackend&>(rt->audio());
    audio.ClearRecords();
    engine::Input::Press(0, {engine::Screen::width() * 0.9f, engine::Screen::height() * 0.6f});
    Play(*rt, 1.0 / 6);
    r.ship = game::GameController::instance->playerScript->transform().position();
    Play(*rt, 6 - 1.0 / 6);
    if (engine::GameObject* scout = engine::FindWithTag("Enemy")) r.enemy = scout->transform().position();
    r.shots = static_cast<int>(std::count_if(audio.records().begin(), audio.records().end(),
                                             [](const auto& rec) { return rec.clip == "shortLazer"; }));
    r.clock = game::GameController::instance->timeCount();
    engine::Input::Release(0);
    content::LevelLibrary::UseGameLevelsFrom(content::ContentDirectory() + "/levels");
    return r;
}

TEST(FrameRate, SpeedsFireRatesAndClocksMatchAtEveryRate) {
    const Reading at60 = Steered(60);
    for (int hertz : kRates) {
        SCOPED_TRACE(testing::Message() << hertz << " Hz");
        const Reading r = Steered(hertz);
        const double frame = 1.0 / std::min(hertz, 60);
        EXPECT_NEAR(r.controlAt, at60.controlAt, frame);
        EXPECT_NEAR(r.ship.x, at60.ship.x, 0.05f);
        EXPECT_NEAR(r.ship.y, at60.ship.y, 0.05f);
        EXPECT_NEAR(r.enemy.x, at60.enemy.x, 0.05f);
        EXPECT_NEAR(r.enemy.y, at60.enemy.y, 0.05f);
        EXPECT_NEAR(r.shots, at60.shots, 1);
        EXPECT_EQ(r.clock, at60.clock);
    }
}

// The shipped first level, played to its end by the autopilot.
TEST(FrameRate, TheAutopilotWinsTheFirstLevelAlikeAtEveryRate) {
    for (int hertz : kRates) {
        SCOPED_TRACE(testing::Message() << hertz << " Hz");
        auto rt = RuntimeAt(hertz);
        ASSERT_TRUE(content::StartAtLevel(*rt, 1));
        engine::GameObject& pilot = engine::CreateObject("Autopilot");
        pilot.MarkSurviveSceneLoad();
        pilot.AddComponent<game::Autopilot>();
        const content::RunOutcome outcome = content::PlayUntilDecided(*rt, 30 * 60);
        EXPECT_EQ(outcome.end, content::RunOutcome::End::Won);
        EXPECT_EQ(outcome.score, 1500) << "every enemy shot down";
        EXPECT_EQ(outcome.stars, 3);
        EXPECT_NEAR(outcome.seconds, 29, 4);
    }
}

}  // namespace
