// SpriteRenderer: draws a sprite at its object's placement, tinted.
#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Tintable.h"
#include "engine/render/Renderer.h"
#include "engine/render/sprite/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer, public Tintable {
public:
    SpriteRef sprite;
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Alpha;  // Additive for glows
    // How far the picture is tinted towards white, 0..1 (a hit flash): its
    // white silhouette is laid over it at that strength.
    float flash = 0;

    Color color() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }

    // The world box the sprite covers (a zero box at the object without a sprite).
    Rect bounds() const;

    void Draw(DrawList& out, const WorldView& view) const override;

private:
    void Corners(Vector2 (&corners)[4]) const;

    Color color_ = Color::White();
};

}  // namespace engine
