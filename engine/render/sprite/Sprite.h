// Sprite: a picture to draw in the world or on the UI: a texture, the part of
// it to show, how many of its pixels make one world unit, and its pivot (the
// point placed at the object's position, 0..1 from the lower-left corner).
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/sprite/Texture.h"

namespace engine {

class Sprite {
public:
    Sprite(std::shared_ptr<const Texture> texture, float pixelsPerUnit = 100, Vector2 pivot = {0.5f, 0.5f});

    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    const std::string& name() const { return texture_->name(); }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 pixelSize() const {
        return {static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
    }
    // Size in world units at scale 1.
    Vector2 worldSize() const { return pixelSize() / pixelsPerUnit_; }
    // The picture's shape in plain white (its alpha kept), made the first time
    // it is asked for: what a hit flash lays over the picture.
    const std::shared_ptr<const Texture>& silhouette() const;

private:
    std::shared_ptr<const Texture> texture_;
    mutable std::shared_ptr<const Texture> silhouette_;
    mutable std::once_flag silhouetteOnce_;
    float pixelsPerUnit_;
    Vector2 pivot_;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
