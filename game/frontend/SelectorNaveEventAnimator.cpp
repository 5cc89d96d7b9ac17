#include "game/frontend/SelectorNaveEventAnimator.h"

#include "game/frontend/LevelChanger.h"
#include "game/frontend/SceneList.h"
#include "game/services/SoundManager.h"

namespace game {

namespace {

void PlayEffect(Clip SoundManager::*clip) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySoundFX(sound->*clip);
}

}  // namespace

void SelectorNaveEventAnimator::SoundOnAnimIn() { PlayEffect(&SoundManager::naveIn); }

void SelectorNaveEventAnimator::SoundOnAnimOut() { PlayEffect(&SoundManager::naveOut); }

void SelectorNaveEventAnimator::OnCompleteAnimacion() { LevelChanger::GoTo(scenes::kGame); }

bool SelectorNaveEventAnimator::ReceiveMessage(const std::string& name) {
    if (name == "SoundOnAnimIn")
        SoundOnAnimIn();
    else if (name == "SoundOnAnimOut")
        SoundOnAnimOut();
    else if (name == "OnCompleteAnimacion")
        OnCompleteAnimacion();
    else
        return false;
    return true;
}

}  // namespace game
