// SpatialGrid: a uniform grid of square cells over an unbounded plane, hashed
// into a table sized to what it holds. It is rebuilt from a set of boxes and then
// answers which of them may overlap a box or lie along a ray, naming each box by
// its index in that set.
//
// Queries clamp themselves to the area the boxes cover and fall back to a plain
// walk over the boxes when that would visit more cells than there are boxes, so a
// stray box far away or a huge query never costs more than a linear scan.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Rect.h"

namespace engine {

class SpatialGrid {
public:
    explicit SpatialGrid(float cellSize = 1) { SetCellSize(cellSize); }

    // The caller passes a positive, finite size.
    void SetCellSize(float size) {
        cell_ = size;
        inv_ = 1 / size;
    }
    float cellSize() const { return cell_; }

    // Files every box under each cell it covers. Boxes should span a few cells at
    // most: wider ones are better tested on their own.
    void Build(std::span<const Rect> boxes);

    // Calls fn(id) once for every filed id whose box overlaps `query`.
    template <class Fn>
    void Query(const Rect& query, Fn&& fn);

    // Offers the ids filed along the ray from `origin` along the unit vector `dir`,
    // cell by cell, nearest first: fn(id) answers the distance of the best hit so
    // far, and the walk stops at the first cell that starts beyond it. An id may be
    // offered more than once.
    template <class Fn>
    void Trace(Vector2 origin, Vector2 dir, float maxDistance, Fn&& fn) const;

private:
    struct Item {
        Rect box;
        uint32_t id;
    };
    struct Range {
        int32_t x0, y0, x1, y1;
        int64_t cells() const { return int64_t(x1 - x0 + 1) * int64_t(y1 - y0 + 1); }
    };
    static constexpr float kCellLimit = float(1 << 30);  // keeps far-off boxes in integer range

    int32_t CellOf(float v) const {
        const float c = std::floor(v * inv_);
        return static_cast<int32_t>(c < -kCellLimit ? -kCellLimit : (c > kCellLimit ? kCellLimit : c));
    }
    Range RangeOf(const Rect& b) const { return {CellOf(b.min.x), CellOf(b.min.y), CellOf(b.max.x), CellOf(b.max.y)}; }
    uint32_t Slot(int32_t cx, int32_t cy) const {
        uint32_t h = static_cast<uint32_t>(cx) * 0x9E3779B1u ^ static_cast<uint32_t>(cy) * 0x85EBCA77u;
        h ^= h >> 15;
        return h & mask_;
    }
    std::span<const Item> Bucket(int32_t cx, int32_t cy) const {
        const uint32_t s = Slot(cx, cy);
        return {entries_.data() + start_[s], entries_.data() + start_[s + 1]};
    }
    bool TakeStamp(uint32_t id) {
        if (stamps_[id] == stamp_) return false;
        stamps_[id] = stamp_;
        return true;
    }
    void NextStamp();

    float cell_ = 1, inv_ = 1;
    std::vector<Item> items_;        // one per box, by index
    std::vector<Item> entries_;      // one per covered cell, grouped by table slot
    std::vector<uint32_t> start_;    // table slot -> first entry; one extra at the end
    std::vector<uint32_t> slotOf_;   // build scratch: the slot of each entry
    std::vector<uint32_t> scratch_;  // build scratch: the next free place per slot
    std::vector<uint32_t> spans_;    // build scratch: how many slots each item went to
    std::vector<uint32_t> stamps_;   // per box: the query that last reported it
    uint32_t stamp_ = 0;
    uint32_t mask_ = 0;
    Rect extent_{};
    Range extentCells_{0, 0, -1, -1};
};

template <class Fn>
void SpatialGrid::Query(const Rect& query, Fn&& fn) {
    if (items_.empty() || !query.Touches(extent_)) return;
    Range r = RangeOf(query);
    r = {std::max(r.x0, extentCells_.x0), std::max(r.y0, extentCells_.y0), std::min(r.x1, extentCells_.x1),
         std::min(r.y1, extentCells_.y1)};
    if (r.x0 == r.x1 && r.y0 == r.y1) {  // one cell: a bucket holds each id once, no stamps needed
        for (const Item& it : Bucket(r.x0, r.y0))
            if (it.box.Touches(query)) fn(it.id);
        return;
    }
    NextStamp();
    if (r.cells() > static_cast<int64_t>(items_.size())) {
        for (const Item& it : items_)
            if (it.box.Touches(query) && TakeStamp(it.id)) fn(it.id);
        return;
    }
    for (int32_t cy = r.y0; cy <= r.y1; ++cy)
        for (int32_t cx = r.x0; cx <= r.x1; ++cx)
            for (const Item& it : Bucket(cx, cy))
                if (it.box.Touches(query) && TakeStamp(it.id)) fn(it.id);
}

template <class Fn>
void SpatialGrid::Trace(Vector2 origin, Vector2 dir, float maxDistance, Fn&& fn) const {
    if (items_.empty()) return;
    // Clip the ray to the covered area first: nothing lies outside it.
    float t0 = 0, t1 = maxDistance;
    const float o[2] = {origin.x, origin.y}, d[2] = {dir.x, dir.y};
    const float lo[2] = {extent_.min.x, extent_.min.y}, hi[2] = {extent_.max.x, extent_.max.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return;
            continue;
        }
        float a = (lo[axis] - o[axis]) / d[axis], b = (hi[axis] - o[axis]) / d[axis];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    if (t0 > t1) return;

    const Vector2 start = origin + dir * t0, end = origin + dir * t1;
    int32_t cx = CellOf(start.x), cy = CellOf(start.y);
    const int32_t ex = CellOf(end.x), ey = CellOf(end.y);
    if (std::abs(int64_t(ex) - cx) + std::abs(int64_t(ey) - cy) > static_cast<int64_t>(items_.size())) {
        for (const Item& it : items_) fn(it.id);
        return;
    }
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const int32_t sx = dir.x > 0 ? 1 : -1, sy = dir.y > 0 ? 1 : -1;
    const float dx = std::fabs(dir.x) > 1e-12f ? cell_ / std::fabs(dir.x) : kInf;
    const float dy = std::fabs(dir.y) > 1e-12f ? cell_ / std::fabs(dir.y) : kInf;
    auto firstBoundary = [&](float p, int32_t c, int32_t s, float delta) {
        if (delta == kInf) return kInf;
        const float edge = static_cast<float>(s > 0 ? c + 1 : c) * cell_;
        return t0 + std::fabs(edge - p) / cell_ * delta;
    };
    float nextX = firstBoundary(start.x, cx, sx, dx), nextY = firstBoundary(start.y, cy, sy, dy);
    float best = kInf;
    for (;;) {
        for (const Item& it : Bucket(cx, cy)) best = std::min(best, fn(it.id));
        if (cx == ex && cy == ey) return;
        float enter;
        if (nextX < nextY) {
            enter = nextX;
            nextX += dx;
            cx += sx;
        } else {
            enter = nextY;
            nextY += dy;
            cy += sy;
        }
        if (enter > t1 || enter > best) return;
    }
}

}  // namespace engine
