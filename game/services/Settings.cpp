/*
 * Toggles the stored "Music" and "Sound" switches and plays the matching icon animations. The
 * store is the only state: a button reads the current value from it and switches to the opposite.
 * Music also has to be stopped or started at once, while sound effects read their switch at each
 * play.
 */
#include "game/services/Settings.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "game/services/SoundManager.h"

namespace game {

void Settings::OnCreated() {
    if (!instance) instance = this;
}

void Settings::OnFirstFrame() {
    // Icons that start hidden are not set up here; Init then has to be called when they appear.
    if (soundIcon && soundIcon->activeSelf()) Init();
}

bool Settings::IsSoundOn() { return SoundManager::IsSoundOn(); }
bool Settings::IsMusicOn() { return SoundManager::IsMusicOn(); }

// A missing icon or animator is skipped, so the switches work without pictures.
void Settings::Fire(const engine::Ref<engine::GameObject>& icon, const char* trigger) {
    if (!icon) return;
    if (auto* animator = icon->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

void Settings::Init() {
    Fire(soundIcon, IsSoundOn() ? "IsActive" : "NotActive");
    Fire(musicIcon, IsMusicOn() ? "Active" : "NotActive");
}

void Settings::SoundButtonPush() { IsSoundOn() ? SwitchSoundOff() : SwitchSoundOn(); }
void Settings::MusicButtonPush() { IsMusicOn() ? SwitchMusicOff() : SwitchMusicOn(); }

void Settings::SwitchSoundOff() {
    engine::Prefs::SetString("Sound", "Off");
    Fire(soundIcon, "Off");
}

void Settings::SwitchSoundOn() {
    engine::Prefs::SetString("Sound", "On");
    Fire(soundIcon, "On");
}

void Settings::SwitchMusicOff() {
    engine::Prefs::SetString("Music", "Off");
    Fire(musicIcon, "Off");
    if (SoundManager::instance) SoundManager::instance->StopMusic();
}

void Settings::SwitchMusicOn() {
    // Stored before StartMusic, which reads the switch and would do nothing while it still said
    // "Off".
    engine::Prefs::SetString("Music", "On");
    Fire(musicIcon, "On");
    if (SoundManager::instance) SoundManager::instance->StartMusic();
}

}  // namespace game
