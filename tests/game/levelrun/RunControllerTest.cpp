// The level run controller on its own: the tutorial hand, the weapon choice
// buttons, and the counters that pickups change.
#include <gtest/gtest.h>

#include "content/art/Art.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levelrun/ProgressBar.h"
#include "game/services/SoundManager.h"
#include "game/ship/PlayerShooting.h"
#include "support/LevelRunFixture.h"

using namespace engine;
using game::ActiveShootingMode;
using game::PlayerShooting;

namespace {

class RunController : public testing_support::LevelRunFixture {
protected:
    static constexpr float kHandX = 0.4f;
    Ref<GameObject> hand;
    Ref<Text> score, coins;

    void Wire(game::GameController& gc) override {
        hand = CreateObject("Hand");
        hand->transform().SetLocalPosition({kHandX, -2.4f, 0});
        gc.hand = hand;
        score = Counter("Score");
        coins = Counter("CoinsText");
    }
    static Text& Counter(const char* tag) {
        GameObject& go = CreateObject(tag);
        go.SetTag(tag);
        return go.AddComponent<Text>();
    }
    // Play under way, with the only wave far off.
    void StartPlaying() {
        StartRun([&](game::LevelController& lc) {
            AddWave(lc, 1000, prefabs.Wave("Later", {.enemy = &prefabs.Enemy("Far"), .count = 2}));
        });
        run->InitLevel();
    }
    void RunUntilGameTime(double time) {
        while (Time::time() < time) rt.Step();
    }
};

TEST_F(RunController, FirstLevelShowsTheHandGestureThenHidesIt) {
    StartRun({}, 0);
    const double start = Time::time();
    struct Point {
        double at;
        float dx;
    };
    const Point path[] = {{0.5, -0.75f}, {1.0, -1.5f}, {1.5, 0}, {1.9, 1.2f}};
    // The hand moves 3 units a second; a reading may be up to two frames off.
    constexpr float kTwoFrames = 2.5f * 3 / 60;
    for (const Point& p : path) {
        RunUntilGameTime(start + p.at);
        EXPECT_TRUE(hand->activeSelf()) << p.at;
        EXPECT_NEAR(hand->transform().localPosition().x, kHandX + p.dx, kTwoFrames) << p.at;
    }
    RunUntilGameTime(start + 2.1);
    EXPECT_FALSE(hand->activeSelf());
}

TEST_F(RunController, OtherLevelsHideTheHandAtOnce) {
    StartRun({}, 1);
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_EQ(hand->transform().localPosition().x, kHandX);
}

TEST_F(RunController, WeaponChoiceTakesOnlyTheFourModeNames) {
    StartRun();
    game::MenuIcons& icons = run->menuShipIcons;
    const SpriteRef colour = content::ArtSprite("StarFull"), white = content::ArtSprite("StarEmpty"),
                    untouched = content::ArtSprite("CoinIcon");
    Ref<GameObject>* slots[] = {&icons.short_lazerMenuIcon, &icons.rocketMenuIcon, &icons.swirlingMenuIcon,
                                &icons.rayMenuIcon};
    for (Ref<GameObject>* slot : slots) {
        GameObject& icon = CreateObject("Icon");
        icon.AddComponent<Image>();
        *slot = icon;
    }
    icons.short_lazerMenuIconColor = icons.rocketMenuIconColor = icons.swirlingMenuIconColor = icons.rayMenuIconColor =
        colour;
    icons.short_lazerMenuIconWhite = icons.rocketMenuIconWhite = icons.swirlingMenuIconWhite = icons.rayMenuIconWhite =
        white;
    auto sprites = [&] {
        std::vector<SpriteRef> out;
        for (Ref<GameObject>* slot : slots) out.push_back((*slot)->GetComponent<Image>()->sprite);
        return out;
    };

    struct Case {
        const char* name;
        ActiveShootingMode mode;  // Swirling, the mode before, when nothing matches
        int lit;                  // index in `slots`; -1: no icon changes
    };
    const Case cases[] = {
        {"rocket", ActiveShootingMode::Rocket, 1},
        {"ray", ActiveShootingMode::Ray, 3},
        {"short_lazer", ActiveShootingMode::Short_Lazer, 0},
        {"swirling", ActiveShootingMode::Swirling, 2},
        {"Rocket", ActiveShootingMode::Swirling, -1},
        {"laser", ActiveShootingMode::Swirling, -1},
        {"", ActiveShootingMode::Swirling, -1},
        {"ray ", ActiveShootingMode::Swirling, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerShooting::instance->activeShootingMode = ActiveShootingMode::Swirling;
        for (Ref<GameObject>* slot : slots) (*slot)->GetComponent<Image>()->sprite = untouched;
        run->SetStartSkin(c.name);
        EXPECT_EQ(PlayerShooting::instance->activeShootingMode, c.mode);
        const auto now = sprites();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(now[i], c.lit < 0 ? untouched : i == c.lit ? colour : white) << "icon " << i;
    }
}

TEST_F(RunController, EnergyChangesNoTextButTheCoinCounterCounts) {
    GameObject& speaker = CreateObject("SoundManager");
    auto& sound = speaker.AddComponent<game::SoundManager>();
    sound.audioSourceFX = speaker.AddChild("FX").AddComponent<AudioSource>();
    sound.coin = std::make_shared<const AudioClip>("coin", std::vector<float>(441, 0.0f));
    StartRun();
    auto& audio = dynamic_cast<NullAudioBackend&>(rt.audio());
    ASSERT_EQ(score->text, "0");
    ASSERT_EQ(coins->text, "0");

    run->AddEnergy();
    EXPECT_EQ(run->energy(), 1);
    EXPECT_EQ(score->text, "0");
    EXPECT_EQ(coins->text, "0");
    EXPECT_EQ(audio.PlayCount("FX", "coin"), 1);

    run->AddCoin();
    EXPECT_EQ(run->coins(), 1);
    EXPECT_EQ(coins->text, "1");
    EXPECT_EQ(audio.PlayCount("FX", "coin"), 2);
}

// The level clock rates the stars: a revival must set it going again, and a
// revival inside the second of the game over must not start a second clock.
TEST_F(RunController, LevelClockRunsAgainAfterARevival) {
    StartPlaying();
    const double start = Time::time();
    RunUntilGameTime(start + 3.5);
    ASSERT_EQ(run->timeCount(), 3);

    ship->GetDestroyForColisionOtherNavy();
    RunUntilGameTime(start + 5.7);
    EXPECT_EQ(run->timeCount(), 3) << "stopped by the game over";
    run->Revivir(1);
    RunUntilGameTime(start + 8.9);
    EXPECT_EQ(run->timeCount(), 6);

    ship->GetDestroyForColisionOtherNavy();  // its start protection ended at 6.7
    RunUntilGameTime(start + 9.1);
    run->Revivir(1);  // before the clock's next tick could see the game over
    RunUntilGameTime(start + 11.9);
    EXPECT_EQ(run->timeCount(), 9) << "one clock, not two";
}

// Wherever the laser's bar sits, the step that empties it ends the laser once:
// a weapon picked up right after it is kept.
TEST_F(RunController, LaserBarEndsTheLaserOnce) {
    StartPlaying();
    Ref<game::ProgressBar> bar = CreateObject("LaserBar").AddComponent<game::ProgressBar>();
    run->progressBarLaser = bar;
    run->CountDownLaser = 3;
    run->ActivateLaser(true);
    const double pressed = Time::time();
    PlayerShooting& guns = *PlayerShooting::instance;
    ASSERT_EQ(guns.activeShootingMode, ActiveShootingMode::Ray);
    RunUntilGameTime(pressed + 3.5);
    EXPECT_EQ(bar->current, 0);
    EXPECT_EQ(guns.activeShootingMode, ActiveShootingMode::Short_Lazer);
    guns.activeShootingMode = ActiveShootingMode::Rocket;  // a rocket bonus
    RunUntilGameTime(pressed + 6);
    EXPECT_EQ(guns.activeShootingMode, ActiveShootingMode::Rocket);

    bar->InitCountDown(5);
    RunUntilGameTime(pressed + 6.5);
    bar->InitCountDown(5);  // started again before its first step
    RunUntilGameTime(pressed + 8.6);
    EXPECT_EQ(bar->current, 3) << "one step a second, not two";
}

}  // namespace
