#include "engine/physics/ProbeGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Rect.h"

namespace engine {

namespace {

// Cells half as wide as the grown boxes, so that a probe meets few shapes it does
// not touch, unless that makes many more cells than shapes. A grid is poor when
// its cells had to grow well past that and some cell holds many shapes (all but
// a few far from the rest), or when there are far more cells than shapes (a
// long thin set).
constexpr float kCellsPerBox = 2;
constexpr float kCellsPerShape = 8;
constexpr float kMinCells = 256;
constexpr float kMaxCellGrowth = 4;
constexpr uint32_t kMaxPerCell = 16;

}  // namespace

bool ProbeGrid::Build(std::span<const TriggerShape> shapes, Vector2 reach) {
    entries_.clear();
    start_.assign(1, 0);
    width_ = height_ = 0;
    columns_ = 0;
    if (shapes.empty()) return true;

    auto grown = [&](const TriggerShape& s) { return Rect{s.centre - s.extent - reach, s.centre + s.extent + reach}; };
    Rect extent = grown(shapes[0]);
    float sizes = 0;
    for (const TriggerShape& s : shapes) {
        extent.Encapsulate(grown(s));
        sizes += s.extent.x + s.extent.y + reach.x + reach.y;
    }
    const float fit = std::max(sizes / static_cast<float>(shapes.size()) / kCellsPerBox, 1e-3f);
    // A probe that touches a shape by the shapes' own test must find it, whatever
    // the rounding: every box grows a little more.
    const float pad = 1e-3f * fit + 1e-6f * std::max({std::fabs(extent.min.x), std::fabs(extent.min.y),
                                                      std::fabs(extent.max.x), std::fabs(extent.max.y)});
    extent = extent.Grown(pad);

    const float maxCells = std::max(kMinCells, kCellsPerShape * static_cast<float>(shapes.size()));
    const float area = extent.width() * extent.height();
    const float cell = std::max(fit, std::sqrt(area / maxCells));
    inv_ = 1 / cell;
    const float columns = std::floor(extent.width() * inv_) + 1, rows = std::floor(extent.height() * inv_) + 1;
    if (!(columns * rows <= 2 * maxCells)) return false;

    origin_ = extent.min;
    columns_ = static_cast<uint32_t>(columns);
    const auto cellOf = [&](float v, float from) { return static_cast<uint32_t>((v - from) * inv_); };

    // Counting sort by cell: count, then prefix sums, then place.
    start_.assign(std::size_t(columns_) * static_cast<uint32_t>(rows) + 1, 0);
    spans_.resize(shapes.size() * 4);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Rect box = grown(shapes[i]).Grown(pad);
        uint32_t* span = &spans_[i * 4];
        span[0] = cellOf(std::max(box.min.x, origin_.x), origin_.x);
        span[1] = cellOf(std::max(box.min.y, origin_.y), origin_.y);
        span[2] = std::min(cellOf(box.max.x, origin_.x), columns_ - 1);
        span[3] = std::min(cellOf(box.max.y, origin_.y), static_cast<uint32_t>(rows) - 1);
        for (uint32_t cy = span[1]; cy <= span[3]; ++cy)
            for (uint32_t cx = span[0]; cx <= span[2]; ++cx) ++start_[cy * columns_ + cx + 1];
    }
    if (cell > kMaxCellGrowth * fit && *std::max_element(start_.begin(), start_.end()) > kMaxPerCell) return false;
    for (std::size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
    entries_.resize(start_.back());
    fill_.assign(start_.begin(), start_.end() - 1);
    for (uint32_t i = 0; i < shapes.size(); ++i) {
        const uint32_t* span = &spans_[std::size_t(i) * 4];
        for (uint32_t cy = span[1]; cy <= span[3]; ++cy)
            for (uint32_t cx = span[0]; cx <= span[2]; ++cx) entries_[fill_[cy * columns_ + cx]++] = i;
    }
    width_ = columns;  // from here on, points find the shapes
    height_ = rows;
    return true;
}

}  // namespace engine
