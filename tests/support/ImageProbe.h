// Reads a PNG written by a test back into memory, to look at its pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace testing_support {

class ImageProbe {
public:
    // Empty (see ok()) when the file cannot be read.
    explicit ImageProbe(const std::string& pngPath);
    ~ImageProbe();
    ImageProbe(const ImageProbe&) = delete;
    ImageProbe& operator=(const ImageProbe&) = delete;

    bool ok() const { return surface_ != nullptr; }
    int width() const;
    int height() const;
    // 0xRRGGBB; y counts from the top row.
    uint32_t PixelAt(int x, int y) const;
    // Distinct colours over every second pixel of every second row.
    int DistinctColours() const;

private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace testing_support
