#include "game/frontend/SwipeHandler.h"

#include <cmath>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/frontend/LevelMenu.h"

namespace game {

namespace {

// The force is worked out as on a phone drawing 60 frames a second, whatever
// the frame rate here, so that a flick feels the same everywhere.
constexpr float kReferenceFrame = 1.0f / 60;

engine::Vector3 ScreenPoint(engine::Vector2 p) { return {p.x, 0, p.y}; }

}  // namespace

void SwipeHandler::OnFirstFrame() {
    if (engine::GameObject* canvas = engine::Find("Canvas")) levelMenu = canvas->GetComponent<LevelMenu>();
}

float SwipeHandler::CanvasUnitsPerPixel() const {
    const engine::Canvas* canvas = levelMenu ? levelMenu->gameObject().GetComponent<engine::Canvas>() : nullptr;
    const float scale = canvas ? canvas->scaleFactor() : engine::Canvas::DefaultScaleFactor();
    return scale > 0 ? 1 / scale : 1;
}

float SwipeHandler::ForceOf(engine::Vector3 movement, float seconds) const {
    const float length = std::hypot(movement.x, movement.z) * CanvasUnitsPerPixel();
    const float signedLength = 0.35f * length * kReferenceFrame * (movement.x < 0 ? -1.0f : 1.0f);
    const float force = seconds > 0 ? signedLength / seconds : (signedLength < 0 ? -maxForce : maxForce);
    return std::clamp(force, -maxForce, maxForce);
}

void SwipeHandler::OnFrame() {
    if (!levelMenu || engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    const engine::Vector3 at = ScreenPoint(touch.position);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            startTime = engine::Time::time();
            finalPosition = {};
            startpos = oldpos = at;
            dragging_ = false;
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary: {
            if (!handleSwipes || at.x == oldpos.x) break;
            const float perPixel = CanvasUnitsPerPixel();
            dragging_ = dragging_ || std::abs(at.x - startpos.x) * perPixel >= kTapSlop;
            if (!dragging_) break;  // until then the finger is taken for a tap
            levelMenu->move((at.x - oldpos.x) * perPixel);
            oldpos = at;
            break;
        }
        case engine::TouchPhase::Canceled:
            levelMenu->swipePage(maxForce);
            break;
        case engine::TouchPhase::Ended:
            endpos = at;
            finalPosition = endpos - startpos;
            levelMenu->swipePage(ForceOf(finalPosition, engine::Time::time() - startTime));
            break;
    }
}

}  // namespace game
