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
    const std::pair<game::Clip SoundManager::*, const char*> clips[] = {
        {&SoundManager::IntroMusic, "IntroMusic"},
        {&SoundManager::StarMusic, "StarMusic"},
        {&SoundManager::CreditsMusic, "CreditsMusic"},
        {&SoundManager::MenuMusic, "MenuMusic"},
        {&SoundManager::backgroundMusic1, "backgroundMusic1"},
        {&SoundManager::backgroundMusic2, "backgroundMusic2"},
        {&SoundManager::getStar, "getStar"},
        {&SoundManager::gameOver, "gameOver"},
        {&SoundManager::shortLazer, "shortLazer"},
        {&SoundManager::rocket, "rocket"},
        {&SoundManager::swirling, "swirling"},
        {&SoundManager::ray, "ray"},
        {&SoundManager::explosion, "explosion"},
        {&SoundManager::impact, "impact"},
        {&SoundManager::coin, "coin"},
        {&SoundManager::bonus, "bonus"},
        {&SoundManager::bonusLife, "bonusLife"},
        {&SoundManager::bonusFullPower, "bonusFullPower"},
        {&SoundManager::bonusShield, "bonusShield"},
        {&SoundManager::clic_ui, "clic_ui"},
    };
    for (const auto& [field, name] : clips) sound->*field = MakeClip(name);
    rt.Step();
}

std::string SoundFixture::LastPlayed(const std::string& channel) {
    const auto& records = audio().records();
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (it->source == channel && it->action != engine::AudioRecord::Action::Stop) return it->clip;
    return "";
}

game::Clip SoundFixture::MakeClip(const std::string& name) {
    return std::make_shared<const engine::AudioClip>(name, std::vector<float>(44100, 0.0f));  // a second of silence
}

}  // namespace testing_support
