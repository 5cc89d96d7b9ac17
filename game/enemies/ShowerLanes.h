// On an asteroid shower: before each rock is put on the path, the path's points
// move to a fresh lane, so that a shower falls all over the field instead of in
// one line. One band of the field is kept clear of rocks, a way through that
// sweeps slowly from side to side: a shower of random lanes alone can wall the
// field off, or close a pocket on a ship that dodged well.
#pragma once

#include "engine/core/Component.h"

namespace game {

class ShowerLanes : public engine::Component {
public:
    float halfWidth = 2.4f;   // lanes lie within this of the centre
    float drift = 1.2f;       // how far a rock may slant sideways on its way down
    float clearWidth = 2.0f;  // the band no rock's centre enters: wide enough for any ship between two large rocks
    float sweepSpeed = 0.5f;  // world units per second the band moves

    void OnActivated() override;
    void OnFrame() override;

    struct Lane {
        float start, end;  // where a rock enters and leaves the field
    };
    // The lane of a rock from two uniform draws in [0, 1], with the band at `gap`.
    Lane LaneFor(float where, float slant, float gap) const;
    // The middle of the clear band `seconds` into the shower.
    float GapAt(float seconds) const;

private:
    void LayNextLane();  // moves the path to where the next rock falls

    float elapsed_ = 0;
};

}  // namespace game
