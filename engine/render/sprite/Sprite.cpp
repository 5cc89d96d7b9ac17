#include "engine/render/sprite/Sprite.h"

#include "engine/core/Log.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<const Texture> texture, float pixelsPerUnit, Vector2 pivot)
    : texture_(std::move(texture)), pixelsPerUnit_(pixelsPerUnit), pivot_(pivot) {
    if (!texture_) texture_ = Texture::White();
    if (!(pixelsPerUnit_ > 0)) {
        log::Warn("sprite '{}': pixels per unit {} is not positive; using 100", name(), pixelsPerUnit_);
        pixelsPerUnit_ = 100;
    }
}

}  // namespace engine
