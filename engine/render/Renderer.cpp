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

std::vector<const Renderer*> Renderer::InDrawingOrder() {
    // Sorting plain keys beside the pointers keeps the sort in the cache.
    struct Key {
        int order;
        uint64_t seq;
        const Renderer* renderer;
    };
    std::vector<Key> keys;
    keys.reserve(Registered().size());
    for (const Renderer* r : Registered()) keys.push_back({r->sortingOrder, r->enabledSeq_, r});
    std::sort(keys.begin(), keys.end(),
              [](const Key& a, const Key& b) { return a.order != b.order ? a.order < b.order : a.seq < b.seq; });
    std::vector<const Renderer*> out;
    out.reserve(keys.size());
    for (const Key& k : keys) out.push_back(k.renderer);
    return out;
}

}  // namespace engine
