/*
 * Draws a sprite as one tinted quad. Corners places it in the world, and both bounds and Draw
 * build on that. Draw drops a quad outside the view before converting it to screen points, then
 * lays the white silhouette over the same corners while flash is above 0.
 */
#include "engine/render/sprite/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void SpriteRenderer::Corners(Vector2 (&corners)[4]) const {
    const Vector2 size = sprite->worldSize();
    const Vector2 pivot = sprite->pivot();
    // A flip mirrors the picture about the pivot: the texture's left edge goes right.
    const Vector2 mirror{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    // With flipX, pivot.x 0.25 and width 2, lo.x is 0.5 and hi.x is -1.5, so lo may lie right of
    // hi.
    const Vector2 lo{-pivot.x * size.x * mirror.x, -pivot.y * size.y * mirror.y};
    const Vector2 hi{(1 - pivot.x) * size.x * mirror.x, (1 - pivot.y) * size.y * mirror.y};
    LocalBoxToWorld(lo, hi, corners);
}

Rect SpriteRenderer::bounds() const {
    if (!sprite) {
        const Vector2 at = transform().position().xy();
        return {at, at};
    }
    Vector2 corners[4];
    Corners(corners);
    return Rect::Around(corners);
}

void SpriteRenderer::Draw(DrawList& out, const WorldView& view) const {
    if (!sprite || color_.a <= 0) return;
    Vector2 corners[4];
    Corners(corners);
    if (!Rect::Around(corners).Overlaps(view.visible())) return;
    for (Vector2& c : corners) c = view.ToScreen(c);
    out.Begin(*sprite->texture(), blend, gameObject().name());
    out.AddQuad(corners, color_);
    if (flash <= 0) return;
    out.Begin(*sprite->silhouette(), BlendMode::Alpha, gameObject().name());
    out.AddQuad(corners, {1, 1, 1, color_.a * std::min(flash, 1.0f)});
}

}  // namespace engine
