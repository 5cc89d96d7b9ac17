/*
 * Passes the animation's end-of-shower message on to the current run, and does nothing when there
 * is no run.
 */
#include "game/enemies/Asteroides.h"

#include "game/levelrun/RunEvents.h"

namespace game {

void Asteroides::FinLluviaAsteroides() {
    if (RunEvents* run = RunEvents::Current()) run->AsteroidShowerEnded();
}

bool Asteroides::ReceiveMessage(const std::string& name) {
    if (name != "FinLluviaAsteroides") return false;
    FinLluviaAsteroides();
    return true;
}

}  // namespace game
