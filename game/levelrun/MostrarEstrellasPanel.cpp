/*
 * Turns the star count of the current level into images on the win panel. ReceiveMessage maps a
 * message name to a method: ShowStar enables the images and hands the count to the animator, while
 * the reward messages have the run update its text and then play the coin sound. Deactivating the
 * panel disables the images, so the next showing starts with none.
 */
#include "game/levelrun/MostrarEstrellasPanel.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/levelrun/GameController.h"
#include "game/progress/GalaxyManager.h"
#include "game/services/SoundManager.h"

namespace game {

namespace {
engine::Image* ImageOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponent<engine::Image>() : nullptr;
}
// Takes a pointer to member, so the clip is read only once the sound service is known to exist.
void PlayFX(Clip SoundManager::*clip) {
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySoundFX(s->*clip);
}
}  // namespace

void MostrarEstrellasPanel::ShowStar() {
    const GalaxyManager* gm = GalaxyManager::instance.get();
    if (!gm) return;
    // The clamp keeps the loop inside the list: 3 stars with two images set give n = 2.
    const int n = std::clamp(gm->StarsOf(gm->cLevel), 0, static_cast<int>(star.size()));
    for (int i = 0; i < n; ++i) {
        if (!star[i]) continue;
        star[i]->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
        if (engine::Image* image = ImageOf(star[i])) image->SetEnabled(true);
    }
    // Runs for 0 stars too, and still counts a slot that was skipped as empty.
    if (anim) anim->SetInteger("Start", n);
}

void MostrarEstrellasPanel::HideStar() {
    for (const auto& s : star)
        if (engine::Image* image = ImageOf(s)) image->SetEnabled(false);
}

void MostrarEstrellasPanel::Effect() { PlayFX(&SoundManager::getStar); }

void MostrarEstrellasPanel::RecivedRewardWinCoin() {
    if (GameController::instance) GameController::instance->UpdateTextCoinRecived();
    PlayFX(&SoundManager::coin);
}

void MostrarEstrellasPanel::RecivedRewardWinEnergy() {
    if (GameController::instance) GameController::instance->UpdateTextEnergyRecived();
    PlayFX(&SoundManager::coin);
}

bool MostrarEstrellasPanel::ReceiveMessage(const std::string& name) {
    if (name == "ShowStar")
        ShowStar();
    else if (name == "Effect")
        Effect();
    else if (name == "RecivedRewardWinCoin")
        RecivedRewardWinCoin();
    else if (name == "RecivedRewardWinEnergy")
        RecivedRewardWinEnergy();
    else
        return false;
    return true;
}

}  // namespace game
