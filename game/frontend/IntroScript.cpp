#include "game/frontend/IntroScript.h"

#include "engine/core/Core.h"
#include "engine/prefs/PrefStore.h"
#include "game/frontend/SceneList.h"
#include "game/services/SoundManager.h"

namespace game {

void IntroScript::OnFirstFrame() {
    introVista = engine::Prefs::GetInt("IntroVista", 0);
    if (introVista != 0) {
        engine::SceneManager::LoadScene(std::string(scenes::NameOf(scenes::kMainMenu)));
        return;
    }
    if (SoundManager* sound = SoundManager::instance.get()) sound->StartMusicIntro();
    Play();
}

// A skipped intro counts as seen too: whoever skipped it does not want it again.
void IntroScript::OnFinished() { engine::Prefs::SetInt("IntroVista", 1); }

}  // namespace game
