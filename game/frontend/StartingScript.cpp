#include "game/frontend/StartingScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/LevelChanger.h"
#include "game/frontend/SceneList.h"
#include "game/progress/GalaxyManager.h"
#include "game/services/Localization.h"
#include "game/services/MobileAdsScript.h"
#include "game/services/Services.h"
#include "game/services/SoundManager.h"

namespace game {

void StartingScript::Click() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySoundIU(sound->clic_ui);
}

void StartingScript::ShowSprite(const engine::Ref<engine::GameObject>& button, const engine::SpriteRef& sprite) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->sprite = sprite;
}

void StartingScript::OnFirstFrame() {
    ShowSprite(MusicButton, SoundManager::IsMusicOn() ? MusicOnSprite : MusicOffSprite);
    ShowSprite(SoundButton, SoundManager::IsSoundOn() ? SoundOnSprite : SoundOffSprite);
    if (Localization::Instance && textPlayButton) textPlayButton->text = Localization::Instance->GetString("start");
    if (SoundManager* sound = SoundManager::instance.get()) sound->ChangeMusic(sound->StarMusic);
    if (MobileAdsScript::Instance) MobileAdsScript::Instance->PerdirBannerBotton();
}

void StartingScript::OnDeactivated() {
    if (MobileAdsScript::Instance) MobileAdsScript::Instance->OcultarBanner();
}

void StartingScript::LoadMainScene() {
    Click();
    ShowSprite(playButton, loadingButtonSprite);
    LevelChanger::GoTo(scenes::kLevelSelect);
}

void StartingScript::OpenSettings() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySoundIU(sound->scroll_ui);
    if (SettingsButton)
        if (auto* drawer = SettingsButton->GetComponent<engine::Animator>())
            drawer->SetTrigger(settingsAreOpen ? "Close" : "Open");
    settingsAreOpen = !settingsAreOpen;
}

void StartingScript::SwitchMusic() {
    Click();
    const bool turnOn = !SoundManager::IsMusicOn();
    engine::Prefs::SetString("Music", turnOn ? "On" : "Off");
    ShowSprite(MusicButton, turnOn ? MusicOnSprite : MusicOffSprite);
    if (SoundManager* sound = SoundManager::instance.get()) turnOn ? sound->StartMusic() : sound->StopMusic();
}

void StartingScript::SwitchSound() {
    Click();
    const bool turnOn = !SoundManager::IsSoundOn();
    engine::Prefs::SetString("Sound", turnOn ? "On" : "Off");
    ShowSprite(SoundButton, turnOn ? SoundOnSprite : SoundOffSprite);
}

// Straight to the hangar: the run it launches is the furthest level open, as
// level select's continue would pick.
void StartingScript::OpenHangar() {
    Click();
    if (GalaxyManager* progress = GalaxyManager::instance.get()) progress->Init();
    LevelChanger::GoTo(scenes::kHangar);
}

void StartingScript::OpenCredits() {
    Click();
    LevelChanger::GoTo(scenes::kCredits);
}

void StartingScript::OpenLeaderboard() {
    Click();
    if (Services* services = Services::instance.get()) services->ShowLeaderboard();
}

void StartingScript::Quit() {
    Click();
    if (engine::Application::CanQuit()) engine::Application::Quit();
}

void StartingScript::Back() {
    if (settingsAreOpen)
        OpenSettings();
    else
        Quit();
}

}  // namespace game
