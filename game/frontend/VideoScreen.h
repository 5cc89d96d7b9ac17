// VideoScreen: what the intro and the credits share. Each shows the panel of
// the player's language (Spanish or the default) for `timeVideo` seconds, with
// its own music, then goes on to the main menu; a tap or the back button ends
// it at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class VideoScreen : public engine::Component {
public:
    float timeVideo = 5;
    engine::Ref<engine::GameObject> panelVideoEspanol;
    engine::Ref<engine::GameObject> panelVideoIngles;

    // Ends the screen now: a tap anywhere or the back button.
    void Skip();

protected:
    // Shows the panel of the player's language, starts the music, and ends the
    // screen once the time is up.
    void Play();
    // What ending the screen stores, if anything (the intro: that it was seen).
    virtual void OnFinished() {}

private:
    engine::Routine PlayVideo();
    void Finish();
    bool finished_ = false;
};

}  // namespace game
