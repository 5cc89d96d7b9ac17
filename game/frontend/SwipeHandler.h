// SwipeHandler: reads the first finger on level select and drags the page strip
// with it; on release it tells LevelMenu how hard the strip was flicked.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class LevelMenu;

class SwipeHandler : public engine::Component {
public:
    // A finger that has moved less than this far (canvas units) since it went
    // down is a tap, not a drag: a press on a level button still counts.
    static constexpr float kTapSlop = 16;

    bool handleSwipes = true;
    float maxForce = 15;
    float startTime = 0;
    engine::Vector3 startpos, endpos, oldpos;
    engine::Vector3 finalPosition;
    engine::Ref<LevelMenu> levelMenu;

    void OnFirstFrame() override;
    void OnFrame() override;

    // The flick force of a release: signed like the movement, its size growing
    // with the speed of the finger in canvas units per second, clamped to maxForce.
    float ForceOf(engine::Vector3 movement, float seconds) const;

private:
    // Canvas units per screen pixel on level select's canvas.
    float CanvasUnitsPerPixel() const;

    bool dragging_ = false;
};

}  // namespace game
