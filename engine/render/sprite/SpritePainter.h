// SpritePainter: the surface a procedural sprite is painted on. Coordinates are
// in world units with the origin at the sprite's pivot and y up, so art is
// described at the size it appears in the game. Layers are painted over each
// other in call order, with smooth (anti-aliased) edges.
//
//   painter.Glow(hull, 0.15f, {0.3f, 0.8f, 1, 0.8f});
//   painter.Fill(hull, Paint::Linear({0, 0.5f}, {0, -0.5f}, light, dark));
//   painter.Stroke(hull, 0.03f, Color::White());
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/render/sprite/Paint.h"
#include "engine/render/sprite/Shape.h"
#include "engine/render/sprite/Sprite.h"

namespace engine {

class SpritePainter {
public:
    // A transparent surface of `size` world units at `pixelsPerUnit`.
    SpritePainter(Vector2 size, float pixelsPerUnit, Vector2 pivot = {0.5f, 0.5f});

    void Fill(const Shape& shape, const Paint& paint);
    // A line of `width` centred on the shape's edge.
    void Stroke(const Shape& shape, float width, const Paint& paint);
    // A soft halo fading out over `radius` beyond the edge (and solid inside).
    void Glow(const Shape& shape, float radius, Color color);
    // The whole surface, e.g. a background gradient.
    void Flood(const Paint& paint);

    // The same shape with its distance worked out once per pixel of this
    // surface, out to `reach` beyond its edge: layers that reuse a costly
    // shape paint much faster with it. Between pixels the distance is blended;
    // outside that area the shape is asked as before.
    Shape Baked(const Shape& shape, float reach = 0) const;
    // The paint worked out only every `every` pixels across this surface and
    // blended in between: for costly paints that change smoothly (clouds).
    Paint Sampled(const Paint& paint, int every) const;

    // The painted area in sprite units (lower-left corner at -pivot * size).
    Rect area() const;
    // The picture as a sprite; the surface can be painted on and finished again.
    SpriteRef Finish(const std::string& name) const;
    // The picture's bytes as a Texture holds them.
    std::vector<uint8_t> Pixels() const;

    // The pixels a surface of `size` world units gets, before it is made.
    struct Surface {
        int width, height;
        float pixelsPerUnit;
    };
    static Surface SurfaceFor(Vector2 size, float pixelsPerUnit);

    int pixelWidth() const { return w_; }
    int pixelHeight() const { return h_; }

private:
    struct PixelSpan {
        int x0, y0, x1, y1;  // inclusive start, exclusive end; y0 is the top row
    };
    // The pixels that `area` (sprite units) touches; every pixel without one.
    PixelSpan SpanOf(const std::optional<Rect>& area) const;
    // Where painting `shape` can reach, `beyond` its edge and a pixel more.
    std::optional<Rect> Reach(const Shape& shape, float beyond) const;
    // Lays `paint` over the pixels of `span`, each weighted by coverage(d) in
    // 0..1 of the shape's distance d there (everywhere fully without a shape).
    // Coverage must be 0 beyond `reach` outside the shape and 1 inside it.
    template <class CoverageOf>
    void Composite(const Paint& paint, PixelSpan span, const Shape* shape, float reach, CoverageOf coverage);
    void Blend(int x, int y, const Paint& paint, float coverage);
    Vector2 PixelCentre(int x, int y) const;

    int w_, h_;
    float ppu_;
    Vector2 pivot_, size_;
    std::vector<Color> pixels_;  // premultiplied alpha, top row first
};

}  // namespace engine
