#include "engine/render/backend/QuadTrim.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

bool SameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// One axis of a quad: its two edges at p0 and p1 with texture coordinate t0 and
// t1, each clamped into [lo, hi] and the coordinate moved along.
void TrimAxis(float& p0, float& t0, float& p1, float& t1, float lo, float hi) {
    const float q0 = std::clamp(p0, lo, hi), q1 = std::clamp(p1, lo, hi);
    const float perPixel = (t1 - t0) / (p1 - p0);
    const float s0 = t0 + (q0 - p0) * perPixel, s1 = t0 + (q1 - p0) * perPixel;
    p0 = q0;
    p1 = q1;
    t0 = s0;
    t1 = s1;
}

void TrimQuad(SDL_Vertex* q, const SDL_Rect& area) {
    const float x0 = static_cast<float>(area.x), x1 = static_cast<float>(area.x + area.w);
    const float y0 = static_cast<float>(area.y), y1 = static_cast<float>(area.y + area.h);
    SDL_Vertex &a = q[0], &b = q[1], &c = q[2], &d = q[3];
    const auto inside = [&](const SDL_Vertex& v) {
        return v.position.x >= x0 && v.position.x <= x1 && v.position.y >= y0 && v.position.y <= y1;
    };
    if (inside(a) && inside(c)) return;  // both corners in: the whole box is in
    // a-d and b-c are the sides across x, a-b and c-d the sides across y.
    const bool boxed = a.position.x == d.position.x && b.position.x == c.position.x && a.position.y == b.position.y &&
                       c.position.y == d.position.y && a.position.x != b.position.x && a.position.y != d.position.y;
    const bool textured = a.tex_coord.x == d.tex_coord.x && b.tex_coord.x == c.tex_coord.x &&
                          a.tex_coord.y == b.tex_coord.y && c.tex_coord.y == d.tex_coord.y;
    if (!boxed || !textured || !SameColour(a.color, b.color) || !SameColour(a.color, c.color) ||
        !SameColour(a.color, d.color))
        return;
    TrimAxis(a.position.x, a.tex_coord.x, b.position.x, b.tex_coord.x, x0, x1);
    TrimAxis(a.position.y, a.tex_coord.y, d.position.y, d.tex_coord.y, y0, y1);
    d.position.x = a.position.x;
    d.tex_coord.x = a.tex_coord.x;
    c.position.x = b.position.x;
    c.tex_coord.x = b.tex_coord.x;
    b.position.y = a.position.y;
    b.tex_coord.y = a.tex_coord.y;
    c.position.y = d.position.y;
    c.tex_coord.y = d.tex_coord.y;
}

}  // namespace

void QuadTrim::ToArea(SDL_Vertex* vertices, std::size_t count, std::span<const uint32_t> indices,
                      const SDL_Rect& area) {
    for (std::size_t k = 0; k + 6 <= indices.size(); k += 6) {
        const uint32_t a = indices[k];
        const bool quad = indices[k + 1] == a + 1 && indices[k + 2] == a + 2 && indices[k + 3] == a &&
                          indices[k + 4] == a + 2 && indices[k + 5] == a + 3 && a + 3 < count;
        if (quad) TrimQuad(&vertices[a], area);
    }
}

}  // namespace engine
