// ProbeGrid: a dense grid over a set of shapes, rebuilt for each step, where
// each shape is filed under every cell its box, grown by the widest probe's
// half-size, covers. A probe no wider than that then finds every shape it may
// touch in the one cell under its centre: no box per probe, no hashing, and no
// shape offered twice.
//
// Build refuses a set that would make a poor grid (one far from the rest, or
// probes many cells wide): the caller then uses a general grid.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/TriggerShape.h"

namespace engine {

class ProbeGrid {
public:
    // `reach`: no probe's half-size is larger on either axis. The cells are sized
    // to the grown boxes. False when the grid would be poor.
    bool Build(std::span<const TriggerShape> shapes, Vector2 reach);

    // Calls fn(index) for every shape whose grown box may hold `point`.
    template <class Fn>
    void ForEachNear(Vector2 point, Fn&& fn) const {
        const float fx = (point.x - origin_.x) * inv_, fy = (point.y - origin_.y) * inv_;
        if (!(fx >= 0 && fy >= 0 && fx < width_ && fy < height_)) return;
        const uint32_t cell = static_cast<uint32_t>(fy) * columns_ + static_cast<uint32_t>(fx);
        for (uint32_t k = start_[cell], end = start_[cell + 1]; k < end; ++k) fn(entries_[k]);
    }

private:
    Vector2 origin_;
    float inv_ = 1;
    float width_ = 0, height_ = 0;  // in cells
    uint32_t columns_ = 0;
    std::vector<uint32_t> start_;    // cell -> first entry; one extra at the end
    std::vector<uint32_t> entries_;  // shape indices, grouped by cell
    std::vector<uint32_t> spans_;    // build scratch: the cell range of each shape
    std::vector<uint32_t> fill_;     // build scratch: the next free entry per cell
};

}  // namespace engine
