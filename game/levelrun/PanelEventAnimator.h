// On the animated panels (start overlay, pause, game over, win): receives the
// events their animations fire and passes them on to the run.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class PanelEventAnimator : public engine::Component {
public:
    void FinAnimacionInicio();          // "end of the start animation"
    void FinAnimacionPausePanel();      // "end of the pause panel's animation"
    void FinAnimacionGamOverPanel() {}  // "end of the game-over panel's animation"
    void CallShowStar();
    bool ReceiveMessage(const std::string& name) override;
};

}  // namespace game
