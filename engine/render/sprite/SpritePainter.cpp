/*
 * Paints shapes into a buffer of premultiplied colours and turns that buffer into a sprite. Fill,
 * Stroke, Glow and Flood differ in the coverage they derive from a shape's distance; they all end
 * in Composite, which picks the pixels and hands them to Blend. Baked and Sampled paint nothing:
 * they replace repeated evaluation of a costly shape or paint with a blended grid laid out on this
 * surface's pixels. Pixels converts the buffer to straight-alpha bytes, and Finish wraps those in
 * a texture and sprite.
 */
#include "engine/render/sprite/SpritePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kMaxSide = 4096;

int PixelsFor(float units, float ppu) { return std::clamp(static_cast<int>(std::lround(units * ppu)), 1, kMaxSide); }

// Where pixel (x, y) of a picture `width` pixels wide sits, rows top first.
std::size_t IndexOf(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

// The four grid values around (x + tx, y + ty), blended.
template <class T, class Mix>
T Bilinear(const std::vector<T>& grid, int cols, int x, int y, float tx, float ty, Mix mix) {
    // Also reads the right and lower neighbours, so callers must keep x at most cols - 2 and y at
    // most rows - 2.
    const T* row = grid.data() + IndexOf(x, y, cols);
    return mix(mix(row[0], row[1], tx), mix(row[cols], row[cols + 1], tx), ty);
}

}  // namespace

SpritePainter::SpritePainter(Vector2 size, float pixelsPerUnit, Vector2 pivot) : pivot_(pivot) {
    if (!(pixelsPerUnit > 0)) log::Warn("sprite painter: pixels per unit {} is not positive; using 100", pixelsPerUnit);
    const Surface surface = SurfaceFor(size, pixelsPerUnit);
    w_ = surface.width;
    h_ = surface.height;
    ppu_ = surface.pixelsPerUnit;
    // Taken back from the whole pixels, not from the size asked for, so that one pixel stays 1 /
    // ppu: 1.2 units at 128 round to 154 pixels, which make 1.203 units.
    size_ = {static_cast<float>(w_) / ppu_, static_cast<float>(h_) / ppu_};
    pixels_.assign(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), Color::Clear());
}

Rect SpritePainter::area() const { return Rect::FromCorner({-pivot_.x * size_.x, -pivot_.y * size_.y}, size_); }

Vector2 SpritePainter::PixelCentre(int x, int y) const {
    // The half pixel moves from corner to centre, and y is turned over because rows run down. On a
    // 128 x 128 surface of one unit with a centred pivot, pixel (0, 0) sits at (-0.496, 0.496).
    return {(static_cast<float>(x) + 0.5f) / ppu_ - pivot_.x * size_.x,
            (static_cast<float>(h_ - y) - 0.5f) / ppu_ - pivot_.y * size_.y};
}

SpritePainter::PixelSpan SpritePainter::SpanOf(const std::optional<Rect>& area) const {
    if (!area) return {0, 0, w_, h_};
    // Pixel x covers sprite x from (x / ppu - pivot x * width); rows count down from the top.
    const float left = (area->min.x + pivot_.x * size_.x) * ppu_;
    const float right = (area->max.x + pivot_.x * size_.x) * ppu_;
    const float top = static_cast<float>(h_) - (area->max.y + pivot_.y * size_.y) * ppu_;
    const float bottom = static_cast<float>(h_) - (area->min.y + pivot_.y * size_.y) * ppu_;
    // Clamping makes an area off the surface an empty span, since both its ends land on the same
    // limit. The + 1 below turns the last pixel touched into an exclusive end.
    auto column = [](float v, int limit) { return std::clamp(static_cast<int>(std::floor(v)), 0, limit); };
    return {column(left, w_), column(top, h_), column(right + 1, w_), column(bottom + 1, h_)};
}

void SpritePainter::Blend(int x, int y, const Paint& paint, float coverage) {
    const Color c = paint.At(PixelCentre(x, y));
    const float a = mathf::Clamp01(c.a * coverage);
    Color& dst = pixels_[IndexOf(x, y, w_)];
    // Source over destination on premultiplied colour: half-covered opaque white over opaque black
    // gives 0.5 grey with alpha 1.
    dst = {c.r * a + dst.r * (1 - a), c.g * a + dst.g * (1 - a), c.b * a + dst.b * (1 - a), a + dst.a * (1 - a)};
}

// Works in tiles: a distance changes by at most the distance moved, so one
// look at a tile's middle tells when all of it is outside the reach (skipped)
// or deep inside (covered, no distance asked per pixel). The margin allows a
// field half as steep again as a true distance (blended and approximate ones).
template <class CoverageOf>
void SpritePainter::Composite(const Paint& paint, PixelSpan span, const Shape* shape, float reach,
                              CoverageOf coverage) {
    constexpr int kTile = 8;
    constexpr float kSteepness = 1.5f;
    const float pixel = 1 / ppu_;
    for (int ty = span.y0; ty < span.y1; ty += kTile) {
        for (int tx = span.x0; tx < span.x1; tx += kTile) {
            const int x1 = std::min(tx + kTile, span.x1), y1 = std::min(ty + kTile, span.y1);
            bool full = shape == nullptr;
            if (shape) {
                const Vector2 corner = PixelCentre(tx, ty), opposite = PixelCentre(x1 - 1, y1 - 1);
                const Vector2 middle = (corner + opposite) * 0.5f;
                // Half the tile's diagonal between pixel centres, stretched by the steepness: for
                // a full tile 1.5 * 4.95 + 1, about 8.4 pixels.
                const float margin = kSteepness * (corner - middle).Length() + pixel;
                const float d = shape->Distance(middle);
                if (d - margin > reach) continue;
                // Asks for a whole pixel inside the edge, because Fill's ramp reaches 1 only half
                // a pixel in.
                full = d + margin < -pixel;
            }
            for (int y = ty; y < y1; ++y)
                for (int x = tx; x < x1; ++x) {
                    const float cov = full ? 1.0f : coverage(shape->Distance(PixelCentre(x, y)));
                    if (cov > 0) Blend(x, y, paint, cov);
                }
        }
    }
}

std::optional<Rect> SpritePainter::Reach(const Shape& shape, float beyond) const {
    const auto& b = shape.bounds();
    if (!b) return std::nullopt;
    return b->Grown(beyond + 1 / ppu_);
}

// d * ppu_ is the distance in pixels: coverage is 1 half a pixel inside, 0.5 on the edge and 0
// half a pixel outside, hence the reach of 0.5 / ppu_.
void SpritePainter::Fill(const Shape& shape, const Paint& paint) {
    // One pixel of ramp across the edge: the distance field gives the coverage.
    Composite(paint, SpanOf(Reach(shape, 0)), &shape, 0.5f / ppu_,
              [this](float d) { return mathf::Clamp01(0.5f - d * ppu_); });
}

void SpritePainter::Stroke(const Shape& shape, float width, const Paint& paint) { Fill(shape.Outline(width), paint); }

void SpritePainter::Glow(const Shape& shape, float radius, Color color) {
    const float r = std::max(radius, 1e-4f);
    Composite(color, SpanOf(Reach(shape, r)), &shape, r, [r](float d) {
        if (d <= 0) return 1.0f;
        const float t = 1 - mathf::Clamp01(d / r);
        // Squaring makes the halo flatten out towards its rim: halfway out the coverage is 0.25.
        return t * t;
    });
}

void SpritePainter::Flood(const Paint& paint) {
    Composite(paint, SpanOf(std::nullopt), nullptr, 0, [](float) { return 1.0f; });
}

Shape SpritePainter::Baked(const Shape& shape, float reach) const {
    const PixelSpan span = SpanOf(Reach(shape, std::max(reach, 0.0f) + 1 / ppu_));
    const int cols = span.x1 - span.x0, rows = span.y1 - span.y0;
    // Blending needs two grid points each way; a smaller or empty span keeps the shape unbaked.
    if (cols < 2 || rows < 2) return shape;
    auto grid = std::make_shared<std::vector<float>>(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            (*grid)[IndexOf(x, y, cols)] = shape.Distance(PixelCentre(span.x0 + x, span.y0 + y));
    // Sprite units to grid cells: the inverse of PixelCentre, relative to the span.
    const Vector2 origin = PixelCentre(span.x0, span.y0);
    const float ppu = ppu_;
    // The function holds the grid by shared pointer and copies of the numbers, not the painter, so
    // the baked shape may outlive it.
    return Shape(
        [shape, grid, origin, ppu, cols, rows](Vector2 p) {
            const float gx = (p.x - origin.x) * ppu, gy = (origin.y - p.y) * ppu;
            // floor, not a plain cast: -0.3 must become -1 to fail the test below, where a cast
            // would give cell 0.
            const float fx = std::floor(gx), fy = std::floor(gy);
            const int x = static_cast<int>(fx), y = static_cast<int>(fy);
            if (x < 0 || y < 0 || x >= cols - 1 || y >= rows - 1) return shape.Distance(p);
            return Bilinear(*grid, cols, x, y, gx - fx, gy - fy,
                            [](float a, float b, float t) { return mathf::Lerp(a, b, t); });
        },
        shape.bounds());
}

Paint SpritePainter::Sampled(const Paint& paint, int every) const {
    const int step = std::max(every, 1);
    if (step == 1) return paint;
    // Grid points every `step` pixels from the top-left pixel, one past the far edges.
    const int cols = (w_ - 1) / step + 2, rows = (h_ - 1) / step + 2;
    // Ten pixels with a step of 4 give 9 / 4 + 2 = 4 columns, at pixels 0, 4, 8 and 12, so pixel 9
    // still has a grid point on both sides.
    auto grid = std::make_shared<std::vector<Color>>(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
    const Vector2 origin = PixelCentre(0, 0);
    const float spacing = static_cast<float>(step) / ppu_;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            (*grid)[IndexOf(x, y, cols)] =
                paint.At({origin.x + static_cast<float>(x) * spacing, origin.y - static_cast<float>(y) * spacing});
    return Paint::Custom([grid, origin, spacing, cols, rows](Vector2 p) {
        const float gx = mathf::Clamp((p.x - origin.x) / spacing, 0.0f, static_cast<float>(cols - 1));
        const float gy = mathf::Clamp((origin.y - p.y) / spacing, 0.0f, static_cast<float>(rows - 1));
        // At the far edge gx equals cols - 1; stepping back to cols - 2 gives a blend of 1, the
        // last point's value, without reading past the grid.
        const int x = std::min(static_cast<int>(gx), cols - 2), y = std::min(static_cast<int>(gy), rows - 2);
        return Bilinear(*grid, cols, x, y, gx - static_cast<float>(x), gy - static_cast<float>(y), Color::Lerp);
    });
}

SpritePainter::Surface SpritePainter::SurfaceFor(Vector2 size, float pixelsPerUnit) {
    // The comparison also sends a NaN to 100. The constructor uses this function too, so both
    // agree on the pixel counts.
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return {PixelsFor(std::fabs(size.x), ppu), PixelsFor(std::fabs(size.y), ppu), ppu};
}

SpriteRef SpritePainter::Finish(const std::string& name) const {
    auto texture = std::make_shared<const Texture>(w_, h_, Pixels(), name);
    return std::make_shared<const Sprite>(std::move(texture), ppu_, pivot_);
}

std::vector<uint8_t> SpritePainter::Pixels() const {
    constexpr float kClear = 1e-4f;
    // Undoes the premultiplication; both uses below check alpha against kClear first, so it does
    // not divide by zero.
    auto straight = [](const Color& c) { return Color{c.r / c.a, c.g / c.a, c.b / c.a, c.a}; };
    std::vector<uint8_t> rgba(pixels_.size() * 4);
    // Straight alpha for the backend. Fully clear pixels take the colour of a
    // painted neighbour, so that smooth scaling does not pull dark fringes in.
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            const std::size_t i = IndexOf(x, y, w_);
            Color c = Color::Clear();
            if (pixels_[i].a > kClear) {
                c = straight(pixels_[i]);
            } else {
                float count = 0;
                for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, h_ - 1); ++ny)
                    for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, w_ - 1); ++nx) {
                        // Neighbours are read from the painted buffer, not from the bytes being
                        // written, so colour spreads by one pixel whatever the scan order.
                        const Color& n = pixels_[IndexOf(nx, ny, w_)];
                        if (n.a <= kClear) continue;
                        const Color s = straight(n);
                        c = {c.r + s.r, c.g + s.g, c.b + s.b, 0};
                        ++count;
                    }
                if (count > 0) c = {c.r / count, c.g / count, c.b / count, 0};
            }
            rgba[i * 4 + 0] = Color::ToByte(c.r);
            rgba[i * 4 + 1] = Color::ToByte(c.g);
            rgba[i * 4 + 2] = Color::ToByte(c.b);
            rgba[i * 4 + 3] = Color::ToByte(c.a);
        }
    }
    return rgba;
}

}  // namespace engine
