// ProgressBar: the laser booster's countdown bar. It counts down one step per
// second of running play, draws the remaining fraction, and ends the laser at 0.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

namespace game {

class ProgressBar : public engine::Component {
public:
    int maximun = 40;
    int minimun = 0;
    int current = 40;
    engine::Ref<engine::Image> mask;
    engine::Ref<engine::Image> fill;
    engine::Color color = engine::Color::White();

    void InitCountDown(int max);
    void SetCurrentValue(int currentvalue) { current = currentvalue; }
    void GetCurrentFill();

private:
    // One step of the countdown a second, from InitCountDown until the bar is
    // empty or the run stops.
    engine::Routine TimeCountWaitAsecond();
    engine::RoutineHandle countdown_;
    float currentOffset = 0;
    float maximunOffset = 0;
};

}  // namespace game
