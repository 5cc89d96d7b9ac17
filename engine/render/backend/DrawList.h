// DrawList: everything one frame draws, in order, in screen pixels (origin
// bottom-left, y up). The frame's renderers fill it; a backend executes it. The
// null backend executes nothing, so tests read what would have been drawn here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/render/sprite/Texture.h"

namespace engine {

enum class BlendMode { Alpha, Additive };

struct Vertex {
    Vector2 position;  // screen pixels
    Color color;       // multiplies the texture
    Vector2 uv;        // 0..1, v = 0 at the top row of the texture
};

// One renderer's or widget's share of the frame.
struct DrawItem {
    const Texture* texture = nullptr;  // never null: untextured shapes use Texture::White()
    BlendMode blend = BlendMode::Alpha;
    std::optional<Rect> clip;  // screen pixels; nothing outside it is drawn
    uint32_t firstIndex = 0, indexCount = 0;
    uint32_t firstVertex = 0;  // its vertices run up to the next item's first
    std::string label;         // the drawing object's name, for tests and debugging
};

class DrawList {
public:
    // Empties the list for a frame drawn on a screen of this size.
    void Clear(Vector2 screenSize);
    Vector2 screenSize() const { return screenSize_; }

    // Opens an item; the quads and triangles added until the next Begin belong
    // to it, and they join only vertices added since this Begin.
    void Begin(const Texture& texture, BlendMode blend, std::string_view label,
               std::optional<Rect> clip = std::nullopt);
    // corners: lower-left, lower-right, upper-right, upper-left; uv: the texture
    // area (min = lower-left in texture space, v growing downwards).
    void AddQuad(const Vector2 (&corners)[4], Color color, Rect uv = {{0, 0}, {1, 1}});
    void AddQuad(const Rect& screen, Color color, Rect uv = {{0, 0}, {1, 1}});
    uint32_t AddVertex(const Vertex& v);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    std::span<const DrawItem> items() const { return {items_.data(), itemCount_}; }

    // The screen box an item covers.
    Rect Bounds(const DrawItem& item) const;
    // The first item labelled `label`, or nullptr.
    const DrawItem* Find(const std::string& label) const;
    // Every item's label, in drawing order.
    std::vector<std::string> Labels() const;

private:
    Vector2 screenSize_{1, 1};
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    // Kept from frame to frame, so that their labels keep their room: the
    // first itemCount_ are this frame's.
    std::vector<DrawItem> items_;
    std::size_t itemCount_ = 0;
};

}  // namespace engine
