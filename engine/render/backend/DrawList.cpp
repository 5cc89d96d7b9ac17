#include "engine/render/backend/DrawList.h"

namespace engine {

void DrawList::Clear(Vector2 screenSize) {
    screenSize_ = screenSize;
    vertices_.clear();
    indices_.clear();
    items_.clear();
}

void DrawList::Begin(const Texture& texture, BlendMode blend, std::string label, std::optional<Rect> clip) {
    DrawItem item;
    item.texture = &texture;
    item.blend = blend;
    item.clip = clip;
    item.firstIndex = static_cast<uint32_t>(indices_.size());
    item.firstVertex = static_cast<uint32_t>(vertices_.size());
    item.label = std::move(label);
    items_.push_back(std::move(item));
}

uint32_t DrawList::AddVertex(const Vertex& v) {
    vertices_.push_back(v);
    return static_cast<uint32_t>(vertices_.size() - 1);
}

void DrawList::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices_.insert(indices_.end(), {a, b, c});
    if (!items_.empty()) items_.back().indexCount += 3;
}

void DrawList::AddQuad(const Vector2 (&corners)[4], Color color, Rect uv) {
    // Texture rows run top-down, so the lower corners take the larger v.
    const uint32_t a = AddVertex({corners[0], color, {uv.min.x, uv.max.y}});
    const uint32_t b = AddVertex({corners[1], color, uv.max});
    const uint32_t c = AddVertex({corners[2], color, {uv.max.x, uv.min.y}});
    const uint32_t d = AddVertex({corners[3], color, uv.min});
    indices_.insert(indices_.end(), {a, b, c, a, c, d});
    if (!items_.empty()) items_.back().indexCount += 6;
}

void DrawList::AddQuad(const Rect& r, Color color, Rect uv) {
    const Vector2 corners[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
    AddQuad(corners, color, uv);
}

Rect DrawList::Bounds(const DrawItem& item) const {
    if (item.indexCount == 0) return {};
    const Vector2 first = vertices_[indices_[item.firstIndex]].position;
    Rect box{first, first};
    for (uint32_t i = item.firstIndex + 1; i < item.firstIndex + item.indexCount; ++i)
        box.Encapsulate(vertices_[indices_[i]].position);
    return box;
}

const DrawItem* DrawList::Find(const std::string& label) const {
    for (const DrawItem& item : items_)
        if (item.label == label) return &item;
    return nullptr;
}

std::vector<std::string> DrawList::Labels() const {
    std::vector<std::string> out;
    out.reserve(items_.size());
    for (const DrawItem& item : items_) out.push_back(item.label);
    return out;
}

}  // namespace engine
