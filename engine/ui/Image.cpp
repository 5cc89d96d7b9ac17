/*
 * Draws a sprite, or a plain coloured box without one, as a single quad. The box is fitted to the
 * sprite's proportions first and cut by the fill afterwards, so the fill is a share of the visible
 * picture.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"

namespace engine {

void Image::DrawWidget(DrawList& out, const RectFrame& frame, float scale, const std::optional<Rect>& clip) {
    const Color c = drawnColor();
    if (c.a <= 0) return;
    Rect box = frame.screenRect(scale);
    if (preserveAspect && sprite) {
        const Vector2 px = sprite->pixelSize();
        // The tighter direction decides: a 200 x 100 sprite in a 300 x 300 box is scaled by 1.5 to
        // 300 x 150.
        const float fit = std::min(box.width() / px.x, box.height() / px.y);
        box = Rect::FromCentre(box.centre(), px * fit);
    }
    Rect uv{{0, 0}, {1, 1}};
    if (type == Type::Filled) {
        const float f = mathf::Clamp01(fillAmount);
        if (f <= 0) return;
        box.max.x = box.min.x + box.width() * f;
        // Box and texture are cut by the same share, so the picture is cropped from the right and
        // not squeezed.
        uv.max.x = f;
    }
    if (box.width() <= 0 || box.height() <= 0) return;
    if (clip && !clip->Overlaps(box)) return;
    const Texture& texture = sprite ? *sprite->texture() : *Texture::White();
    out.Begin(texture, BlendMode::Alpha, gameObject().name(), clip);
    out.AddQuad(box, c, uv);
}

}  // namespace engine
