#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {
std::vector<Renderer*>& Registered() {
    static std::vector<Renderer*> all;
    return all;
}
uint64_t nextSeq = 0;
}  // namespace

void Renderer::OnActivated() {
    auto& all = Registered();
    enabledSeq_ = ++nextSeq;
    slot_ = static_cast<int>(all.size());
    all.push_back(this);
}

void Renderer::OnDeactivated() {
    auto& all = Registered();
    if (slot_ < 0) return;
    Renderer* last = all.back();
    all[static_cast<std::size_t>(slot_)] = last;
    last->slot_ = slot_;
    all.pop_back();
    slot_ = -1;
}

void Renderer::LocalBoxToWorld(Vector2 lo, Vector2 hi, Vector2 (&corners)[4]) const {
    // Position, turn and scale once, rather than walking the parents per corner.
    const Transform& t = transform();
    const Vector2 origin = t.position().xy();
    const Vector3 scale = t.lossyScale();
    const float r = t.rotation() * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    const Vector2 local[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    for (int i = 0; i < 4; ++i) {
        const Vector2 p{local[i].x * scale.x, local[i].y * scale.y};
        corners[i] = origin + Vector2{p.x * c - p.y * s, p.x * s + p.y * c};
    }
}

Rect Renderer::BoxOf(const Vector2 (&c)[4]) {
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

std::vector<const Renderer*> Renderer::InDrawingOrder() {
    std::vector<const Renderer*> out(Registered().begin(), Registered().end());
    std::sort(out.begin(), out.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enabledSeq_ < b->enabledSeq_;
    });
    return out;
}

}  // namespace engine
