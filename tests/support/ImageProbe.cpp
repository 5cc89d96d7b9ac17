/*
 * Loads a PNG into one 32-bit surface that the probe owns and frees. Size and pixel reads go
 * straight to that surface without a null check, so ask ok() first.
 */
#include "support/ImageProbe.h"

#include <SDL.h>
#include <SDL_image.h>

#include <set>

namespace testing_support {

ImageProbe::ImageProbe(const std::string& pngPath) {
    if (SDL_Surface* loaded = IMG_Load(pngPath.c_str())) {
        // RGBA32 stores the bytes as R, G, B, A on either byte order, which PixelAt relies on.
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
}

ImageProbe::~ImageProbe() {
    if (surface_) SDL_FreeSurface(surface_);
}

int ImageProbe::width() const { return surface_->w; }
int ImageProbe::height() const { return surface_->h; }

uint32_t ImageProbe::PixelAt(int x, int y) const {
    // Rows lie `pitch` bytes apart, which can be more than width * 4.
    const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

int ImageProbe::DistinctColours() const {
    std::set<uint32_t> colours;
    for (int y = 0; y < surface_->h; y += 2)
        for (int x = 0; x < surface_->w; x += 2) colours.insert(PixelAt(x, y));
    return static_cast<int>(colours.size());
}

}  // namespace testing_support
