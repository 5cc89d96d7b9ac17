#include "game/scene/DestroyByTime.h"

#include "engine/core/Core.h"

namespace game {

void DestroyByTime::OnActivated() {
    if (isPooled)
        StartRoutine(DeactivateLater());  // ends with an early deactivation: no stale countdown
    else
        engine::Destroy(gameObject(), lifetime);
}

engine::Routine DestroyByTime::DeactivateLater() {
    co_await engine::Wait(lifetime);
    gameObject().SetActive(false);
}

}  // namespace game
