/*
 * Holds a picture's bytes, either given at once or painted by a function on the first call to
 * pixels(), and gives the uploaded copy back to the backend on destruction.
 */
#include "engine/render/sprite/Texture.h"

#include "engine/platform/FrameReport.h"
#include "engine/render/backend/RenderBackend.h"

namespace engine {

namespace {
std::size_t BytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}
}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name)
    : width_(width), height_(height), name_(std::move(name)), pixels_(std::move(rgba)), painted_(true) {
    pixels_.resize(BytesOf(width_, height_), 0);
}

Texture::Texture(int width, int height, Painter painter, std::string name, TextureUse use)
    : width_(width), height_(height), name_(std::move(name)), use_(use), painter_(std::move(painter)) {}

const std::vector<uint8_t>& Texture::pixels() const {
    if (!painted()) {
        std::call_once(paintOnce_, [this] {
            const FrameReport::Timed timed("painted", name_);
            if (painter_) pixels_ = painter_();
            pixels_.resize(BytesOf(width_, height_), 0);
            painter_ = nullptr;
            // Stored last: a thread that sees the flag set also sees the finished pixels and skips
            // call_once.
            painted_.store(true, std::memory_order_release);
        });
    }
    return pixels_;
}

const std::shared_ptr<const Texture>& Texture::White() {
    static const auto white = std::make_shared<const Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255}, "white");
    return white;
}

Texture::~Texture() {
    RenderBackend* backend = RenderBackend::Current();
    // The handle belongs to the backend that issued it; under another serial the same number could
    // mean a different texture.
    if (id_ != 0 && backend && backend->serial() == serial_) backend->ReleaseTexture(id_);
}

}  // namespace engine
