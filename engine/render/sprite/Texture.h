// Texture: a picture in memory (straight-alpha RGBA, 8 bits a channel, top row
// first) that a render backend uploads the first time it draws it.
//
// A texture can be given the way to paint it instead of its pixels: it is then
// painted the first time its pixels are asked for, once, from whichever thread
// asks first (others wait for it). Its size is known from the start, so layout
// never needs the pixels: a headless run paints nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// How long a picture is kept: a lasting one (the art) may share a page of an
// atlas with others; a passing one (a text) gets a texture of its own, so that
// its room comes back when it goes.
enum class TextureUse { Lasting, Passing };

class Texture {
public:
    // Gives width x height x 4 bytes; any other count is cut or padded with clear pixels.
    using Painter = std::function<std::vector<uint8_t>()>;

    Texture(int width, int height, std::vector<uint8_t> rgba, std::string name = {});
    Texture(int width, int height, Painter painter, std::string name, TextureUse use = TextureUse::Lasting);
    ~Texture();
    // A 1 x 1 opaque white picture: what untextured shapes are drawn with.
    static const std::shared_ptr<const Texture>& White();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const;
    bool painted() const { return painted_.load(std::memory_order_acquire); }
    const std::string& name() const { return name_; }
    TextureUse use() const { return use_; }

    // The backend's handle, if the backend with this serial has uploaded it.
    uint32_t NativeId(uint64_t backendSerial) const { return backendSerial == serial_ ? id_ : 0; }
    void SetNativeId(uint64_t backendSerial, uint32_t id) const {
        serial_ = backendSerial;
        id_ = id;
    }

private:
    int width_, height_;
    std::string name_;
    TextureUse use_ = TextureUse::Lasting;
    mutable Painter painter_;
    mutable std::vector<uint8_t> pixels_;
    mutable std::once_flag paintOnce_;
    mutable std::atomic<bool> painted_{false};
    mutable uint64_t serial_ = 0;
    mutable uint32_t id_ = 0;
};

}  // namespace engine
