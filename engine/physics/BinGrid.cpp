#include "engine/physics/BinGrid.h"

#include <cmath>

namespace engine {

namespace {

// Cells half as wide as the looking shapes' boxes, unless that makes many more
// cells than looking shapes. A grid is poor when its cells had to grow well past
// that and some cell holds many shapes (all but a few looking shapes far from the
// rest), or when there are far more cells than that (a long thin set).
constexpr float kCellsPerBox = 2;
constexpr float kCellsPerShape = 8;
constexpr float kMinCells = 256;
constexpr float kMaxCellGrowth = 4;
constexpr uint32_t kMaxPerCell = 16;

}  // namespace

bool BinGrid::Build(std::span<const TriggerShape> shapes, Vector2 widest, std::span<const TriggerShape> queries) {
    binned_.clear();
    columns_ = rows_ = 0;
    if (shapes.empty() || queries.empty()) return true;

    Rect area = queries[0].bounds();
    float sizes = 0;
    for (const TriggerShape& q : queries) {
        area.Encapsulate(q.bounds());
        sizes += q.extent.x + q.extent.y;
    }
    const float fit = std::max(sizes / static_cast<float>(queries.size()) / kCellsPerBox, 1e-3f);
    // A shape that touches a looking one by the shapes' own test must be found,
    // whatever the rounding: every box grows a little more.
    const float pad = 1e-3f * fit + 1e-6f * std::max({std::fabs(area.min.x), std::fabs(area.min.y),
                                                      std::fabs(area.max.x), std::fabs(area.max.y)});
    area = area.Grown(pad);

    const float maxCells = std::max(kMinCells, kCellsPerShape * static_cast<float>(queries.size()));
    const float cell = std::max(fit, std::sqrt(area.width() * area.height() / maxCells));
    const float columns = std::floor(area.width() / cell) + 1, rows = std::floor(area.height() / cell) + 1;
    if (!(columns * rows <= 2 * maxCells)) return false;
    origin_ = area.min;
    inv_ = 1 / cell;
    columns_ = static_cast<uint32_t>(columns);
    rows_ = static_cast<uint32_t>(rows);
    last_ = {columns - 1, rows - 1};

    // Keeps the shapes that may reach the area.
    reach_ = widest + Vector2{pad, pad};
    const Vector2 mid = area.centre(), half = area.size() * 0.5f + reach_;
    if (kept_.size() < shapes.size()) kept_.resize(shapes.size());
    std::size_t n = 0;
    for (uint32_t i = 0; i < shapes.size(); ++i) {
        const Vector2 c = shapes[i].centre;
        kept_[n].index = i;
        n += (std::fabs(c.x - mid.x) <= half.x) & (std::fabs(c.y - mid.y) <= half.y);
    }
    const std::span<Kept> kept(kept_.data(), n);

    // Counting sort by cell: counts two places on, so that the prefix sums leave
    // each cell's first place one on, where placing moves it to the next cell's.
    const std::size_t cells = std::size_t(columns_) * rows_;
    start_.assign(cells + 2, 0);
    for (Kept& k : kept) {
        const Vector2 c = shapes[k.index].centre;
        k.cell = Row(c.y) * columns_ + Column(c.x);
        ++start_[k.cell + 2];
    }
    if (cell > kMaxCellGrowth * fit && *std::max_element(start_.begin(), start_.end()) > kMaxPerCell) {
        columns_ = rows_ = 0;
        return false;
    }
    for (std::size_t c = 2; c < start_.size(); ++c) start_[c] += start_[c - 1];
    binned_.resize(n);
    for (const Kept& k : kept) binned_[start_[k.cell + 1]++] = {shapes[k.index], k.index};
    return true;
}

}  // namespace engine
