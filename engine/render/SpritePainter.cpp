/*
 * Rasterises shapes into a buffer of float colours and turns the result into a sprite. The
 * constructor fixes the buffer's size; Fill, Stroke, Glow and Flood all end in Composite, each
 * with its own coverage function, and blend in call order, so later paint lies over earlier. The
 * buffer holds colour already multiplied by alpha, with row 0 at the top, while shapes and paints
 * are sampled in sprite units, y up, with the pivot at the origin. Finish divides the alpha out
 * again and leaves the buffer as it was.
 */
#include "engine/render/SpritePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kMaxSide = 4096;

// The lower limit keeps the buffer from being empty: at 100 pixels per unit, 0.5 units give 50
// pixels, 0 units give 1, and 50 units stop at 4096.
int PixelsFor(float units, float ppu) {
    return std::clamp(static_cast<int>(std::lround(units * ppu)), 1, kMaxSide);
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(mathf::Clamp01(v) * 255.0f)); }

}  // namespace

SpritePainter::SpritePainter(Vector2 size, float pixelsPerUnit, Vector2 pivot)
    : ppu_(pixelsPerUnit > 0 ? pixelsPerUnit : 100), pivot_(pivot) {
    // Written as a negation so that NaN is caught too, which a test for <= 0 would let through.
    if (!(pixelsPerUnit > 0)) log::Warn("sprite painter: pixels per unit {} is not positive; using 100", pixelsPerUnit);
    w_ = PixelsFor(std::fabs(size.x), ppu_);
    h_ = PixelsFor(std::fabs(size.y), ppu_);
    // Taken back from the whole pixel counts, so that area() and the pixel grid agree: 0.333 units
    // at 100 per unit become 33 pixels, and the size becomes 0.33.
    size_ = {static_cast<float>(w_) / ppu_, static_cast<float>(h_) / ppu_};
    pixels_.assign(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), Color::Clear());
}

Rect SpritePainter::area() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

// With 4 rows, one pixel per unit and a pivot y of 0.5, row 0 has its centre at 3.5 - 2 = 1.5 and
// row 3 at -1.5.
Vector2 SpritePainter::PixelCenter(int x, int y) const {
    return {(static_cast<float>(x) + 0.5f) / ppu_ - pivot_.x * size_.x,
            (static_cast<float>(h_ - y) - 0.5f) / ppu_ - pivot_.y * size_.y};
}

SpritePainter::PixelSpan SpritePainter::SpanOf(const std::optional<Rect>& area) const {
    if (!area) return {0, 0, w_, h_};
    // Pixel x covers sprite x from (x / ppu - pivot x * width); rows count down from the top.
    const float left = (area->x + pivot_.x * size_.x) * ppu_;
    const float right = (area->xMax() + pivot_.x * size_.x) * ppu_;
    const float top = static_cast<float>(h_) - (area->yMax() + pivot_.y * size_.y) * ppu_;
    const float bottom = static_cast<float>(h_) - (area->y + pivot_.y * size_.y) * ppu_;
    auto column = [](float v, int limit) { return std::clamp(static_cast<int>(std::floor(v)), 0, limit); };
    // The end columns and rows are exclusive, hence the + 1: a right edge at 10.3 gives 11, so
    // column 10 is still visited. An area wholly outside the buffer clamps to an empty span.
    return {column(left, w_), column(top, h_), column(right + 1, w_), column(bottom + 1, h_)};
}

// Lays `paint` over the pixels of `span`, weighted per pixel by coverage(p) in 0..1.
template <class CoverageAt>
void SpritePainter::Composite(const Paint& paint, PixelSpan span, CoverageAt coverage) {
    for (int y = span.y0; y < span.y1; ++y) {
        for (int x = span.x0; x < span.x1; ++x) {
            const Vector2 p = PixelCenter(x, y);
            const float cov = coverage(p);
            if (cov <= 0) continue;
            const Color c = paint.At(p);
            const float a = mathf::Clamp01(c.a * cov);
            Color& dst = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)];
            // The stored colour is already multiplied by its alpha, so only the new colour is
            // multiplied by a. White at half coverage over a clear pixel leaves 0.5 in all four
            // channels.
            dst = {c.r * a + dst.r * (1 - a), c.g * a + dst.g * (1 - a), c.b * a + dst.b * (1 - a), a + dst.a * (1 - a)};
        }
    }
}

// A shape without bounds gives nullopt, which SpanOf takes as the whole buffer. The extra pixel
// leaves room for the part of the edge ramp that lies outside the shape.
std::optional<Rect> SpritePainter::Reach(const Shape& shape, float beyond) const {
    const auto& b = shape.bounds();
    if (!b) return std::nullopt;
    const float by = beyond + 1 / ppu_;
    return Rect{b->x - by, b->y - by, b->width + 2 * by, b->height + 2 * by};
}

// A pixel centre exactly on the edge gets coverage 0.5; half a pixel further in it reaches 1, half
// a pixel further out 0.
void SpritePainter::Fill(const Shape& shape, const Paint& paint) {
    // One pixel of ramp across the edge: the distance field gives the coverage.
    Composite(paint, SpanOf(Reach(shape, 0)), [&](Vector2 p) { return mathf::Clamp01(0.5f - shape.Distance(p) * ppu_); });
}

void SpritePainter::Stroke(const Shape& shape, float width, const Paint& paint) {
    Fill(shape.Outline(width), paint);
}

void SpritePainter::Glow(const Shape& shape, float radius, Color color) {
    // Keeps the division by r below finite when the radius is zero or negative.
    const float r = std::max(radius, 1e-4f);
    Composite(color, SpanOf(Reach(shape, r)), [&](Vector2 p) {
        const float d = shape.Distance(p);
        if (d <= 0) return 1.0f;
        // Squaring makes the glow fade fast near the shape and softly at its end: halfway out, t
        // is 0.5 and the coverage 0.25.
        const float t = 1 - mathf::Clamp01(d / r);
        return t * t;
    });
}

void SpritePainter::Flood(const Paint& paint) {
    Composite(paint, SpanOf(std::nullopt), [](Vector2) { return 1.0f; });
}

SpriteRef SpritePainter::Finish(const std::string& name) const {
    const std::size_t n = pixels_.size();
    std::vector<uint8_t> rgba(n * 4);
    // Straight alpha for the backend. Fully clear pixels take the colour of a
    // painted neighbour, so that smooth scaling does not pull dark fringes in.
    std::vector<Color> straight(n, Color::Clear());
    for (std::size_t i = 0; i < n; ++i) {
        const Color& c = pixels_[i];
        if (c.a > 1e-4f) straight[i] = {c.r / c.a, c.g / c.a, c.b / c.a, c.a};
    }
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x);
            Color c = straight[i];
            // Tests the painted buffer and not the colours borrowed here, so the colour spreads by
            // one pixel only and does not depend on the scan order. Alpha stays 0, so the borrowed
            // colour shows only through filtering.
            if (pixels_[i].a <= 1e-4f) {
                Color sum = Color::Clear();
                float count = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
                        const std::size_t j = static_cast<std::size_t>(ny) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(nx);
                        if (pixels_[j].a <= 1e-4f) continue;
                        sum = {sum.r + straight[j].r, sum.g + straight[j].g, sum.b + straight[j].b, 0};
                        ++count;
                    }
                c = count > 0 ? Color{sum.r / count, sum.g / count, sum.b / count, 0} : Color::Clear();
            }
            rgba[i * 4 + 0] = ToByte(c.r);
            rgba[i * 4 + 1] = ToByte(c.g);
            rgba[i * 4 + 2] = ToByte(c.b);
            rgba[i * 4 + 3] = ToByte(c.a);
        }
    }
    auto texture = std::make_shared<const Texture>(w_, h_, std::move(rgba), name);
    return std::make_shared<const Sprite>(std::move(texture), ppu_, pivot_);
}

}  // namespace engine
