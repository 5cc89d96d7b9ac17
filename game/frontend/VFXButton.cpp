#include "game/frontend/VFXButton.h"

#include "engine/core/Core.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

namespace game {

void VFXButton::SpawnClickVFX() {
    if (!clickedVFK || !origin) return;
    engine::GameObject* copy = nullptr;
    if (const auto* rect = origin->GetComponent<engine::RectTransform>()) {
        const engine::Camera* camera = engine::Camera::main();
        if (!camera) return;
        const engine::Vector2 centre = rect->screenRect().centre();
        engine::Vector3 at = camera->ScreenToWorldPoint({centre.x, centre.y, 0});
        at.z = 0;
        copy = &engine::Instantiate(*clickedVFK, at, 0);
    } else {
        copy = &engine::Instantiate(*clickedVFK, origin->transform().position(), 0, origin->transform());
    }
    float lifetime = 0;
    if (const auto* burst = copy->GetComponent<engine::ParticleSystem>())
        lifetime = burst->main.duration + burst->main.startLifetime.max();
    engine::Destroy(*copy, lifetime);
}

}  // namespace game
