// Texture: a picture in memory (straight-alpha RGBA, 8 bits a channel, top row
// first) that a render backend uploads the first time it draws it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture {
public:
    Texture(int width, int height, std::vector<uint8_t> rgba, std::string name = {});
    ~Texture();
    // A 1 x 1 opaque white picture: what untextured shapes are drawn with.
    static const std::shared_ptr<const Texture>& White();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    const std::string& name() const { return name_; }

    // The backend's handle, if the backend with this serial has uploaded it.
    uint32_t NativeId(uint64_t backendSerial) const { return backendSerial == serial_ ? id_ : 0; }
    void SetNativeId(uint64_t backendSerial, uint32_t id) const {
        serial_ = backendSerial;
        id_ = id;
    }

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    std::string name_;
    mutable uint64_t serial_ = 0;
    mutable uint32_t id_ = 0;
};

}  // namespace engine
