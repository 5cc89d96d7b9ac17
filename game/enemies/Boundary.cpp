/*
 * Sizes a trigger box from the main camera's view and clears away tagged objects that leave it.
 * Objects with other tags are left alone.
 */
#include "game/enemies/Boundary.h"

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/camera/Camera.h"
#include "game/scene/PoolingController.h"
#include "game/scene/Tags.h"
#include "game/ship/Projectile.h"

namespace game {

void Boundary::OnFirstFrame() {
    boundareCollider = gameObject().GetComponent<engine::BoxCollider2D>();
    ResizeCollider();
}

// The corner is doubled to get the full size, which fits a camera centred on the origin: a corner
// at (3, 5) makes a box of 9 by 15. Without a camera or collider the size stays as it was.
void Boundary::ResizeCollider() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !boundareCollider) return;
    const engine::Vector3 corner = camera->ViewportToWorldPoint({1, 1, 0});
    boundareCollider->SetSize({2 * corner.x * 1.5f, 2 * corner.y * 1.5f});
}

void Boundary::OnTriggerEnd(engine::Collider2D& other) {
    engine::GameObject& leaving = other.gameObject();
    // Only what flies out counts: an object deactivated inside the field (a shot
    // that hit, a dead pooled asteroid) has not left it.
    if (!leaving.activeInHierarchy()) return;
    if (leaving.CompareTag(tags::kProjectile)) {
        const Projectile* p = leaving.GetComponent<Projectile>();
        // A projectile-tagged object lacking the component is released as not pooled.
        PoolingController::Release(leaving, p && p->isPooled);
    } else if (leaving.CompareTag(tags::kRocket)) {
        // Rockets are only switched off, so the object remains for reuse.
        leaving.SetActive(false);
    } else if (leaving.CompareTag(tags::kBonus) || leaving.CompareTag(tags::kPlanet) ||
               leaving.CompareTag(tags::kAsteroid)) {
        engine::Destroy(leaving);
    }
}

}  // namespace game
