// SoundManager: the audio service of the whole app, with three channels (music,
// interface sounds, game effects) and the named clips every other component plays
// through it. The switches "Music" and "Sound" are read from the preference store
// afresh on every call: only the exact value "Off" means off.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

using Clip = std::shared_ptr<const engine::AudioClip>;

class SoundManager : public engine::Component {
public:
    static inline engine::Ref<SoundManager> instance;

    engine::Ref<engine::AudioSource> audioSourceMusic, audioSourceUI, audioSourceFX;
    Clip IntroMusic, StarMusic, CreditsMusic, MenuMusic;
    Clip backgroundMusic1, backgroundMusic2, backgroundMusic3, backgroundMusic4, backgroundMusic5;
    Clip getStar, gameOver, shortLazer, rocket, swirling, ray, explosion, impact, coin, bonus, bonusLife,
        bonusFullPower, bonusShield, clic_ui, scroll_ui, PowerUps, naveIn, naveOut;

    // Each clip above with the name of the sound it holds, for whoever fills them.
    struct ClipField {
        Clip SoundManager::*clip;
        const char* name;
    };
    static std::span<const ClipField> ClipFields();

    void OnCreated() override;

    static bool IsMusicOn();
    static bool IsSoundOn();
    void StartMusic();
    void StartMusicIntro();
    void StartMusicCredits();
    void ChangeMusic(const Clip& clip);
    void StopMusic();
    void PlaySoundFX(const Clip& clip);
    void PlaySoundIU(const Clip& clip);  // "UI", letters swapped
    void PlaySound(const std::string& name);

    // The clip a sound name plays; names outside the table play `bonus`.
    const Clip& ClipForName(const std::string& name) const;
    // A music loop of the five worlds, 1 to 5.
    const Clip& WorldMusic(int world) const;

private:
    void RestartMusicWith(const Clip& clip);
};

}  // namespace game
