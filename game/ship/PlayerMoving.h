// PlayerMoving: steers the ship with one finger inside a rectangle derived from
// the camera's view, and flies it to its finish point once the level is won.
// In offset mode the ship keeps its place relative to the finger, moving
// touchRatio times as far as the finger does; in pointer mode it flies to a
// point fingerOffset above the finger, so the finger never covers it. The
// player's settings choose the mode and both values. A touch that began while
// the ship could not be steered (the tap on the pause panel's Continue, a
// finger already down as play starts) steers from where it is when steering
// first sees it: the ship never jumps to the finger.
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

    HandlingType handlingType = HandlingType::offset;
    float touchRatio = 1;    // offset mode: ship movement per unit of finger movement
    float fingerOffset = 0;  // pointer mode: world units from the finger up to the ship's target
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
    // Takes the mode and its values from the player's settings.
    void ApplySettings();
    // Where, in the world, a finger steers the ship toward `shipTarget`.
    engine::Vector3 FingerFor(engine::Vector3 shipTarget) const;
    // The level is won: the finger lets go, and the ship flies to its finish point,
    // where it tells the run (RunEvents::ShipAtFinish).
    void FlyToFinish();

private:
    void Steer();
    void FinishFlight();

    engine::Ref<engine::Camera> mainCamera;
    // Where the steering touch began, and where the ship was then; anchored
    // while they belong to the touch that steers now.
    engine::Vector3 fingerAnchor, shipAnchor;
    bool anchored = false;
};

}  // namespace game
