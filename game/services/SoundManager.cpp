/*
 * Sends clips to three audio sources, checking the stored switch before each play. Music replaces
 * the clip of its one source, while effects and interface sounds are played as one-shots on
 * theirs. Callers pass a clip directly or a name that ClipForName turns into one. A missing source
 * is skipped silently, as is an empty effect clip.
 */
#include "game/services/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/prefs/PrefStore.h"
#include "game/scene/KeepFirstInstance.h"

namespace game {

// Pairs names with pointers to members, so a caller can loop over them and fill the clips of a
// given manager. The array is static because the returned span only points at it.
std::span<const SoundManager::ClipField> SoundManager::ClipFields() {
    static const ClipField fields[] = {
        {&SoundManager::IntroMusic, "IntroMusic"},
        {&SoundManager::StarMusic, "StarMusic"},
        {&SoundManager::CreditsMusic, "CreditsMusic"},
        {&SoundManager::MenuMusic, "MenuMusic"},
        {&SoundManager::backgroundMusic1, "backgroundMusic1"},
        {&SoundManager::backgroundMusic2, "backgroundMusic2"},
        {&SoundManager::backgroundMusic3, "backgroundMusic3"},
        {&SoundManager::backgroundMusic4, "backgroundMusic4"},
        {&SoundManager::backgroundMusic5, "backgroundMusic5"},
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
        {&SoundManager::scroll_ui, "scroll_ui"},
        {&SoundManager::PowerUps, "PowerUps"},
        {&SoundManager::naveIn, "naveIn"},
        {&SoundManager::naveOut, "naveOut"},
    };
    return fields;
}

void SoundManager::OnCreated() { KeepFirstInstance(instance, *this); }

bool SoundManager::IsMusicOn() { return engine::Prefs::GetString("Music", "On") != "Off"; }
bool SoundManager::IsSoundOn() { return engine::Prefs::GetString("Sound", "On") != "Off"; }

// With music off the request is dropped, not remembered: the source keeps its old clip, and
// turning music on later needs a new start call.
void SoundManager::RestartMusicWith(const Clip& clip) {
    if (!IsMusicOn() || !audioSourceMusic) return;
    audioSourceMusic->Stop();
    audioSourceMusic->clip = clip;
    audioSourceMusic->Play();
}

void SoundManager::StartMusic() { RestartMusicWith(StarMusic); }
void SoundManager::StartMusicIntro() { RestartMusicWith(IntroMusic); }
void SoundManager::StartMusicCredits() { RestartMusicWith(CreditsMusic); }

void SoundManager::ChangeMusic(const Clip& clip) {
    if (!IsMusicOn() || !audioSourceMusic) return;
    audioSourceMusic->clip = clip;
    audioSourceMusic->Play();  // from the start, even when it is the clip already playing
}

// Does not ask for the switch, because Settings has already stored "Off" when it calls this.
void SoundManager::StopMusic() {
    if (audioSourceMusic) audioSourceMusic->Stop();
}

// The switch holds back new sounds only; nothing here cuts off a one-shot that is already playing.
void SoundManager::PlaySoundFX(const Clip& clip) {
    if (IsSoundOn() && audioSourceFX && clip) audioSourceFX->PlayOneShot(clip);
}

void SoundManager::PlaySoundIU(const Clip& clip) {
    if (IsSoundOn() && audioSourceUI && clip) audioSourceUI->PlayOneShot(clip);
}

// Matching is exact, and the names are not all those of ClipFields: "BonusLife" gives bonusLife,
// but "bonusLife" matches no line and gives bonus. The result refers to this manager's own field,
// so it must not outlive the manager.
const Clip& SoundManager::ClipForName(const std::string& name) const {
    if (name == "explosion") return explosion;
    if (name == "shortLazer") return shortLazer;
    if (name == "rocket") return rocket;
    if (name == "swirling") return swirling;
    if (name == "ray") return ray;
    if (name == "coin") return coin;
    if (name == "BonusLife") return bonusLife;
    if (name == "BonusShield") return bonusShield;
    if (name == "BonusFullPower") return bonusFullPower;
    return bonus;  // "powerUp" and any other name
}

const Clip& SoundManager::WorldMusic(int world) const {
    // Static because the function returns a reference; a world outside 1 to 5, such as 0, gets
    // this empty clip.
    static const Clip none;
    switch (world) {
        case 1:
            return backgroundMusic1;
        case 2:
            return backgroundMusic2;
        case 3:
            return backgroundMusic3;
        case 4:
            return backgroundMusic4;
        case 5:
            return backgroundMusic5;
        default:
            return none;
    }
}

// Plays on the effects source. An unknown name is still heard, as bonus, unless that clip is
// empty.
void SoundManager::PlaySound(const std::string& name) {
    if (!IsSoundOn()) return;
    const Clip& clip = ClipForName(name);
    if (clip && audioSourceFX) audioSourceFX->PlayOneShot(clip);
}

}  // namespace game
