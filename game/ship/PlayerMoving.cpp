#include "game/ship/PlayerMoving.h"

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "game/levelrun/RunEvents.h"

namespace game {

using engine::Vector3;

void PlayerMoving::OnCreated() {
    if (!instance) instance = this;
}

void PlayerMoving::OnFirstFrame() {
    mainCamera = engine::Camera::main();
    ResizeBorders();
}

void PlayerMoving::ResizeBorders() {
    if (!mainCamera) return;
    const Vector3 bottomLeft = mainCamera->ViewportToWorldPoint({0, 0, 0});
    const Vector3 bottomRight = mainCamera->ViewportToWorldPoint({1, 0, 0});
    const Vector3 topLeft = mainCamera->ViewportToWorldPoint({0, 1, 0});
    borders.minX = bottomLeft.x + borders.minXOffset;
    borders.minY = bottomLeft.y + borders.minYOffset;
    borders.maxX = bottomRight.x - borders.maxXOffset;
    borders.maxY = topLeft.y - borders.maxYOffset;
}

void PlayerMoving::OnFrame() {
    if (controlIsActive) {
        Steer();
        const Vector3 p = transform().position();
        transform().SetPosition(
            {std::clamp(p.x, borders.minX, borders.maxX), std::clamp(p.y, borders.minY, borders.maxY), 0});
    }
    if (isAnimationWinLevel) FinishFlight();
}

void PlayerMoving::Steer() {
    if (engine::Input::touchCount() != 1 || !mainCamera) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    Vector3 point = mainCamera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    point.z = transform().position().z;
    if (handlingType == HandlingType::pointerPosition) {
        transform().SetPosition(
            Vector3::MoveTowards(transform().position(), point, pointerSpeed * engine::Time::deltaTime()));
    } else {
        if (touch.phase == engine::TouchPhase::Began) distanseToPointer = point - transform().position();
        transform().SetPosition(point - distanseToPointer);
    }
}

void PlayerMoving::FlyToFinish() {
    controlIsActive = false;
    isAnimationWinLevel = true;
}

void PlayerMoving::FinishFlight() {
    transform().SetPosition(
        Vector3::MoveTowards(transform().position(), positionAnimFinish, speedAnimFinish * engine::Time::deltaTime()));
    if (Vector3::Distance(transform().position(), positionAnimFinish) < 0.001f) {
        isAnimationWinLevel = false;  // before the call: GameWin comes once per flight
        if (RunEvents* run = RunEvents::Current()) run->ShipAtFinish();
    }
}

}  // namespace game
