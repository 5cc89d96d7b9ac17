// StartingScript: the main menu. Play leads to level select; the settings
// drawer holds the music and sound switches; the hangar, the credits and (on a
// desktop) quitting are a press away.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/sprite/Sprite.h"

namespace engine {
class Text;
}

namespace game {

class StartingScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::Text> textPlayButton;
    engine::SpriteRef loadingButtonSprite;
    engine::Ref<engine::GameObject> SettingsButton;  // the drawer, with triggers "Open" and "Close"
    engine::Ref<engine::GameObject> MusicButton, SoundButton;
    engine::SpriteRef MusicOnSprite, MusicOffSprite, SoundOnSprite, SoundOffSprite;
    bool settingsAreOpen = false;

    void OnFirstFrame() override;
    void OnDeactivated() override;

    void LoadMainScene();
    void OpenSettings();
    void SwitchMusic();
    void SwitchSound();
    void OpenHangar();
    void OpenCredits();
    void OpenLeaderboard();
    void Quit();
    // The back button: closes the settings drawer when it is open, else leaves
    // the game where the platform lets it.
    void Back();

private:
    static void Click();
    static void ShowSprite(const engine::Ref<engine::GameObject>& button, const engine::SpriteRef& sprite);
};

}  // namespace game
