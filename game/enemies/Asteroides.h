// On the object that plays an asteroid shower: its animation calls
// FinLluviaAsteroides at the end, and the run writes off what is left of the
// shower, since killed asteroids never count down the waves.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Asteroides: "asteroids".
class Asteroides : public engine::Component {
public:
    void FinLluviaAsteroides();  // "end of the asteroid shower"
    bool ReceiveMessage(const std::string& name) override;
};

}  // namespace game
