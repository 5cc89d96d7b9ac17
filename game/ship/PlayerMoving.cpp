/*
 * Steers the ship by a single finger, holds it inside the camera's view, and flies it to the
 * finish point after a win. OnFrame steers first and then clamps, so neither steering mode needs
 * to know the borders. Relative steering works from a pair of anchors, the finger's and the
 * ship's, taken together when a touch begins or control returns. FlyToFinish turns steering off,
 * and with it the clamp, so the last flight may leave the borders.
 */
#include "game/ship/PlayerMoving.h"

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "game/levelrun/RunEvents.h"
#include "game/services/PlayerSettings.h"

namespace game {

using engine::Vector3;

void PlayerMoving::OnCreated() {
    if (!instance) instance = this;
}

void PlayerMoving::OnFirstFrame() {
    // Needed before ResizeBorders, which leaves the borders unchanged without a camera.
    mainCamera = engine::Camera::main();
    ResizeBorders();
    ApplySettings();
}

// Copies the stored values, so a change on the settings screen takes effect only when this runs
// again.
void PlayerMoving::ApplySettings() {
    handlingType = PlayerSettings::Get(Setting::SteeringMode) == PlayerSettings::kRelative
                       ? HandlingType::offset
                       : HandlingType::pointerPosition;
    touchRatio = PlayerSettings::Get(Setting::TouchRatio);
    fingerOffset = PlayerSettings::Get(Setting::FingerOffset);
}

Vector3 PlayerMoving::FingerFor(Vector3 shipTarget) const {
    if (handlingType == HandlingType::pointerPosition) return shipTarget - Vector3{0, fingerOffset, 0};
    return fingerAnchor + (shipTarget - shipAnchor) / touchRatio;
}

void PlayerMoving::ResizeBorders() {
    if (!mainCamera) return;
    const Vector3 bottomLeft = mainCamera->ViewportToWorldPoint({0, 0, 0});
    const Vector3 bottomRight = mainCamera->ViewportToWorldPoint({1, 0, 0});
    const Vector3 topLeft = mainCamera->ViewportToWorldPoint({0, 1, 0});
    // The offsets narrow the view: a left edge at -3 with an offset of 0.5 gives minX = -2.5. They
    // must leave each minimum no greater than its maximum, as std::clamp requires.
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
    } else {
        // Forgets the anchors, so the ship does not jump by what the finger moved while control
        // was off.
        anchored = false;
    }
    if (isAnimationWinLevel) FinishFlight();
}

void PlayerMoving::Steer() {
    // A second finger also drops the anchors; back at one finger, steering starts afresh from
    // where the ship is.
    if (engine::Input::touchCount() != 1 || !mainCamera) {
        anchored = false;
        return;
    }
    const engine::Touch touch = engine::Input::GetTouch(0);
    Vector3 point = mainCamera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    point.z = transform().position().z;
    if (handlingType == HandlingType::pointerPosition) {
        const Vector3 target = point + Vector3{0, fingerOffset, 0};
        transform().SetPosition(
            Vector3::MoveTowards(transform().position(), target, pointerSpeed * engine::Time::deltaTime()));
    } else {
        if (touch.phase == engine::TouchPhase::Began || !anchored) {
            fingerAnchor = point;
            shipAnchor = transform().position();
            anchored = true;
        }
        // Measured from the anchors, not from the last frame: 2 units of finger at ratio 1.5 put
        // the ship 3 units from shipAnchor. A finger that overshoots a border must come back by
        // the excess before the ship leaves it.
        transform().SetPosition(shipAnchor + (point - fingerAnchor) * touchRatio);
        // Checked after the move, so the touch's last position still counts.
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) anchored = false;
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
