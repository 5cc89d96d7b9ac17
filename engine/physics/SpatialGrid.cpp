/*
 * Turns a set of boxes into one flat array of entries grouped by hashed cell, so that a lookup
 * reads a single run. Build counts, then places, replaying the slots noted in slotOf_ and spans_.
 * The cell size must be set before Build, as filing and lookup both depend on it.
 */
#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <bit>

namespace engine {

void SpatialGrid::Build(std::span<const Rect> boxes) {
    items_.resize(boxes.size());
    slotOf_.clear();
    entries_.clear();
    if (boxes.empty()) {
        extentCells_ = {0, 0, -1, -1};
        return;
    }
    std::size_t covered = 0;
    extent_ = boxes[0];
    for (uint32_t i = 0; i < boxes.size(); ++i) {
        items_[i] = {boxes[i], i};
        extent_.Encapsulate(boxes[i]);
        covered += static_cast<std::size_t>(RangeOf(boxes[i]).cells());
    }
    extentCells_ = RangeOf(extent_);
    // New stamps take the current value; Query advances stamp_ before comparing, so none of them
    // counts as already reported.
    if (stamps_.size() < boxes.size()) stamps_.resize(boxes.size(), stamp_);

    // Slot() masks its hash, so the size must be a power of two: 12 covered cells ask for 24 slots
    // and get 32.
    const uint32_t tableSize = std::bit_ceil(static_cast<uint32_t>(std::max<std::size_t>(16, covered * 2)));
    mask_ = tableSize - 1;
    start_.assign(tableSize + 1, 0);
    slotOf_.reserve(covered);
    // Counting sort by table slot: count, then prefix sums, then place.
    // Two cells of one box may share a slot: it is filed there once.
    spans_.clear();
    for (const Item& it : items_) {
        const Range r = RangeOf(it.box);
        const std::size_t first = slotOf_.size();
        for (int32_t cy = r.y0; cy <= r.y1; ++cy)
            for (int32_t cx = r.x0; cx <= r.x1; ++cx) {
                const uint32_t s = Slot(cx, cy);
                // A second copy in the slot would make Query's one-cell path, which checks no
                // stamps, report the box twice.
                if (std::find(slotOf_.begin() + static_cast<std::ptrdiff_t>(first), slotOf_.end(), s) != slotOf_.end())
                    continue;
                slotOf_.push_back(s);
                ++start_[s + 1];
            }
        spans_.push_back(static_cast<uint32_t>(slotOf_.size() - first));
    }
    // Counts 2, 0, 3 become starts 0, 2, 2, 5: a slot's entries end where the next slot's begin.
    for (uint32_t s = 0; s < tableSize; ++s) start_[s + 1] += start_[s];
    entries_.resize(slotOf_.size());
    std::vector<uint32_t>& fill = scratch_;
    fill.assign(start_.begin(), start_.end() - 1);
    std::size_t e = 0;
    for (std::size_t i = 0; i < items_.size(); ++i)
        for (uint32_t k = 0; k < spans_[i]; ++k) entries_[fill[slotOf_[e++]]++] = items_[i];
}

void SpatialGrid::NextStamp() {
    if (++stamp_ == 0) {  // wrapped: forget every old stamp
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
}

}  // namespace engine
