// Places its object, each time it appears, at least `topMargin` below the top
// edge of the main camera's view and `sideMargin` inside its sides: a floating
// score that starts there rises and fades whole, without reaching what the
// screen shows along its top or being cut by an edge. With a `clearance`, it
// also starts clear of the others showing (two kills side by side): just above
// the one it would cover, or just below when above would reach the top band.
// Only where it starts is moved: copies that rise alike stay apart.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class KeepInView : public engine::Component {
public:
    float topMargin = 1;        // world units
    float sideMargin = 0;       // world units
    engine::Vector2 clearance;  // world units across and up; none when zero

    void OnActivated() override;

private:
    // The height nearest `y` (and at most `top`) at which this copy, at `x`,
    // keeps its clearance from every other copy showing.
    float ClearHeight(float x, float y, float top) const;

    static inline std::vector<engine::Ref<KeepInView>> showing_;
};

}  // namespace game
