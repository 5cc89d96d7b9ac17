// BinGrid: the shapes of one side of a pair of layers, binned by their centres
// into a dense grid over the area the other side covers, in one counting sort
// made for the step. Shapes whose centres lie too far from that area for the
// widest of them to reach it are left out before they are binned, without a
// branch. Each shape of the other side then looks along the rows of cells
// that its box, grown by the widest binned shape, covers: the cells of a row lie
// side by side, so a row is one run of shapes, and a binned shape sits in one
// cell only, so none is offered twice.
//
// Build refuses an area that would make a poor grid (one shape far from the
// rest, or a long thin set): the caller then uses a general grid.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/physics/TriggerShape.h"

namespace engine {

class BinGrid {
public:
    struct Binned {
        TriggerShape shape;
        uint32_t index;  // in the set it was binned from
    };

    // Bins those of `shapes` that may touch the area of `queries`, the shapes that
    // will look; no half-size of `shapes` is larger than `widest` on either axis.
    // False when the grid would be poor.
    bool Build(std::span<const TriggerShape> shapes, Vector2 widest, std::span<const TriggerShape> queries);

    // Calls fn(binned) for every binned shape whose box may touch the box of `query`.
    template <class Fn>
    void ForEachNear(const TriggerShape& query, Fn&& fn) const {
        if (rows_ == 0) return;
        const Rect box{query.centre - query.extent - reach_, query.centre + query.extent + reach_};
        const uint32_t x0 = Column(box.min.x), x1 = Column(box.max.x);
        const uint32_t y0 = Row(box.min.y), y1 = Row(box.max.y);
        for (uint32_t y = y0; y <= y1; ++y) {
            const uint32_t row = y * columns_;
            for (uint32_t k = start_[row + x0], end = start_[row + x1 + 1]; k < end; ++k) fn(binned_[k]);
        }
    }

private:
    // Cells outside the grid clamp to its border, where the shapes beyond it are
    // binned. Min and max, not a branch: half the shapes may lie off the grid (and
    // against a variable, not 0, which the compiler would test and jump on).
    static uint32_t CellOf(float v, float from, float inv, float last) {
        return static_cast<uint32_t>(std::min((std::max(v, from) - from) * inv, last));
    }
    uint32_t Column(float x) const { return CellOf(x, origin_.x, inv_, last_.x); }
    uint32_t Row(float y) const { return CellOf(y, origin_.y, inv_, last_.y); }

    Vector2 origin_;
    Vector2 reach_;  // the widest binned shape's half-size, and a little more
    float inv_ = 1;
    uint32_t columns_ = 0, rows_ = 0;
    Vector2 last_;                 // the last column and row
    std::vector<uint32_t> start_;  // cell -> first of its shapes; one extra at the end
    std::vector<Binned> binned_;   // grouped by cell
    struct Kept {
        uint32_t index, cell;
    };
    std::vector<Kept> kept_;  // build scratch: the shapes to bin and their cells, at its largest
};

}  // namespace engine
