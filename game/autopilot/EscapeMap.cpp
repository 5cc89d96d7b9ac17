/*
 * Works out, on a grid over the field, where the ship can stay clear of moving circles. The
 * constructor fills free_ with the cells clear at each time step, then goes backward from the last
 * step to fill escapes_, the cells from which a clear way remains to the end. SafeRoute only reads
 * these grids: free_ along the flight, escapes_ at arrival. Without movers the grids are never
 * built, so open_ has to be tested before either is indexed.
 */
#include "game/autopilot/EscapeMap.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vector3;

namespace {

// 3.0 / 0.1 gives 30 steps; the added half keeps a quotient just under 30 from being cut to 29.
constexpr int kSteps = static_cast<int>(EscapeMap::kHorizon / EscapeMap::kStep + 0.5f);
constexpr int kMaxCols = 32;

// Counts grid points with both edges included: a span of 1.0 at 0.2 gives 6. The small term saves
// the last point when the division lands just under a whole number.
int CellsAcross(float span, float cell) { return static_cast<int>(std::floor(span / cell + 1e-4f)) + 1; }

}  // namespace

// A row holds 32 bits, so a wide field gets wider cells: 12.4 units over 31 gaps makes cells of
// 0.4. cell_ must stay declared ahead of cols_ and rows_, which are computed from it.
EscapeMap::EscapeMap(const Field& field, const std::vector<Mover>& movers)
    : field_(field),
      cell_(std::max(kCell, (field.maxX - field.minX) / (kMaxCols - 1))),
      cols_(std::min(kMaxCols, CellsAcross(field.maxX - field.minX, cell_))),
      rows_(CellsAcross(field.maxY - field.minY, cell_)),
      open_(movers.empty()) {
    if (open_) return;
    free_.resize(kSteps + 1);
    escapes_.resize(kSteps + 1);
    for (int k = 0; k <= kSteps; ++k) free_[k] = FreeAt(static_cast<float>(k) * kStep, movers);
    escapes_[kSteps] = free_[kSteps];
    for (int k = kSteps - 1; k >= 0; --k) escapes_[k] = Reaching(free_[k], escapes_[k + 1]);
}

bool EscapeMap::SafeRoute(Vector3 from, Vector3 to) const {
    if (open_) return true;
    const float length = Vector3::Distance(from, to);
    const auto stepAt = [this](float along) {
        // A flight longer than the look-ahead is judged by the last grid.
        return std::min(kSteps, static_cast<int>(std::lround(along / field_.shipSpeed / kStep)));
    };
    // A route of zero length skips this loop, which also avoids dividing by zero.
    for (float along = 0; along < length; along += cell_ / 2)
        if (!At(free_[stepAt(along)], from + (to - from) * (along / length))) return false;
    return At(escapes_[stepAt(length)], to);
}

bool EscapeMap::At(const Grid& grid, Vector3 p) const {
    const int col = std::clamp(static_cast<int>(std::lround((p.x - field_.minX) / cell_)), 0, cols_ - 1);
    const int row = std::clamp(static_cast<int>(std::lround((p.y - field_.minY) / cell_)), 0, rows_ - 1);
    return (grid[row] >> col) & 1;
}

EscapeMap::Grid EscapeMap::FreeAt(float seconds, const std::vector<Mover>& movers) const {
    // Shifting a 32-bit one by 32 is undefined, so the full row is written as ~0.
    const Row all = cols_ == kMaxCols ? ~Row{0} : (Row{1} << cols_) - 1;
    Grid free(rows_, all);
    const engine::Vector2 half = field_.shipHalfSize;
    for (const Mover& m : movers) {
        const Vector3 at = m.position + m.velocity * seconds;
        const float reach = m.radius + kClearance;
        const int r0 = std::max(0, static_cast<int>(std::ceil((at.y - half.y - reach - field_.minY) / cell_)));
        const int r1 = std::min(rows_ - 1, static_cast<int>(std::floor((at.y + half.y + reach - field_.minY) / cell_)));
        for (int row = r0; row <= r1; ++row) {
            // The ship's box at this height touches the circle within `across` of its centre.
            const float gap = std::max(std::abs(field_.minY + static_cast<float>(row) * cell_ - at.y) - half.y, 0.0f);
            if (gap >= reach) continue;
            const float across = half.x + std::sqrt(reach * reach - gap * gap);
            // The bounds are strict: a cell centre exactly `across` away stays free.
            const int c0 = std::max(0, static_cast<int>(std::floor((at.x - across - field_.minX) / cell_)) + 1);
            const int c1 = std::min(cols_ - 1, static_cast<int>(std::ceil((at.x + across - field_.minX) / cell_)) - 1);
            if (c0 > c1) continue;
            const Row span = (c1 - c0 + 1 == kMaxCols ? ~Row{0} : ((Row{1} << (c1 - c0 + 1)) - 1)) << c0;
            free[row] &= ~span;
        }
    }
    return free;
}

EscapeMap::Grid EscapeMap::Reaching(const Grid& free, const Grid& goal) const {
    // Out from the goal through free cells, a cell at a time in any of eight
    // directions, as far as the ship flies in a step.
    const int reach = std::max(1, static_cast<int>(field_.shipSpeed * kStep / cell_));
    Grid reached(rows_);
    for (int r = 0; r < rows_; ++r) reached[r] = free[r] & goal[r];
    Grid grown(rows_);
    // At 5 units per second and 0.2 cells, a step covers 0.5, so the area grows twice.
    for (int i = 0; i < reach; ++i) {
        bool changed = false;
        for (int r = 0; r < rows_; ++r) {
            Row near = reached[r];
            if (r > 0) near |= reached[r - 1];
            if (r + 1 < rows_) near |= reached[r + 1];
            // Masking with `free` keeps growth out of blocked cells and drops bits shifted past
            // the last column.
            grown[r] = free[r] & (near | near << 1 | near >> 1);
            changed |= grown[r] != reached[r];
        }
        reached.swap(grown);
        if (!changed) break;
    }
    return reached;
}

}  // namespace game
