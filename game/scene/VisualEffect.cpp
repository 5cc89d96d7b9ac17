#include "game/scene/VisualEffect.h"

#include "engine/core/Core.h"

namespace game {

engine::Routine VisualEffect::RemoveLater() {
    co_await engine::Wait(destructionTime);
    if (isPooled)
        gameObject().SetActive(false);
    else
        engine::Destroy(gameObject());
}

}  // namespace game
