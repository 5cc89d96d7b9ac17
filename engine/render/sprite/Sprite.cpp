/*
 * Completes a sprite's texture and scale on construction, and builds its white silhouette on first
 * request.
 */
#include "engine/render/sprite/Sprite.h"

#include "engine/core/Log.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<const Texture> texture, float pixelsPerUnit, Vector2 pivot)
    : texture_(std::move(texture)), pixelsPerUnit_(pixelsPerUnit), pivot_(pivot) {
    // Must come before the warning below, whose name() reads the texture.
    if (!texture_) texture_ = Texture::White();
    // Written as a negation so that NaN is caught too.
    if (!(pixelsPerUnit_ > 0)) {
        log::Warn("sprite '{}': pixels per unit {} is not positive; using 100", name(), pixelsPerUnit_);
        pixelsPerUnit_ = 100;
    }
}

const std::shared_ptr<const Texture>& Sprite::silhouette() const {
    std::call_once(silhouetteOnce_, [this] {
        silhouette_ = std::make_shared<Texture>(
            texture_->width(), texture_->height(),
            [source = texture_] {
                // The closure holds the source texture, not the sprite, so it stays valid after
                // the sprite is gone.
                std::vector<uint8_t> rgba = source->pixels();
                for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
                return rgba;
            },
            name() + " (silhouette)");
    });
    return silhouette_;
}

}  // namespace engine
