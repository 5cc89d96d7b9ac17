// The level run controller in the game scene: the tutorial hand, the weapon
// choice buttons, and the counters that pickups change.
#include <gtest/gtest.h>

#include "content/art/Art.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ship/PlayerShooting.h"
#include "support/GameSceneFixture.h"

using namespace engine;
using game::ActiveShootingMode;
using game::PlayerShooting;

namespace {

class RunController : public testing_support::GameSceneFixture {
protected:
    // Every text of the interface, in order.
    static std::vector<std::string> Texts() {
        std::vector<std::string> out;
        GameObject& canvas = FindWithTag("Score")->transform().root().gameObject();
        for (const Text* t : canvas.GetComponentsInChildren<Text>(true)) out.push_back(t->text);
        return out;
    }
};

TEST_F(RunController, FirstLevelShowsTheHandGestureThenHidesIt) {
    Load(1);
    GameObject& hand = *run().hand;
    const float x = hand.transform().localPosition().x;
    rt.Step();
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
        EXPECT_TRUE(hand.activeSelf()) << p.at;
        EXPECT_NEAR(hand.transform().localPosition().x, x + p.dx, kTwoFrames) << p.at;
    }
    RunUntilGameTime(start + 2.1);
    EXPECT_FALSE(hand.activeSelf());
}

TEST_F(RunController, OtherLevelsHideTheHandAtOnce) {
    Load(2);
    GameObject& hand = *run().hand;
    const Vector3 before = hand.transform().localPosition();
    rt.Step();
    EXPECT_FALSE(hand.activeSelf());
    EXPECT_EQ(hand.transform().localPosition(), before);
}

TEST_F(RunController, WeaponChoiceTakesOnlyTheFourModeNames) {
    Load(1);
    PlayUntilControl();
    game::MenuIcons& icons = run().menuShipIcons;
    const SpriteRef colour = content::ArtSprite("StarFull"), white = content::ArtSprite("StarEmpty"),
                    untouched = content::ArtSprite("CoinIcon");
    Ref<GameObject>* slots[] = {&icons.short_lazerMenuIcon, &icons.rocketMenuIcon, &icons.swirlingMenuIcon,
                                &icons.rayMenuIcon};
    for (Ref<GameObject>* slot : slots) {
        GameObject& icon = CreateObject("Icon");
        icon.AddComponent<Image>();
        *slot = icon;
    }
    icons.short_lazerMenuIconColor = icons.rocketMenuIconColor = icons.swirlingMenuIconColor = icons.rayMenuIconColor = colour;
    icons.short_lazerMenuIconWhite = icons.rocketMenuIconWhite = icons.swirlingMenuIconWhite = icons.rayMenuIconWhite = white;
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
        {"rocket", ActiveShootingMode::Rocket, 1},   {"ray", ActiveShootingMode::Ray, 3},
        {"short_lazer", ActiveShootingMode::Short_Lazer, 0}, {"swirling", ActiveShootingMode::Swirling, 2},
        {"Rocket", ActiveShootingMode::Swirling, -1}, {"laser", ActiveShootingMode::Swirling, -1},
        {"", ActiveShootingMode::Swirling, -1},       {"ray ", ActiveShootingMode::Swirling, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerShooting::instance->activeShootingMode = ActiveShootingMode::Swirling;
        for (Ref<GameObject>* slot : slots) (*slot)->GetComponent<Image>()->sprite = untouched;
        run().SetStartSkin(c.name);
        EXPECT_EQ(PlayerShooting::instance->activeShootingMode, c.mode);
        const auto now = sprites();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(now[i], c.lit < 0 ? untouched : i == c.lit ? colour : white) << "icon " << i;
    }
}

TEST_F(RunController, EnergyChangesNoTextButTheCoinCounterCounts) {
    Load(2);
    PlayUntilControl();
    auto& audio = dynamic_cast<NullAudioBackend&>(rt.audio());
    const auto before = Texts();
    const int coinSounds = audio.PlayCount("FX", "coin");

    run().AddEnergy();
    EXPECT_EQ(run().energy(), 1);
    EXPECT_EQ(Texts(), before);
    EXPECT_EQ(audio.PlayCount("FX", "coin"), coinSounds + 1);

    run().AddCoin();
    EXPECT_EQ(run().coins(), 1);
    EXPECT_EQ(FindWithTag("CoinsText")->GetComponent<Text>()->text, "1");
    EXPECT_EQ(audio.PlayCount("FX", "coin"), coinSounds + 2);
}

}  // namespace
