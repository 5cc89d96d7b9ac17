// On the animated panels (start overlay, pause, game over, win): receives the
// events their animations fire and passes them on to the run.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class PanelEventAnimator : public engine::Component {
public:
    void FinAnimacionInicio();
    void FinAnimacionPausePanel();
    void FinAnimacionGamOverPanel() {}
    void CallShowStar();
    bool ReceiveMessage(const std::string& name) override;
};

}  // namespace game
