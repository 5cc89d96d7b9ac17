// PlayerMoving: steers the ship with one finger inside a rectangle derived from
// the camera's view, and flies it to its finish point once the level is won.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace game {

enum class HandlingType : int32_t { pointerPosition = 0, offset = 1 };

struct Borders {
    float minXOffset = 1.5f, maxXOffset = 1.5f, minYOffset = 1.5f, maxYOffset = 1.5f;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

class PlayerMoving : public engine::Component {
public:
    static inline engine::Ref<PlayerMoving> instance;
    static constexpr float kPointerSpeed = 30;  // world units per second, unless the ship says otherwise

    HandlingType handlingType = HandlingType::pointerPosition;
    Borders borders;
    float pointerSpeed = kPointerSpeed;  // toward the finger, world units per second
    bool controlIsActive = true;
    bool isAnimationWinLevel = false;
    float speedAnimFinish = 10;
    engine::Vector3 positionAnimFinish{0, 12, 0};

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void ResizeBorders();
    // The level is won: the finger lets go, and the ship flies to its finish point,
    // where it tells the run (RunEvents::ShipAtFinish).
    void FlyToFinish();

private:
    void Steer();
    void FinishFlight();

    engine::Ref<engine::Camera> mainCamera;
    engine::Vector3 distanseToPointer;
};

}  // namespace game
