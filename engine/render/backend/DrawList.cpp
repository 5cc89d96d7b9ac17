/*
 * Gathers a frame into one vertex array and one index array, which items divide by the offsets
 * that Begin records. Clear starts a frame, Begin opens an item, and the Add calls extend the
 * newest item, so its indices form one unbroken run. Indices count from the start of the whole
 * vertex array, not from the item's first vertex.
 */
#include "engine/render/backend/DrawList.h"

namespace engine {

void DrawList::Clear(Vector2 screenSize) {
    screenSize_ = screenSize;
    vertices_.clear();
    indices_.clear();
    itemCount_ = 0;
}

void DrawList::Begin(const Texture& texture, BlendMode blend, std::string_view label, std::optional<Rect> clip) {
    // A slot from an earlier frame is used again as it stands, so each field has to be set below
    // or it would keep its old value.
    if (itemCount_ == items_.size()) items_.emplace_back();
    DrawItem& item = items_[itemCount_++];
    item.texture = &texture;
    item.blend = blend;
    item.clip = clip;
    item.firstIndex = static_cast<uint32_t>(indices_.size());
    item.indexCount = 0;
    item.firstVertex = static_cast<uint32_t>(vertices_.size());
    item.label.assign(label);
}

uint32_t DrawList::AddVertex(const Vertex& v) {
    vertices_.push_back(v);
    return static_cast<uint32_t>(vertices_.size() - 1);
}

void DrawList::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices_.insert(indices_.end(), {a, b, c});
    if (itemCount_ > 0) items_[itemCount_ - 1].indexCount += 3;
}

void DrawList::AddQuad(const Vector2 (&corners)[4], Color color, Rect uv) {
    // Texture rows run top-down, so the lower corners take the larger v.
    const uint32_t a = AddVertex({corners[0], color, {uv.min.x, uv.max.y}});
    const uint32_t b = AddVertex({corners[1], color, uv.max});
    const uint32_t c = AddVertex({corners[2], color, {uv.max.x, uv.min.y}});
    const uint32_t d = AddVertex({corners[3], color, uv.min});
    // QuadTrim recognises quads by exactly this index order; with another order they would go
    // untrimmed.
    indices_.insert(indices_.end(), {a, b, c, a, c, d});
    if (itemCount_ > 0) items_[itemCount_ - 1].indexCount += 6;
}

void DrawList::AddQuad(const Rect& r, Color color, Rect uv) {
    const Vector2 corners[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
    AddQuad(corners, color, uv);
}

// Goes through the indices, so a vertex that no triangle uses does not widen the box.
Rect DrawList::Bounds(const DrawItem& item) const {
    if (item.indexCount == 0) return {};
    const Vector2 first = vertices_[indices_[item.firstIndex]].position;
    Rect box{first, first};
    for (uint32_t i = item.firstIndex + 1; i < item.firstIndex + item.indexCount; ++i)
        box.Encapsulate(vertices_[indices_[i]].position);
    return box;
}

// The pointer leads into items_, so a later Begin that grows the vector can invalidate it.
const DrawItem* DrawList::Find(const std::string& label) const {
    for (const DrawItem& item : items())
        if (item.label == label) return &item;
    return nullptr;
}

std::vector<std::string> DrawList::Labels() const {
    std::vector<std::string> out;
    out.reserve(itemCount_);
    for (const DrawItem& item : items()) out.push_back(item.label);
    return out;
}

}  // namespace engine
