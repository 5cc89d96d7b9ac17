#include "game/frontend/IntroScript.h"

#include "engine/core/Core.h"
#include "game/frontend/SceneList.h"
#include "game/progress/GalaxyManager.h"
#include "game/services/SoundManager.h"

namespace game {

void IntroScript::OnFirstFrame() {
    introVista = GalaxyManager::IntroSeen() ? 1 : 0;
    if (introVista != 0) {
        engine::SceneManager::LoadScene(std::string(scenes::NameOf(scenes::kMainMenu)));
        return;
    }
    if (SoundManager* sound = SoundManager::instance.get()) sound->StartMusicIntro();
    Play();
}

// A skipped intro counts as seen too: whoever skipped it does not want it again.
void IntroScript::OnFinished() { GalaxyManager::SaveIntroSeen(); }

}  // namespace game
