/*
 * Reports the touch through RunEvents, so it needs no GameController; the object is deactivated
 * even when no run listens.
 */
#include "game/pickups/Energy.h"

#include "engine/physics/Collider2D.h"
#include "game/levelrun/RunEvents.h"
#include "game/scene/Tags.h"

namespace game {

void Energy::OnTriggerBegin(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(tags::kPlayer)) return;
    if (RunEvents* run = RunEvents::Current()) run->EnergyCollected();
    gameObject().SetActive(false);
}

}  // namespace game
