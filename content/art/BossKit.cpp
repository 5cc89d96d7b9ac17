/*
 * Paints the pieces that boss art is put together from: rage halos, pulsing lamps, their sockets
 * and rows of vents, each around a point or shape the caller gives. The brushes keep no state of
 * their own. AddPulseLight ties two helpers together: PartFormat sizes the picture, and the
 * painter it registers calls PaintPulseLight with the captured radius and colour.
 */
#include "content/art/BossKit.h"

namespace content::art {

engine::SpriteFormat PartFormat(engine::Rect area, float pixelsPerUnit) {
    const Vector2 size = area.size();
    // The pivot is a fraction of the picture: an area from -1 to 3 across gives 1 / 4 = 0.25,
    // where the origin falls. The area needs a width and height above zero, as both are divisors.
    return {size, pixelsPerUnit, {-area.min.x / size.x, -area.min.y / size.y}};
}

void PaintRageGlow(SpritePainter& p, const Shape& silhouette, float reach, Color color) {
    const Shape baked = p.Baked(silhouette, reach);
    p.Glow(baked, reach, color.WithAlpha(color.a * 0.55f));
    // Narrower, whiter and stronger than the first glow, and painted over it, so the heat gathers
    // at the edge.
    p.Glow(baked, reach * 0.35f, Color::Lerp(color, Color::White(), 0.35f).WithAlpha(color.a));
}

void PaintPulseLight(SpritePainter& p, float radius, Color color) {
    const Vector2 at{0, 0};
    p.Fill(Shape::Circle(at, radius),
           Paint::Radial(at, radius,
                         {{0, color.WithAlpha(0.9f)}, {0.35f, color.WithAlpha(0.45f)}, {1, color.WithAlpha(0)}}));
    p.Fill(Shape::Circle(at, radius * 0.3f),
           Paint::Radial(
               at, radius * 0.3f,
               {{0, Color::White()}, {0.5f, Color::Lerp(color, Color::White(), 0.7f)}, {1, color.WithAlpha(0)}}));
}

void AddPulseLight(ArtBook& book, const std::string& name, float radius, Color color) {
    book.Add(name, PartFormat({{-radius, -radius}, {radius, radius}}, 96),
             [radius, color](SpritePainter& p) { PaintPulseLight(p, radius, color); });
}

void PaintLampSocket(SpritePainter& p, Vector2 at, float radius, Color color) {
    PaintLit(p, Shape::Circle(at, radius * 1.35f), Hex(0x3a3f4c), radius * 0.5f);
    p.Fill(Shape::Circle(at, radius), Hex(0x07080c));
    p.Fill(Shape::Circle(at, radius * 0.8f),
           Paint::Radial(at, radius * 0.8f,
                         {{0, Scaled(color, 0.9f)}, {0.6f, Scaled(color, 0.45f)}, {1, Scaled(color, 0.15f)}}));
}

void PaintVents(SpritePainter& p, Vector2 at, int count, Vector2 slot, float gap, Color glow) {
    // Half the row's length to the left, `gap` being centre to centre: 4 vents at 0.2 run from
    // -0.3 to 0.3, and a single vent sits on `at`.
    const float first = -0.5f * gap * static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i) {
        const Vector2 c = at + Vector2{first + gap * static_cast<float>(i), 0};
        p.Fill(Shape::Box(c, slot, slot.x * 0.4f), Hex(0x0a0b10));
        p.Fill(Shape::Box(c - Vector2{0, slot.y * 0.15f}, slot * 0.6f, slot.x * 0.25f), glow);
    }
}

}  // namespace content::art
