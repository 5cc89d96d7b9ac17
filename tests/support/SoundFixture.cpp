/*
 * Wires a SoundManager by hand, with a source on each of three child objects, and reads the audio
 * records back to tell which clip a channel played last.
 */
#include "support/SoundFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

namespace testing_support {

using game::SoundManager;

void SoundFixture::SetUp() {
    engine::GameObject& go = engine::CreateObject("SoundManager");
    sound = &go.AddComponent<SoundManager>();
    sound->audioSourceMusic = go.AddChild("Music").AddComponent<engine::AudioSource>();
    sound->audioSourceMusic->loop = true;
    sound->audioSourceUI = go.AddChild("UI").AddComponent<engine::AudioSource>();
    sound->audioSourceFX = go.AddChild("FX").AddComponent<engine::AudioSource>();
    // Each entry pairs a member pointer with a name, so a field listed in ClipFields gets its clip
    // here without further code.
    for (const auto& [field, name] : SoundManager::ClipFields()) sound->*field = MakeClip(name);
    rt.Step();
}

std::string SoundFixture::LastPlayed(const std::string& channel) {
    const auto& records = audio().records();
    // Going backwards and passing over Stop records means a clip that was played and then stopped
    // is still the answer.
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (it->source == channel && it->action != engine::AudioRecord::Action::Stop) return it->clip;
    return "";
}

game::Clip SoundFixture::MakeClip(const std::string& name) {
    return std::make_shared<const engine::AudioClip>(name, std::vector<float>(44100, 0.0f));  // a second of silence
}

}  // namespace testing_support
