#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// `text` laid out in `style`, or, when a line is wider than `fitWidth` (0: no
// limit), at the largest smaller size at which every line fits.
std::shared_ptr<const TextBlock> LaidOut(const std::string& text, TextStyle style, float fitWidth) {
    auto block = TextRasterizer::Render(text, style);
    while (fitWidth > 0 && block->size.x > fitWidth && style.pixelSize > 1) {
        const auto fitting =
            static_cast<int>(std::floor(static_cast<float>(style.pixelSize) * fitWidth / block->size.x));
        style.pixelSize = std::clamp(fitting, 1, style.pixelSize - 1);
        block = TextRasterizer::Render(text, style);
    }
    return block;
}

}  // namespace

const std::vector<std::string>& Text::lines() const {
    static const std::vector<std::string> none;
    return block_ ? block_->lines : none;
}

Vector2 Text::laidOutSize() const { return block_ ? block_->size : Vector2{0, 0}; }

void Text::DrawWidget(DrawList& out, const RectFrame& frame, float scale, const std::optional<Rect>& clip) {
    const Rect box = frame.screenRect(scale);
    TextStyle style;
    style.pixelSize = std::clamp(
        static_cast<int>(std::lround(static_cast<float>(fontSize) * scale * std::fabs(frame.scale.y))), 1, 512);
    style.bold = bold;
    style.face = face;
    style.wrapWidth = wrap ? std::max(box.width(), 1.0f) : 0;
    style.align = TextLayout::Horizontal(alignment);
    if (!block_ || blockText_ != text || blockStyle_ != style) {
        block_ = LaidOut(text, style, shrinkToFit ? std::max(box.width(), 1.0f) : 0);
        blockText_ = text;
        blockStyle_ = style;
    }
    const Color c = drawnColor();
    if (!block_->texture || c.a <= 0) return;
    const Rect exact = TextLayout::Place(block_->size, box, alignment);
    // Whole pixels keep the glyphs as sharp as they were drawn.
    const Rect placed = Rect::FromCorner({std::round(exact.min.x), std::round(exact.min.y)}, exact.size());
    if (clip && !clip->Overlaps(placed)) return;
    out.Begin(*block_->texture, BlendMode::Alpha, gameObject().name(), clip);
    out.AddQuad(placed, c);
}

}  // namespace engine
