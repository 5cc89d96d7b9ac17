// The audio service: the two switches, the sound names, and the music channel.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Core.h"
#include "engine/prefs/PrefStore.h"
#include "game/services/Settings.h"
#include "support/SoundFixture.h"

using namespace engine;
using game::Settings;
using game::SoundManager;

namespace {

// Asks SoundManager for sounds and music and then reads the audio records to see which clip went
// to which source. Effects come out on "FX", interface sounds on "UI" and tunes on "Music". The
// switches are stored preferences that count at the moment of each request, so a test can change
// them between two calls. Settings takes part where its answers must agree with SoundManager's and
// where the music channel has to be stopped or started.
class Sound : public testing_support::SoundFixture {};

TEST_F(Sound, OnlyTheExactValueOffSwitchesOff) {
    struct Case {
        // nullopt means the key is deleted and not written again, which is a different case from
        // any stored text.
        std::optional<std::string> stored;
        bool on;
    };
    const Case cases[] = {
        {std::nullopt, true}, {"On", true},  {"off", true},  {"0", true},
        {"", true},           {"OFF", true}, {"Off ", true}, {"Off", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? "\"" + *c.stored + "\"" : "absent");
        Prefs::DeleteKey("Music");
        Prefs::DeleteKey("Sound");
        if (c.stored) {
            Prefs::SetString("Music", *c.stored);
            Prefs::SetString("Sound", *c.stored);
        }
        EXPECT_EQ(SoundManager::IsMusicOn(), c.on);
        EXPECT_EQ(SoundManager::IsSoundOn(), c.on);
        // Settings answers the same questions through functions of its own, and both classes must
        // read a stored value alike.
        EXPECT_EQ(Settings::IsMusicOn(), c.on);
        EXPECT_EQ(Settings::IsSoundOn(), c.on);

        audio().ClearRecords();
        sound->PlaySound("coin");
        sound->PlaySoundFX(sound->impact);
        sound->PlaySoundIU(sound->clic_ui);
        sound->ChangeMusic(sound->MenuMusic);
        EXPECT_EQ(audio().PlayCount("FX", "coin"), c.on ? 1 : 0);
        EXPECT_EQ(audio().PlayCount("FX", "impact"), c.on ? 1 : 0);
        EXPECT_EQ(audio().PlayCount("UI", "clic_ui"), c.on ? 1 : 0);
        EXPECT_EQ(audio().PlayCount("Music", "MenuMusic"), c.on ? 1 : 0);
    }
}

TEST_F(Sound, SoundNamesPickTheirClipsAndAnyOtherNamePlaysBonus) {
    struct Case {
        const char* name;
        const char* clip;
    };
    // Names are matched exactly, including case: "BonusLife" finds the bonusLife clip, but
    // "bonusLife" falls back to bonus. "impact" falls back as well, although a clip of that name
    // exists, because it is not one of the names PlaySound knows.
    const Case cases[] = {
        {"explosion", "explosion"},
        {"shortLazer", "shortLazer"},
        {"rocket", "rocket"},
        {"swirling", "swirling"},
        {"ray", "ray"},
        {"coin", "coin"},
        {"BonusLife", "bonusLife"},
        {"BonusShield", "bonusShield"},
        {"BonusFullPower", "bonusFullPower"},
        {"powerUp", "bonus"},
        {"bonusLife", "bonus"},
        {"Explosion", "bonus"},
        {"", "bonus"},
        {"impact", "bonus"},
    };
    for (const Case& c : cases) {
        audio().ClearRecords();
        sound->PlaySound(c.name);
        // Exactly one record shows that a known name does not play the fallback on top of its own
        // clip, and it must exist before it is read below.
        ASSERT_EQ(audio().records().size(), 1u) << c.name;
        EXPECT_EQ(audio().records()[0].source, "FX") << c.name;
        EXPECT_EQ(audio().records()[0].clip, c.clip) << c.name;
    }
}

TEST_F(Sound, WithoutTheBonusClipUnknownNamesPlayNothing) {
    sound->bonus.reset();
    audio().ClearRecords();
    sound->PlaySound("powerUp");
    sound->PlaySound("unknown");
    EXPECT_TRUE(audio().records().empty()) << "no second fallback";
    // Only the fallback is gone; a name with its own clip still plays.
    sound->PlaySound("coin");
    EXPECT_EQ(LastPlayed("FX"), "coin");
}

TEST_F(Sound, ChangeMusicRestartsEvenTheClipThatPlays) {
    sound->ChangeMusic(sound->backgroundMusic1);
    // Lets the tune run for half a second, so the second call meets a clip that is already
    // playing.
    rt.RunFor(0.5);
    sound->ChangeMusic(sound->backgroundMusic1);
    EXPECT_EQ(audio().PlayCount("Music", "backgroundMusic1"), 2);
    EXPECT_EQ(audio().Playing("Music"), std::vector<std::string>{"backgroundMusic1"}) << "one voice, from its start";
}

TEST_F(Sound, MusicOffLeavesTheChannelAsItIsAndOnPlaysTheTitleMusic) {
    Settings& settings = CreateObject("Settings").AddComponent<Settings>();
    sound->ChangeMusic(sound->backgroundMusic1);
    Prefs::SetString("Music", "Off");  // as the main menu's toggle writes it
    sound->ChangeMusic(sound->MenuMusic);
    EXPECT_EQ(audio().Playing("Music"), std::vector<std::string>{"backgroundMusic1"}) << "untouched, still playing";

    // Unlike the bare preference written above, this call also stops the tune that is playing.
    settings.SwitchMusicOff();
    EXPECT_TRUE(audio().Playing("Music").empty());
    sound->ChangeMusic(sound->MenuMusic);
    EXPECT_TRUE(audio().Playing("Music").empty()) << "untouched, still stopped";
    // The requests made while music was off were dropped, not kept for later.
    EXPECT_EQ(audio().PlayCount("Music", "MenuMusic"), 0);

    // Neither the earlier level tune nor the refused menu tune comes back; switching on starts a
    // tune of its own choice.
    settings.SwitchMusicOn();
    EXPECT_EQ(audio().Playing("Music"), std::vector<std::string>{"StarMusic"});
}

}  // namespace
