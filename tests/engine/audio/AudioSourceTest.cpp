/*
 * Drives AudioSource components through a running Runtime whose audio output is a
 * NullAudioBackend, then checks what that backend recorded. A test sets fields or calls methods on
 * a source, lets engine time pass with Step or RunFor, and reads the records, playing clips and
 * volumes back by object name. Plays, stops and one-shots show up in the backend without a step,
 * while volume and mute are plain fields, checked only after a Step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

using namespace engine;
using Action = AudioRecord::Action;

namespace {

// The sample count sets the length: 0.5 seconds gives 22050 samples. The constant 0.1 carries no
// meaning, since the tests look at names, times and volumes and not at the signal.
AudioClipPtr Clip(const std::string& name, float seconds) {
    return std::make_shared<const AudioClip>(name, std::vector<float>(static_cast<std::size_t>(seconds * 44100), 0.1f));
}

// Owns the runtime that the tests create their objects in. The clips are built by their member
// initializers, so they exist before the constructor body runs.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        auto backend = std::make_unique<NullAudioBackend>();
        // The raw pointer has to be taken before the move, which leaves backend null. From then on
        // the runtime side owns the backend, so audio may be used only while rt lives.
        audio = backend.get();
        RuntimeOptions options;
        options.audio = std::move(backend);
        rt = std::make_unique<Runtime>(std::move(options));
    }

    // The object name doubles as the key by which the tests query the backend. With no clip given
    // the source keeps a null clip, which suits tests that only use one-shots or want silence.
    AudioSource& Source(const std::string& name, AudioClipPtr clip = nullptr) {
        auto& source = CreateObject(name).AddComponent<AudioSource>();
        source.clip = std::move(clip);
        return source;
    }

    NullAudioBackend* audio = nullptr;
    std::unique_ptr<Runtime> rt;
    AudioClipPtr click = Clip("clic_ui", 0.1f);
    AudioClipPtr boom = Clip("explosion", 0.5f);
    AudioClipPtr music = Clip("MenuMusic", 2.0f);
};

TEST_F(AudioSourceTest, PlayRecordsSourceAndClipUntilTheClipEnds) {
    AudioSource& ui = Source("UI", click);
    ui.Play();
    EXPECT_EQ(audio->records(), (std::vector<AudioRecord>{{Action::Play, "UI", "clic_ui", 1, false}}));
    EXPECT_TRUE(ui.isPlaying());
    EXPECT_EQ(audio->Playing("UI"), std::vector<std::string>{"clic_ui"});
    // 0.05 s is half of the 0.1 s clip, so it still sounds; the next run brings the total to 0.15
    // s, past its end.
    rt->RunFor(0.05);
    EXPECT_TRUE(ui.isPlaying());
    rt->RunFor(0.1);
    EXPECT_FALSE(ui.isPlaying()) << "a clip that is not looped ends after its length";
    EXPECT_TRUE(audio->Playing("UI").empty());
}

TEST_F(AudioSourceTest, LoopedClipPlaysOnAndPlayRestartsIt) {
    AudioSource& channel = Source("Music", music);
    channel.loop = true;
    channel.Play();
    // Five seconds is two and a half lengths of the 2 s clip, so without the loop it would have
    // ended by now.
    rt->RunFor(5);
    EXPECT_TRUE(channel.isPlaying());
    // Play on a source that is already playing stops the old sound first, hence the Stop record
    // between the two Play records.
    channel.Play();
    EXPECT_EQ(audio->records(), (std::vector<AudioRecord>{{Action::Play, "Music", "MenuMusic", 1, true},
                                                          {Action::Stop, "Music", "MenuMusic", 1, true},
                                                          {Action::Play, "Music", "MenuMusic", 1, true}}));
    EXPECT_EQ(audio->Playing("Music").size(), 1u) << "the source holds one clip at a time";
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheMainClip) {
    AudioSource& fx = Source("FX", music);
    fx.loop = true;
    fx.volume = 0.5f;
    fx.Play();
    fx.PlayOneShot(boom);
    fx.PlayOneShot(boom, 0.5f);
    fx.PlayOneShot(click);
    EXPECT_EQ(audio->Playing("FX"), (std::vector<std::string>{"MenuMusic", "explosion", "explosion", "clic_ui"}));
    // Index 2 is the second explosion, after the main clip and the first explosion. Its volume is
    // the source's times the one-shot's own: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(audio->records()[2], (AudioRecord{Action::PlayOneShot, "FX", "explosion", 0.25f, false}));
    EXPECT_EQ(audio->PlayCount("FX", "explosion"), 2);
    // 0.2 s outlasts the 0.1 s click but not the 0.5 s explosions, so just the click drops out of
    // the list.
    rt->RunFor(0.2);
    EXPECT_EQ(audio->Playing("FX"), (std::vector<std::string>{"MenuMusic", "explosion", "explosion"}));
    EXPECT_TRUE(fx.isPlaying()) << "one-shots leave the main clip alone";
    fx.Stop();
    EXPECT_TRUE(audio->Playing("FX").empty()) << "Stop ends the clip and every one-shot";
    EXPECT_FALSE(fx.isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsItsSounds) {
    enum class End { Deactivate, Destroy, DestroyParent };
    for (End end : {End::Deactivate, End::Destroy, End::DestroyParent}) {
        GameObject& parent = CreateObject("Ship");
        // The Ref can be tested after the object is destroyed, where the plain reference would
        // dangle. The cleanup at the end of the round depends on it.
        const Ref<GameObject> parentRef(parent);
        GameObject& child = parent.AddChild("Engine");
        auto& source = child.AddComponent<AudioSource>();
        source.clip = music;
        // A looped clip does not end by itself, so silence after the step must come from the way
        // the object was ended.
        source.loop = true;
        source.Play();
        source.PlayOneShot(boom);
        rt->Step();
        switch (end) {
            case End::Deactivate:
                child.SetActive(false);
                break;
            case End::Destroy:
                Destroy(child);
                break;
            case End::DestroyParent:
                Destroy(parent);
                break;
        }
        rt->Step();
        EXPECT_TRUE(audio->Playing("Engine").empty()) << static_cast<int>(end);
        EXPECT_EQ(audio->records().back().action, Action::Stop);
        // Two of the three endings leave the parent alive. Removing it here and clearing the
        // records keeps one round's sounds and Stop records from satisfying the checks of the
        // next.
        if (parentRef) Destroy(*parentRef);
        rt->Step();
        audio->ClearRecords();
    }
}

TEST_F(AudioSourceTest, VolumeAndMuteReachSoundsAlreadyPlaying) {
    AudioSource& fx = Source("FX", music);
    fx.loop = true;
    fx.Play();
    fx.PlayOneShot(boom, 0.5f);
    fx.mute = true;
    // Assigning the fields makes no call to the backend; the step carries the new values to sounds
    // already started.
    rt->Step();
    EXPECT_EQ(audio->VolumeOf("FX", "MenuMusic"), 0);
    EXPECT_EQ(audio->VolumeOf("FX", "explosion"), 0);
    fx.mute = false;
    fx.volume = 0.8f;
    rt->Step();
    EXPECT_FLOAT_EQ(audio->VolumeOf("FX", "MenuMusic"), 0.8f);
    // The one-shot keeps its own scale of 0.5 under the changed source volume: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(audio->VolumeOf("FX", "explosion"), 0.4f);
    for (float bad : {3.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        fx.volume = bad;
        rt->Step();
        const float heard = audio->VolumeOf("FX", "MenuMusic");
        // Both comparisons are false for NaN, so this also fails if NaN gets through to the
        // backend.
        EXPECT_TRUE(heard >= 0 && heard <= 1) << bad << " gave " << heard;
    }
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheObjectComesBack) {
    // The builder sets clip and playOnAwake after AddComponent has returned, so the sound can
    // start only once the builder has filled them in. A start inside AddComponent would find no
    // clip and the count would stay 0.
    Prefab jingle("Jingle", [&](GameObject& go) {
        auto& s = go.AddComponent<AudioSource>();
        s.clip = click;
        s.playOnAwake = true;
    });
    GameObject& go = Instantiate(jingle);
    EXPECT_EQ(audio->PlayCount("Jingle(Clone)", "clic_ui"), 1);
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(audio->PlayCount("Jingle(Clone)", "clic_ui"), 2);
    Source("Plain", click);
    EXPECT_EQ(audio->PlayCount("Plain", "clic_ui"), 0) << "playOnAwake is off by default";
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnAnInactiveObject) {
    AudioSource& empty = Source("Empty");
    empty.Play();
    empty.PlayOneShot(nullptr);
    EXPECT_FALSE(empty.isPlaying());
    AudioSource& asleep = Source("Asleep", click);
    asleep.gameObject().SetActive(false);
    // Capturing starts after the object was switched off, so the message looked for below comes
    // from Play or PlayOneShot.
    log::Capture logs;
    asleep.Play();
    asleep.PlayOneShot(boom);
    EXPECT_TRUE(audio->records().empty());
    EXPECT_TRUE(logs.Contains("inactive"));
}

TEST_F(AudioSourceTest, EachSoundIsLoggedAtDebugLevel) {
    // The log level outlives this test, so it is saved and put back before the checks to leave
    // later tests unaffected.
    const log::Level level = log::CurrentLevel();
    log::SetLevel(log::Level::Debug);
    log::Capture logs;
    Source("UI", click).Play();
    Source("FX").PlayOneShot(boom);
    log::SetLevel(level);
    EXPECT_TRUE(logs.Contains("audio: 'clic_ui' on 'UI'"));
    EXPECT_TRUE(logs.Contains("audio: 'explosion' on 'FX'"));
}

}  // namespace
