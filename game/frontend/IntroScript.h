// IntroScript: the intro, shown on the first launch only. Once it has played
// to its end (or been skipped) the progress store notes it (SaveIntroSeen) and
// later launches go straight to the main menu.
#pragma once

#include "game/frontend/VideoScreen.h"

namespace game {

class IntroScript : public VideoScreen {
public:
    int introVista = 0;  // "intro seen"

    void OnFirstFrame() override;

protected:
    void OnFinished() override;
};

}  // namespace game
