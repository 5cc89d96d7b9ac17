// Settings: the music and sound switches of a settings panel (the pause panel),
// shown by the two icons' animators and toggled by their buttons.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace game {

class Settings : public engine::Component {
public:
    static inline engine::Ref<Settings> instance;

    engine::Ref<engine::GameObject> musicIcon, soundIcon;

    void OnCreated() override;
    void OnFirstFrame() override;
    void Init();
    void SoundButtonPush();
    void MusicButtonPush();
    void SwitchSoundOff();
    void SwitchSoundOn();
    void SwitchMusicOff();
    void SwitchMusicOn();
    static bool IsSoundOn();
    static bool IsMusicOn();

private:
    static void Fire(const engine::Ref<engine::GameObject>& icon, const char* trigger);
};

}  // namespace game
