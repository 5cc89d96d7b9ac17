// The settings panel's two icons and buttons, and ReproduceAudio, which decides
// once, at its start, whether it will play.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/prefs/PrefStore.h"
#include "game/services/ReproduceAudio.h"
#include "game/services/Settings.h"
#include "support/SoundFixture.h"

using namespace engine;
using Triggers = std::vector<std::string>;

namespace {

// Enters the state named after each trigger the icon receives, and notes it.
class Noted : public StateMachineBehaviour {
public:
    // The log is held by reference because the test reads the very list the icon's states write
    // to.
    Noted(Triggers& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnStateEnter(Animator&) override { log_.push_back(name_); }

private:
    Triggers& log_;
    std::string name_;
};

// Gives each trigger a state of its own that can be entered from any other, so a trigger the icon
// receives turns into a name in the log. IsActive and Active are both listed because the sound and
// music icons use different names for the same thing.
std::shared_ptr<AnimatorController> IconProbe(Triggers& log) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle");
    for (const char* t : {"IsActive", "Active", "NotActive", "On", "Off"}) {
        c->AddTrigger(t);
        // The factory copies the name into a string of its own and makes a fresh Noted whenever it
        // is called, all of them writing to the one log.
        c->AddState(t).AddBehaviour([&log, name = std::string(t)] { return std::make_unique<Noted>(log, name); });
        c->AddAnyStateTransition(t).When(AnimatorCondition::Trigger(t));
    }
    return c;
}

// Each icon has its own log, so a trigger sent to the wrong icon shows up as a mismatch.
class SettingsPanel : public testing_support::SoundFixture {
protected:
    Triggers soundIcon, musicIcon;
    game::Settings* settings = nullptr;

    // The panel; its first frame has run.
    void Open(bool soundIconShown = true) {
        GameObject& panel = CreateObject("SettingsPanel");
        // Stays open until Open returns, so the component is added and its icon fields are filled
        // within the same scope.
        Core::BuildScope scope;
        settings = &panel.AddComponent<game::Settings>();
        settings->soundIcon = Icon(panel, "SoundIcon", soundIcon);
        settings->musicIcon = Icon(panel, "MusicIcon", musicIcon);
        settings->soundIcon->SetActive(soundIconShown);
    }
    static GameObject& Icon(GameObject& panel, const char* name, Triggers& log) {
        GameObject& icon = panel.AddChild(name);
        icon.AddComponent<Animator>().controller = IconProbe(log);
        return icon;
    }
    // What each icon was told since the last look. The icons then go back to
    // rest, so that the same trigger shows again next time.
    std::pair<Triggers, Triggers> Told() {
        // Triggers set since the last look become state changes only when the animators run, so a
        // step has to come before the logs are read.
        rt.Step();
        // exchange hands over each log and leaves it empty, so the next look holds only newer
        // triggers.
        std::pair<Triggers, Triggers> told{std::exchange(soundIcon, {}), std::exchange(musicIcon, {})};
        for (GameObject* icon : {settings->soundIcon.get(), settings->musicIcon.get()})
            if (icon->activeInHierarchy()) icon->GetComponent<Animator>()->Play("Idle");
        // Lets the icons settle in Idle before the test sends anything else.
        rt.Step();
        return told;
    }
};

TEST_F(SettingsPanel, IconsShowTheStoredSwitchesWithTheirOwnTriggerNames) {
    struct Case {
        const char* sound;
        const char* music;
        Triggers soundTold, musicTold;
    };
    // Switched on, the sound icon gets IsActive but the music icon Active; switched off, both get
    // NotActive. Lower-case "off" still counts as on.
    const Case cases[] = {
        {nullptr, nullptr, {"IsActive"}, {"Active"}},  // a fresh install
        {"Off", "Off", {"NotActive"}, {"NotActive"}},
        {"off", "Off", {"IsActive"}, {"NotActive"}},
    };
    Open();
    // Throws away what the first frame sent, which would otherwise be added to the first case.
    Told();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sound ? c.sound : "-") + "/" + (c.music ? c.music : "-"));
        // Clearing both keys makes a nullptr case a truly absent key instead of the value the
        // previous case stored.
        Prefs::DeleteKey("Sound");
        Prefs::DeleteKey("Music");
        if (c.sound) Prefs::SetString("Sound", c.sound);
        if (c.music) Prefs::SetString("Music", c.music);
        settings->Init();
        EXPECT_EQ(Told(), std::make_pair(c.soundTold, c.musicTold));
    }
}

TEST_F(SettingsPanel, FirstFrameShowsTheSwitchesOnlyWhenTheSoundIconIsShown) {
    Open(false);
    // The hidden sound icon holds back the music icon's trigger too, although that icon is
    // visible. Showing the sound icon later does not make up for it.
    EXPECT_EQ(Told(), std::make_pair(Triggers{}, Triggers{}));
    settings->soundIcon->SetActive(true);
    EXPECT_EQ(Told(), std::make_pair(Triggers{}, Triggers{}));
}

TEST_F(SettingsPanel, ButtonsToggleStoreAndTellTheIcons) {
    Open();
    ASSERT_EQ(Told(), std::make_pair(Triggers{"IsActive"}, Triggers{"Active"}));
    // Puts a level tune on the channel, so that the stop below and the change to another tune can
    // be observed.
    sound->ChangeMusic(sound->backgroundMusic1);

    settings->SoundButtonPush();
    EXPECT_EQ(Prefs::GetString("Sound"), "Off");
    // A push sends On or Off, not the names Init uses, and only to the icon of the switch that was
    // pushed.
    EXPECT_EQ(Told(), std::make_pair(Triggers{"Off"}, Triggers{}));
    settings->SoundButtonPush();
    EXPECT_EQ(Prefs::GetString("Sound"), "On");
    EXPECT_EQ(Told(), std::make_pair(Triggers{"On"}, Triggers{}));

    settings->MusicButtonPush();
    EXPECT_EQ(Prefs::GetString("Music"), "Off");
    EXPECT_EQ(Told(), std::make_pair(Triggers{}, Triggers{"Off"}));
    EXPECT_TRUE(audio().Playing("Music").empty());
    settings->MusicButtonPush();
    EXPECT_EQ(Prefs::GetString("Music"), "On");
    EXPECT_EQ(Told(), std::make_pair(Triggers{}, Triggers{"On"}));
    EXPECT_EQ(audio().Playing("Music"), std::vector<std::string>{"StarMusic"}) << "the title music, also in a level";
}

class Reproduce : public testing_support::SoundFixture {
protected:
    // An object with its own chime, created now; its first frame comes with the next step.
    void Create() {
        GameObject& go = CreateObject("Chime");
        Core::BuildScope scope;
        // The object has its own source, so its plays are recorded under "Chime", the name Plays
        // asks for.
        go.AddComponent<AudioSource>().clip = MakeClip("chime");
        go.AddComponent<game::ReproduceAudio>();
    }
    int Plays() { return audio().PlayCount("Chime", "chime"); }
};

TEST_F(Reproduce, PlaysAfterItsDelayOnlyIfSoundWasOnAtItsStart) {
    struct Case {
        const char* atStart;
        const char* justAfter;  // switched 0.1 s into the delay
        int plays;
    };
    const Case cases[] = {
        {"On", "On", 1},
        {"Off", "On", 0},  // switched on before the delay ended: still silent
        {"On", "Off", 1},  // the switch is not read again when it plays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.atStart) + " then " + c.justAfter);
        // Plays are counted from the records, so those of the previous case must go first.
        audio().ClearRecords();
        Prefs::SetString("Sound", c.atStart);
        Create();
        // This step runs the object's start, where the switch is read; the change made 0.1 s later
        // comes too late to matter.
        rt.Step();
        rt.RunFor(0.1);
        Prefs::SetString("Sound", c.justAfter);
        EXPECT_EQ(Plays(), 0);
        // Brings the time since the start to about 0.25 s. Nothing had played at 0.1 s, so the
        // delay ends between the two checks.
        rt.RunFor(0.15);
        EXPECT_EQ(Plays(), c.plays);
        rt.RunFor(1);
        EXPECT_EQ(Plays(), c.plays) << "once";
        // The next case creates another "Chime", and the old one must be gone by then so that the
        // name means a single object.
        Destroy(*Find("Chime"));
        rt.Step();
    }
}

}  // namespace
