/*
 * Gives out voice ids of its own and maps each to a voice on silent_ or device_, so a caller's id
 * stays good when a loop moves to the device. Open starts a thread that leaves the finished device
 * in the shared Opening; Update finds it there and takes it over. The mutex in Opening guards that
 * handover.
 */
#include "engine/audio/DeferredAudioBackend.h"

#include <thread>

namespace engine {

DeferredAudioBackend::DeferredAudioBackend(Opener open) : open_(std::move(open)) {}

DeferredAudioBackend::~DeferredAudioBackend() {
    if (!opening_) return;
    std::unique_ptr<AudioBackend> openedMeanwhile;  // closed on leaving, outside the lock
    std::lock_guard lock(opening_->mutex);
    // Flag and device change under one lock, so a device that is ready is taken here, and one that
    // comes later finds the flag set.
    opening_->abandoned = true;
    openedMeanwhile = std::move(opening_->device);
}

void DeferredAudioBackend::Open() {
    // opening_ stays set even after the takeover, so a second call stops here and never runs the
    // moved-from open_.
    if (opening_ || !open_) return;
    opening_ = std::make_shared<Opening>();
    std::thread([opening = opening_, open = std::move(open_)] {
        std::unique_ptr<AudioBackend> device = open();
        std::lock_guard lock(opening->mutex);
        // Left behind by a game that has ended: closed here, on this thread.
        if (!opening->abandoned) opening->device = std::move(device);
    }).detach();
}

AudioBackend& DeferredAudioBackend::BackendOf(const Voice& voice) {
    return voice.onDevice ? *device_ : static_cast<AudioBackend&>(silent_);
}

VoiceId DeferredAudioBackend::Play(const PlayRequest& request) {
    AudioBackend& backend = device_ ? *device_ : static_cast<AudioBackend&>(silent_);
    const VoiceId inner = backend.Play(request);
    if (inner == 0) return 0;
    const VoiceId id = next_++;
    // The request is kept so that TakeDevice can start the same sound again on the device.
    voices_.emplace(id, Voice{request, inner, device_ != nullptr});
    return id;
}

void DeferredAudioBackend::Stop(VoiceId voice) {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    BackendOf(it->second).Stop(it->second.inner);
    voices_.erase(it);
}

void DeferredAudioBackend::SetVolume(VoiceId voice, float volume) {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // Recorded as well as sent on, so a loop that moves to the device later starts at its current
    // volume.
    it->second.request.volume = volume;
    BackendOf(it->second).SetVolume(it->second.inner, volume);
}

bool DeferredAudioBackend::IsPlaying(VoiceId voice) const {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    const Voice& v = it->second;
    return v.onDevice ? device_->IsPlaying(v.inner) : silent_.IsPlaying(v.inner);
}

void DeferredAudioBackend::Update(double seconds) {
    // Still needed once the device is there: one-shots begun earlier run out on silent_.
    silent_.Update(seconds);
    if (opening_ && !device_) TakeDevice();
    if (device_) device_->Update(seconds);
    ForgetEndedVoices();
}

void DeferredAudioBackend::SetMuted(bool muted) {
    muted_ = muted;
    silent_.SetMuted(muted);
    if (device_) device_->SetMuted(muted);
}

void DeferredAudioBackend::TakeDevice() {
    {
        // Only tries the lock, so the frame never waits for the opening thread; if it is held, a
        // later Update takes the device.
        std::unique_lock lock(opening_->mutex, std::try_to_lock);
        if (!lock || !opening_->device) return;  // still opening
        device_ = std::move(opening_->device);
    }
    // A mute set during the opening reached only silent_, so it is passed on before any loop
    // starts on the device.
    device_->SetMuted(muted_);
    for (auto& [id, v] : voices_) {
        if (!v.request.loop || !silent_.IsPlaying(v.inner)) continue;
        silent_.Stop(v.inner);
        v.inner = device_->Play(v.request);
        v.onDevice = true;
    }
}

void DeferredAudioBackend::ForgetEndedVoices() {
    // A forgotten id is harmless to callers: IsPlaying answers false, and Stop and SetVolume
    // ignore it.
    std::erase_if(voices_, [this](const auto& entry) { return !IsPlaying(entry.first); });
}

}  // namespace engine
