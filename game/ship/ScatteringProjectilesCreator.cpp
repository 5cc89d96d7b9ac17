/*
 * Works out the bullets' directions, takes one pooled bullet for each, and destroys the emitter on
 * the same first frame. A spread above 0 gives the fan, otherwise the ring.
 */
#include "game/ship/ScatteringProjectilesCreator.h"

#include "engine/core/Core.h"
#include "game/scene/DirectMoving.h"
#include "game/scene/PoolingController.h"

namespace game {

std::vector<float> ScatteringProjectilesCreator::RingAngles(int count) {
    std::vector<float> out;
    if (count <= 0) return out;
    out.reserve(count);
    const int step = 360 / count;  // whole degrees: 7 bullets leave a 3 degree gap
    // Angles are not wrapped: 8 bullets run from 270 in steps of 45 up to 585.
    float a = 270;
    for (int i = 0; i < count; ++i, a += static_cast<float>(step)) out.push_back(a);
    return out;
}

std::vector<float> ScatteringProjectilesCreator::FanAngles(int count, float spread) {
    constexpr float kDown = 180;
    // One bullet goes straight down; the formula below would divide by zero for it.
    if (count <= 1) return count == 1 ? std::vector<float>{kDown} : std::vector<float>{};
    std::vector<float> out;
    out.reserve(count);
    // Both edges are included: 3 bullets over 60 degrees get 150, 180 and 210.
    for (int i = 0; i < count; ++i)
        out.push_back(kDown - spread / 2 + spread * static_cast<float>(i) / static_cast<float>(count - 1));
    return out;
}

void ScatteringProjectilesCreator::OnFirstFrame() {
    if (projectile && PoolingController::instance) {
        for (float a : spread > 0 ? FanAngles(count, spread) : RingAngles(count)) {
            angle = a;
            engine::GameObject& bullet = PoolingController::instance->GetPoolingObject(*projectile);
            bullet.transform().SetPosition(transform().position());
            bullet.transform().SetRotation(angle + transform().rotation());  // a turned emitter turns its ring
            if (auto* mover = bullet.GetComponent<DirectMoving>()) mover->speed = speed;
            bullet.SetActive(true);
        }
    }
    // Runs even when nothing could be fired.
    engine::Destroy(gameObject());
}

}  // namespace game
