/*
 * Plays clips through an SDL_mixer that is bound at run time. Open needs the library, then SDL's
 * audio subsystem, then the device, and the destructor undoes the last two in reverse. Play
 * converts a clip once, picks an idle channel and hands out an id that names both the channel and
 * that one play. Stop, SetVolume and IsPlaying turn the id back into a channel through ChannelOf,
 * so an id whose channel has been reused does nothing.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {

namespace {

constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;
// A voice id holds its channel in the low bits and a play count above them, so
// that a stale id never reaches the channel's next sound.
constexpr int kChannelBits = 16;

// Rounds to the mixer's whole-number scale, where MIX_MAX_VOLUME is 128: 0.5 becomes 64. The clamp
// matters below 0, since Mix_Volume takes a negative value as a question and sets nothing.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// SDL_mixer, loaded with the first sound device (after the first frame) rather
// than linked: it brings a score of codec libraries the game never plays.
struct Mixer {
    std::unique_ptr<SharedLibrary> library;
    std::string error;  // why it is not there
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_MasterVolume) MasterVolume = nullptr;

    void Load() {
        library = SharedLibrary::OpenSdlCompanion("SDL2_mixer", error);
        if (!library) return;
        const bool bound =
            library->Bind(OpenAudioDevice, "Mix_OpenAudioDevice") && library->Bind(QuerySpec, "Mix_QuerySpec") &&
            library->Bind(CloseAudio, "Mix_CloseAudio") && library->Bind(AllocateChannels, "Mix_AllocateChannels") &&
            library->Bind(QuickLoad_RAW, "Mix_QuickLoad_RAW") && library->Bind(FreeChunk, "Mix_FreeChunk") &&
            library->Bind(PlayChannelTimed, "Mix_PlayChannelTimed") && library->Bind(HaltChannel, "Mix_HaltChannel") &&
            library->Bind(Playing, "Mix_Playing") && library->Bind(Volume, "Mix_Volume") &&
            library->Bind(MasterVolume, "Mix_MasterVolume");
        if (!bound) {
            error = "SDL2_mixer lacks a function the game plays with";
            // Dropping the library keeps one rule for Open to test: a non-null `library` means
            // that every pointer above is bound.
            library.reset();
        }
    }
};

// Loaded once, and kept to the process end: the mixer's thread runs in it.
const Mixer& Mix() {
    // Held by a pointer that is never deleted, so no destructor unloads the library at exit. A
    // failed load is kept as well: later calls see the same error and do not try again.
    static const Mixer* const mixer = [] {
        auto* m = new Mixer;
        m->Load();
        return m;
    }();
    return *mixer;
}

}  // namespace

std::unique_ptr<AudioBackend> SdlAudioBackend::OpenOrNull() {
    std::string error;
    if (auto mixer = Open(error)) return mixer;
    log::Warn("audio: no sound device ({}); playing without sound", error);
    return std::make_unique<NullAudioBackend>();
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (!Mix().library) {
        error = Mix().error;
        return nullptr;
    }
    // From here on a failure has to quit the subsystem again, because SDL counts its
    // initialisations.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // No changes allowed: SDL converts to the device, and our chunks stay in one format.
    if (Mix().OpenAudioDevice(AudioClip::kDefaultSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Asks for what the mixer really runs at; ChunkFor converts to these values, not to the ones
    // requested above.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix().QuerySpec(&rate, &format, &channels);
    log::Info("audio: sound device open ({} Hz, {} channels, driver '{}')", rate, channels,
              SDL_GetCurrentAudioDriver());
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(rate, format, channels));
}

SdlAudioBackend::SdlAudioBackend(int rate, uint16_t format, int channels)
    : rate_(rate), format_(format), channels_(channels) {
    // The size of `voices_` is the channel count from here on, taken from what the mixer granted.
    // An entry of 0 means that no voice owns the channel.
    voices_.assign(static_cast<std::size_t>(Mix().AllocateChannels(kFirstChannels)), 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    // The order matters: silence all channels (-1) so that nothing reads the chunks, free the
    // chunks while the mixer is still open, then close the device and the subsystem.
    Mix().HaltChannel(-1);
    for (auto& [clip, c] : converted_) Mix().FreeChunk(c.chunk);
    Mix().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClipPtr& clip) {
    // The raw pointer is a sound key because the entry also holds a shared pointer to the clip:
    // its address cannot pass to another clip while the entry lives.
    if (auto it = converted_.find(clip.get()); it != converted_.end()) return it->second.chunk;
    const auto& samples = clip->samples();
    if (samples.empty()) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->channels()), clip->sampleRate(), format_,
                          static_cast<Uint8>(channels_), rate_) < 0) {
        log::Error("audio: clip '{}' cannot be converted for the device: {}", clip->name(), SDL_GetError());
        return nullptr;
    }
    Converted c{clip, {}, nullptr};
    // SDL converts in place and counts in bytes, so the buffer is made `len_mult` times the input
    // to leave room for growth on the way. For a 16-bit stereo device at the clip's own rate, 100
    // mono floats (400 bytes) become 100 frames of 4 bytes, 400 again.
    cvt.len = static_cast<int>(samples.size() * sizeof(float));
    c.data.resize(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(c.data.data(), samples.data(), static_cast<std::size_t>(cvt.len));
    cvt.buf = c.data.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        log::Error("audio: clip '{}' cannot be converted for the device: {}", clip->name(), SDL_GetError());
        return nullptr;
    }
    c.data.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    // The chunk points into `data` and copies nothing, so the final resize has to come first and
    // the buffer must stay put afterwards.
    c.chunk = Mix().QuickLoad_RAW(c.data.data(), static_cast<Uint32>(c.data.size()));
    if (!c.chunk) {
        log::Error("audio: clip '{}' cannot be loaded into the mixer: {}", clip->name(), Mix_GetError());
        return nullptr;
    }
    // Moving a vector hands over its buffer, and map entries do not move when others are added, so
    // the chunk's pointer stays good. Failed clips are not stored and are tried again on their
    // next play.
    return converted_.emplace(clip.get(), std::move(c)).first->second.chunk;
}

// Takes the lowest idle channel, or doubles the channels when none is idle: 32, 64, 128, 256. The
// first new channel has the old count as its index; -1 means the limit is reached or the mixer
// granted no more.
int SdlAudioBackend::FreeChannel() {
    for (std::size_t ch = 0; ch < voices_.size(); ++ch)
        if (!Mix().Playing(static_cast<int>(ch))) return static_cast<int>(ch);
    const int had = static_cast<int>(voices_.size());
    if (had >= kMaxChannels) return -1;
    voices_.resize(static_cast<std::size_t>(Mix().AllocateChannels(std::min(had * 2, kMaxChannels))), 0);
    return static_cast<int>(voices_.size()) > had ? had : -1;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    const auto ch = static_cast<std::size_t>(voice & ((1u << kChannelBits) - 1));
    // The whole id is compared, not just its low bits, so a voice whose channel was reused no
    // longer matches. The bounds check comes before the lookup, and 0 is refused because it marks
    // an unowned channel.
    return voice != 0 && ch < voices_.size() && voices_[ch] == voice ? static_cast<int>(ch) : -1;
}

VoiceId SdlAudioBackend::Play(const PlayRequest& request) {
    Mix_Chunk* chunk = ChunkFor(request.clip);
    if (!chunk) return 0;
    const int ch = FreeChannel();
    if (ch < 0) {
        log::Debug("audio: every mixer channel is busy; '{}' is not played", request.clip->name());
        return 0;
    }
    // Set before the start, so that the sound does not begin at the volume the channel's last one
    // left behind.
    Mix().Volume(ch, MixerVolume(request.volume));
    // The loop count is -1 for endless and 0 for once through; the last -1 sets no time limit.
    if (Mix().PlayChannelTimed(ch, chunk, request.loop ? -1 : 0, -1) < 0) {
        log::Error("audio: '{}' cannot be played: {}", request.clip->name(), Mix_GetError());
        return 0;
    }
    // The count is raised first, so an id is never 0, the value for a failed play. The third play,
    // on channel 5, gives 3 * 65536 + 5 = 196613.
    const VoiceId id = (++generation_ << kChannelBits) | static_cast<VoiceId>(ch);
    voices_[static_cast<std::size_t>(ch)] = id;
    return id;
}

void SdlAudioBackend::Stop(VoiceId voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) {
        Mix().HaltChannel(ch);
        voices_[static_cast<std::size_t>(ch)] = 0;
    }
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix().Volume(ch, MixerVolume(volume));
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
    const int ch = ChannelOf(voice);
    // A sound that ran out keeps its id in `voices_` until the channel is used again, so the mixer
    // has to be asked too.
    return ch >= 0 && Mix().Playing(ch) != 0;
}

// The master volume is separate from the channel volumes, so those set while muted are heard once
// it is raised again.
void SdlAudioBackend::SetMuted(bool muted) { Mix().MasterVolume(muted ? 0 : MIX_MAX_VOLUME); }

}  // namespace engine
