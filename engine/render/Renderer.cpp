#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"

namespace engine {

namespace {
// Every active renderer, kept in drawing order from one frame to the next, with
// holes where renderers went since.
std::vector<Renderer*>& Registered() {
    static std::vector<Renderer*> all;
    return all;
}
uint64_t nextSeq = 0;
bool registryHasHoles = false;
}  // namespace

void Renderer::OnActivated() {
    auto& all = Registered();
    enabledSeq_ = ++nextSeq;
    slot_ = static_cast<int>(all.size());
    all.push_back(this);
}

void Renderer::OnDeactivated() {
    if (slot_ < 0) return;
    Registered()[static_cast<std::size_t>(slot_)] = nullptr;
    registryHasHoles = true;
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

std::span<const Renderer* const> Renderer::InDrawingOrder() {
    auto& all = Registered();
    if (registryHasHoles) std::erase(all, nullptr);
    registryHasHoles = false;
    // Mostly one pass that finds them in order still: a sort only when
    // renderers came or changed their order since the last frame.
    const auto before = [](const Renderer* a, const Renderer* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->enabledSeq_ < b->enabledSeq_;
    };
    if (!std::is_sorted(all.begin(), all.end(), before)) std::sort(all.begin(), all.end(), before);
    for (std::size_t i = 0; i < all.size(); ++i) all[i]->slot_ = static_cast<int>(i);
    return {all.data(), all.size()};
}

}  // namespace engine
