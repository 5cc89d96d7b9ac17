// SelectorNaveEventAnimator: on each ship of the hangar, hears the events of its
// take-off animation — the engine sounds, and at the end the move to the game.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// SelectorNaveEventAnimator: "ship selector".
class SelectorNaveEventAnimator : public engine::Component {
public:
    void SoundOnAnimIn();
    void SoundOnAnimOut();
    void OnCompleteAnimacion();  // "animation"
    bool ReceiveMessage(const std::string& name) override;
};

}  // namespace game
