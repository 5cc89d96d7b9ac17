// The sound device opened late, on a thread: silent voices until it is there,
// then the music carries on on it and nothing played afterwards is lost.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "engine/audio/DeferredAudioBackend.h"

using namespace engine;

namespace {

AudioClipPtr Clip(const std::string& name, double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * AudioClip::kDefaultSampleRate), 0.1f);
    return std::make_shared<const AudioClip>(name, std::move(samples), 1, AudioClip::kDefaultSampleRate);
}

// The device is a recording null backend that opens when the test says so.
class DeferredAudio : public ::testing::Test {
protected:
    DeferredAudioBackend audio{[this] {
        ++opened;
        gate.wait();
        auto made = std::make_unique<NullAudioBackend>();
        device = made.get();
        return made;
    }};

    // Lets the device open and steps frames until the backend has taken it.
    void OpenNow() {
        release.set_value();
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!audio.deviceReady() && std::chrono::steady_clock::now() < give_up) {
            audio.Update(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(audio.deviceReady());
    }

    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    std::atomic<int> opened{0};
    NullAudioBackend* device = nullptr;
    const AudioClipPtr music = Clip("MenuMusic", 20), click = Clip("clic_ui", 0.2);
};

TEST_F(DeferredAudio, BeforeTheDeviceVoicesAreSilentAndEndAfterTheirLength) {
    const VoiceId v = audio.Play({click, "UI"});
    ASSERT_NE(v, 0u);
    EXPECT_TRUE(audio.IsPlaying(v));
    audio.Update(0.1);
    EXPECT_TRUE(audio.IsPlaying(v));
    audio.Update(0.15);
    EXPECT_FALSE(audio.IsPlaying(v)) << "it ends after its clip's length, as if heard";
    EXPECT_EQ(opened, 0) << "nothing is opened before Open()";
    audio.Open();
    audio.Open();
    OpenNow();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(device->records().empty()) << "what sounded before the device is not played late";
}

TEST_F(DeferredAudio, TheMusicGoesOnOnTheDeviceUnderItsOldVoiceAndEveryLaterSoundIsHeard) {
    const VoiceId tune = audio.Play({music, "Music", 0.5f, true});
    const VoiceId stopped = audio.Play({Clip("StarMusic", 20), "Music", 1, true});
    audio.Stop(stopped);
    const VoiceId shot = audio.Play({click, "FX", 1, false, true});
    audio.SetVolume(tune, 0.3f);
    audio.SetMuted(true);
    audio.Open();
    OpenNow();

    ASSERT_EQ(device->records().size(), 1u) << "only the loop still sounding carries on";
    EXPECT_EQ(device->records()[0], (AudioRecord{AudioRecord::Action::Play, "Music", "MenuMusic", 0.3f, true}));
    EXPECT_TRUE(device->muted());
    audio.Update(0.25);
    EXPECT_TRUE(audio.IsPlaying(tune));
    EXPECT_FALSE(audio.IsPlaying(shot)) << "the silent one-shot ends after its length";

    const VoiceId later = audio.Play({click, "UI"});
    EXPECT_EQ(device->PlayCount("UI", "clic_ui"), 1);
    EXPECT_TRUE(audio.IsPlaying(later));
    audio.SetVolume(tune, 0.8f);
    EXPECT_FLOAT_EQ(device->VolumeOf("Music", "MenuMusic"), 0.8f);
    audio.Stop(tune);
    EXPECT_TRUE(device->Playing("Music").empty()) << "the old voice id reaches the music on the device";
    EXPECT_FALSE(audio.IsPlaying(tune));
    audio.SetMuted(false);
    EXPECT_FALSE(device->muted());
}

// A device that says when it is closed.
class ClosingDevice : public NullAudioBackend {
public:
    explicit ClosingDevice(std::promise<void>& closed) : closed_(closed) {}
    ~ClosingDevice() override { closed_.set_value(); }

private:
    std::promise<void>& closed_;
};

// A game that ends while the device is still opening does not wait for it (a
// quit in the first moments would); the device, once open, is closed all the same.
TEST(DeferredAudioAtTheEnd, TheEndNeverWaitsForTheDeviceAndTheDeviceIsClosed) {
    using std::chrono::seconds;
    for (const bool openedBeforeTheEnd : {false, true}) {
        SCOPED_TRACE(openedBeforeTheEnd ? "open, not yet taken" : "still opening");
        // Shared with the opening thread, which may outlive the backend.
        struct Opening {
            std::promise<void> entered, release, closed;
            std::shared_future<void> released = release.get_future().share();
            std::atomic<bool> opened{false};
        };
        auto opening = std::make_shared<Opening>();
        auto entered = opening->entered.get_future();
        auto closed = opening->closed.get_future();
        auto audio = std::make_unique<DeferredAudioBackend>([opening]() -> std::unique_ptr<AudioBackend> {
            opening->entered.set_value();
            opening->released.wait_for(seconds(10));
            opening->opened = true;
            return std::make_unique<ClosingDevice>(opening->closed);
        });
        audio->Open();
        ASSERT_EQ(entered.wait_for(seconds(10)), std::future_status::ready);
        if (openedBeforeTheEnd) {
            opening->release.set_value();
            while (!opening->opened) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        audio.reset();
        EXPECT_EQ(opening->opened, openedBeforeTheEnd) << "the end waited for the device to open";
        if (!openedBeforeTheEnd) opening->release.set_value();
        EXPECT_EQ(closed.wait_for(seconds(10)), std::future_status::ready) << "the device is never left open";
    }
}

}  // namespace
