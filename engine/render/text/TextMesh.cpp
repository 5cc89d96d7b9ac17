#include "engine/render/text/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void TextMesh::Draw(DrawList& out, const WorldView& view) const {
    if (text.empty() || color_.a <= 0) return;
    const Vector3 scale = transform().lossyScale();
    const float unitsPerFontPixel = characterSize * std::fabs(scale.y) / 100.0f;
    // Drawn at its size on screen; the picture is re-made only when that changes.
    TextStyle style;
    style.pixelSize =
        std::clamp(static_cast<int>(std::lround(fontSize * unitsPerFontPixel * view.pixelsPerUnit)), 4, 256);
    style.bold = bold;
    style.align = alignment;
    if (!block_ || blockText_ != text || blockStyle_ != style) {
        block_ = TextRasterizer::Render(text, style);
        blockText_ = text;
        blockStyle_ = style;
    }
    if (!block_->texture) return;
    // Picture pixels to local units: a font pixel of `fontSize` is unitsPerFontPixel / scale.
    const float k = static_cast<float>(fontSize) * characterSize / 100.0f / static_cast<float>(style.pixelSize);
    const Vector2 size = block_->size * k;
    const Vector2 a = TextLayout::AnchorPoint(anchor);
    const Vector2 lo{-a.x * size.x, -a.y * size.y};
    Vector2 corners[4];
    LocalBoxToWorld(lo, lo + size, corners);
    if (!Rect::Around(corners).Overlaps(view.visible())) return;
    for (Vector2& c : corners) c = view.ToScreen(c);
    out.Begin(*block_->texture, BlendMode::Alpha, gameObject().name());
    out.AddQuad(corners, color_);
}

}  // namespace engine
