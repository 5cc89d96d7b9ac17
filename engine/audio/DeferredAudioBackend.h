// DeferredAudioBackend: the sound device opened on a thread of its own, so that
// its probe (ALSA's can take a tenth of a second) never holds up a frame.
//
//   auto audio = std::make_unique<DeferredAudioBackend>(&SdlAudioBackend::OpenOrNull);
//   ...  // the first frame is shown
//   audio->Open();
//
// Until the device is there, voices are kept as the null backend keeps them:
// silent, each ending after its clip's length. From the frame the device is
// there on, every sound plays on it, and the loops still sounding (the music)
// go on there; the one-shots begun before stay silent, since they would be
// heard late. Every call comes from the main thread, as for any backend.
//
// A game that ends while the device is still opening does not wait for it: the
// opening thread closes the device itself once it is open, or the end of the
// process takes it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"

namespace engine {

class DeferredAudioBackend : public AudioBackend {
public:
    // `open` runs on the opening thread; it never returns nullptr.
    using Opener = std::function<std::unique_ptr<AudioBackend>()>;

    explicit DeferredAudioBackend(Opener open);
    // Closes the device if it is open; never waits for an opening under way.
    ~DeferredAudioBackend() override;
    DeferredAudioBackend(const DeferredAudioBackend&) = delete;
    DeferredAudioBackend& operator=(const DeferredAudioBackend&) = delete;

    // Starts opening the device; later calls do nothing.
    void Open();
    // True from the frame the device was taken over.
    bool deviceReady() const { return device_ != nullptr; }

    VoiceId Play(const PlayRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    // Also takes the device over once it is open.
    void Update(double seconds) override;
    void SetMuted(bool muted) override;

private:
    struct Voice {
        PlayRequest request;
        VoiceId inner;  // the id on the backend that plays it
        bool onDevice;
    };
    AudioBackend& BackendOf(const Voice& voice);
    void TakeDevice();
    void ForgetEndedVoices();

    // Shared by this backend and the opening thread, which may outlive it.
    struct Opening {
        std::mutex mutex;
        std::unique_ptr<AudioBackend> device;  // open, and not yet taken
        bool abandoned = false;                // the game has ended
    };

    Opener open_;
    std::shared_ptr<Opening> opening_;
    NullAudioBackend silent_;
    std::unique_ptr<AudioBackend> device_;
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    bool muted_ = false;
};

}  // namespace engine
