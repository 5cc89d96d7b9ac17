/*
 * Waits out destructionTime, then lets the pool's Release deactivate or destroy the object.
 */
#include "game/scene/VisualEffect.h"

#include "engine/core/Core.h"
#include "game/scene/PoolingController.h"

namespace game {

engine::Routine VisualEffect::RemoveLater() {
    co_await engine::Wait(destructionTime);
    PoolingController::Release(gameObject(), isPooled);
}

}  // namespace game
