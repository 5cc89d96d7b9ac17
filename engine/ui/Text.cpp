#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextSizeGroup.h"

namespace engine {

namespace {

// The widest piece of `text` that a line may not break, in pixels at `style`:
// a word when the text wraps, a line when it does not.
float WidestUnbroken(std::string_view text, const TextStyle& style) {
    const Font& font = Font::Get(style.pixelSize, style.bold, style.face);
    const char* breaks = style.wrapWidth > 0 ? " \n" : "\n";
    float widest = 0;
    for (std::size_t i = 0; i <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(breaks, i), text.size());
        widest = std::max(widest, font.MeasureWidth(text.substr(i, end - i)));
        i = end + 1;
    }
    return widest;
}

bool FitsBox(const std::string& text, const TextStyle& style, Vector2 box) {
    return WidestUnbroken(text, style) <= box.x && TextRasterizer::Render(text, style)->size.y <= box.y;
}

// `style`, at the largest size (its own at most) at which `text` fits `box`:
// no word (or, not wrapped, no line) wider than it, and its lines no taller.
// Searched for, since a smaller size may also wrap into fewer lines.
TextStyle Fitted(const std::string& text, TextStyle style, Vector2 box) {
    if (FitsBox(text, style, box)) return style;
    int fits = 1, fails = style.pixelSize;
    while (fails - fits > 1) {
        style.pixelSize = (fits + fails) / 2;
        (FitsBox(text, style, box) ? fits : fails) = style.pixelSize;
    }
    style.pixelSize = fits;
    return style;
}

}  // namespace

const std::vector<std::string>& Text::lines() const {
    static const std::vector<std::string> none;
    return block_ ? block_->lines : none;
}

Vector2 Text::laidOutSize() const { return block_ ? block_->size : Vector2{0, 0}; }

namespace {

// Screen pixels per canvas unit of a text's own, in `frame` at `scale`.
float PixelsPerUnit(const RectFrame& frame, float scale) { return scale * std::fabs(frame.scale.y); }

}  // namespace

const TextStyle& Text::OwnFit(const RectFrame& frame, float scale) {
    const Rect rect = frame.screenRect(scale);
    const Vector2 box{std::max(rect.width(), 1.0f), std::max(rect.height(), 1.0f)};
    TextStyle asked;
    asked.pixelSize =
        std::clamp(static_cast<int>(std::lround(static_cast<float>(fontSize) * PixelsPerUnit(frame, scale))), 1, 512);
    asked.bold = bold;
    asked.face = face;
    asked.wrapWidth = wrap ? box.x : 0;
    asked.align = TextLayout::Horizontal(alignment);
    if (fitText_ != text || fitAsked_ != asked || fitShrunk_ != shrinkToFit || (shrinkToFit && fitBox_ != box)) {
        fit_ = shrinkToFit ? Fitted(text, asked, box) : asked;
        fitText_ = text;
        fitAsked_ = asked;
        fitBox_ = box;
        fitShrunk_ = shrinkToFit;
    }
    return fit_;
}

std::optional<float> Text::FittingUnits() {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    const Canvas* canvas = rect->canvas();
    const float scale = canvas ? canvas->scaleFactor() : Canvas::DefaultScaleFactor();
    const RectFrame frame = rect->frame();
    return static_cast<float>(OwnFit(frame, scale).pixelSize) / PixelsPerUnit(frame, scale);
}

void Text::DrawWidget(DrawList& out, const RectFrame& frame, float scale, const std::optional<Rect>& clip) {
    TextStyle style = OwnFit(frame, scale);
    if (const std::optional<float> shared = sizeGroup_ ? sizeGroup_->SharedUnits() : std::nullopt)
        style.pixelSize =
            std::clamp(static_cast<int>(std::lround(*shared * PixelsPerUnit(frame, scale))), 1, style.pixelSize);
    if (!block_ || blockText_ != text || blockStyle_ != style) {
        block_ = TextRasterizer::Render(text, style);
        blockText_ = text;
        blockStyle_ = style;
    }
    const Color c = drawnColor();
    if (!block_->texture || c.a <= 0) return;
    const Rect exact = TextLayout::Place(block_->size, frame.screenRect(scale), alignment);
    // Whole pixels keep the glyphs as sharp as they were drawn.
    const Rect placed = Rect::FromCorner({std::round(exact.min.x), std::round(exact.min.y)}, exact.size());
    if (clip && !clip->Overlaps(placed)) return;
    out.Begin(*block_->texture, BlendMode::Alpha, gameObject().name(), clip);
    out.AddQuad(placed, c);
}

}  // namespace engine
