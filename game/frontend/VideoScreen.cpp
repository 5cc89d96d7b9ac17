#include "game/frontend/VideoScreen.h"

#include "engine/core/Core.h"
#include "game/frontend/SceneList.h"
#include "game/services/Localization.h"
#include "game/services/SoundManager.h"

namespace game {

void VideoScreen::Play() {
    const bool spanish = Localization::GetSystemLaguage() == 1;
    if (panelVideoEspanol) panelVideoEspanol->SetActive(spanish);
    if (panelVideoIngles) panelVideoIngles->SetActive(!spanish);
    StartRoutine(PlayVideo());
}

engine::Routine VideoScreen::PlayVideo() {
    co_await engine::Wait(timeVideo);
    Finish();
}

void VideoScreen::Skip() {
    if (finished_) return;
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySoundIU(sound->clic_ui);
    Finish();
}

void VideoScreen::Finish() {
    if (finished_) return;
    finished_ = true;
    OnFinished();
    engine::SceneManager::LoadScene(std::string(scenes::NameOf(scenes::kMainMenu)));
}

}  // namespace game
