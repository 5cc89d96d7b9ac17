// The real mixer, on SDL's dummy driver (it mixes into nothing, in real time),
// and the fallback when no driver opens.
#include <gtest/gtest.h>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "support/ScopedEnv.h"

using namespace engine;
using testing_support::ScopedEnv;

namespace {

// Samples count all channels together, so one second of stereo at 48000 Hz needs 96000 of them.
AudioClipPtr Tone(const std::string& name, int channels, int rate) {
    std::vector<float> samples(static_cast<std::size_t>(rate * channels), 0.25f);  // one second
    return std::make_shared<const AudioClip>(name, std::move(samples), channels, rate);
}

class SdlMixer : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its audio starts, so it must be set before Open. Since env
        // is declared before mixer, the mixer is destroyed first.
        env.Set("SDL_AUDIODRIVER", "dummy");
        std::string error;
        mixer = SdlAudioBackend::Open(error);
        // A fatal failure in SetUp skips the test body, so the tests can use mixer without
        // checking it for null.
        ASSERT_TRUE(mixer) << "the dummy driver always opens: " << error;
    }
    ScopedEnv env;
    std::unique_ptr<SdlAudioBackend> mixer;
};

TEST_F(SdlMixer, PlaysStopsAndConvertsEveryClipFormat) {
    for (auto [channels, rate] : {std::pair{1, 44100}, {2, 44100}, {1, 22050}, {2, 48000}}) {
        auto clip = Tone("tone", channels, rate);
        const VoiceId v = mixer->Play({clip, "Test", 0.5f, false, false});
        // Voice id 0 means that nothing was started, so the calls below would have no voice to act
        // on.
        ASSERT_NE(v, 0u) << channels << " channels at " << rate << " Hz";
        EXPECT_TRUE(mixer->IsPlaying(v));
        mixer->Stop(v);
        EXPECT_FALSE(mixer->IsPlaying(v));
    }
}

TEST_F(SdlMixer, ManyOverlappingOneShotsEachGetAChannel) {
    auto clip = Tone("shot", 1, 44100);
    std::vector<VoiceId> voices;
    // The tones last a second and the loop takes far less, so all hundred must sound at once and
    // none may be refused or cut off.
    for (int i = 0; i < 100; ++i) voices.push_back(mixer->Play({clip, "FX", 1, false, true}));
    EXPECT_GE(mixer->mixerChannels(), 100);
    for (VoiceId v : voices) EXPECT_TRUE(mixer->IsPlaying(v));
}

TEST_F(SdlMixer, AStoppedVoiceDoesNotReachTheNextSoundOnItsChannel) {
    auto clip = Tone("loop", 1, 44100);
    const VoiceId first = mixer->Play({clip, "A", 1, true, false});
    mixer->Stop(first);
    const VoiceId second = mixer->Play({clip, "B", 1, true, false});
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    // Both calls use the id of a voice that has ended. They must do nothing, even if the second
    // sound has taken over the same channel.
    mixer->Stop(first);
    mixer->SetVolume(first, 0);
    EXPECT_TRUE(mixer->IsPlaying(second)) << "the old id must not stop the channel's new sound";
    EXPECT_FALSE(mixer->IsPlaying(first));
}

TEST_F(SdlMixer, AnEmptyClipPlaysNothing) {
    auto empty = std::make_shared<const AudioClip>("empty", std::vector<float>{});
    EXPECT_EQ(mixer->Play({empty, "A", 1, false, false}), 0u);
}

TEST(SdlAudioFallback, NoSoundDeviceGivesTheNullBackendWithOneLogLine) {
    ScopedEnv env;
    // An unknown driver name makes opening fail on machines that do have a sound device too.
    env.Set("SDL_AUDIODRIVER", "no-such-driver");
    log::Capture logs;
    auto backend = SdlAudioBackend::OpenOrNull();
    ASSERT_TRUE(backend);
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_TRUE(logs.Contains("no sound device"));
}

}  // namespace
