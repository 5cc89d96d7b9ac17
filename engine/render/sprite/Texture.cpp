#include "engine/render/sprite/Texture.h"

#include "engine/render/backend/RenderBackend.h"

namespace engine {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name)
    : width_(width), height_(height), pixels_(std::move(rgba)), name_(std::move(name)) {
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
}

const std::shared_ptr<const Texture>& Texture::White() {
    static const auto white = std::make_shared<const Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255}, "white");
    return white;
}

Texture::~Texture() {
    RenderBackend* backend = RenderBackend::Current();
    if (id_ != 0 && backend && backend->serial() == serial_) backend->ReleaseTexture(id_);
}

}  // namespace engine
