// BackdropDim: a dark veil between the backdrop (nebulae, planets) and the
// play, as strong as the background-dim setting, for players who find the
// field busy. Its sprite covers the camera's view.
#pragma once

#include "engine/core/Component.h"

namespace game {

class BackdropDim : public engine::Component {
public:
    void OnFirstFrame() override { Apply(); }
    // Takes the strength from the player's settings.
    void Apply();
};

}  // namespace game
