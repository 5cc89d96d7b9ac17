/*
 * Keeps an image in memory as RGBA bytes, four per pixel with no gaps between rows, and moves it
 * to and from files through SDL surfaces. Load drops any row padding SDL has added, so the other
 * methods find a pixel from the width alone. At and Set convert between bytes and colours, and
 * Paste and Mapped go through that pair pixel by pixel.
 */
#include "gallery/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace gallery {

namespace {
// Clamping first makes out-of-range channels saturate instead of wrapping; the 0.5 rounds to
// nearest, so 0.5 becomes 127.5 + 0.5 = 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(engine::mathf::Clamp01(v) * 255.0f + 0.5f); }
}  // namespace

// The buffer is sized from w_ and h_, which are declared before it and so already clamped; a
// negative side gives an empty picture.
Picture::Picture(int width, int height, engine::Color fill)
    : w_(std::max(width, 0)), h_(std::max(height, 0)), rgba_(static_cast<std::size_t>(w_ * h_) * 4) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) Set(x, y, fill);
}

Picture Picture::Load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        engine::log::Error("gallery: cannot read {}: {}", path, SDL_GetError());
        return Picture(0, 0);
    }
    Picture p(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // A surface row can be longer than width * 4 bytes, so each row is found by pitch and
        // copied on its own.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, p.rgba_.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return p;
}

engine::Color Picture::At(int x, int y) const {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)) * 4;
    return engine::Color::FromBytes(rgba_[i], rgba_[i + 1], rgba_[i + 2], rgba_[i + 3]);
}

// Like At, this does no range check: the caller keeps x and y inside the picture, as Paste does by
// testing each target pixel.
void Picture::Set(int x, int y, engine::Color c) {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)) * 4;
    rgba_[i] = Byte(c.r);
    rgba_[i + 1] = Byte(c.g);
    rgba_[i + 2] = Byte(c.b);
    rgba_[i + 3] = Byte(c.a);
}

void Picture::Paste(const Picture& other, int x, int y) {
    for (int oy = 0; oy < other.h_; ++oy)
        for (int ox = 0; ox < other.w_; ++ox) {
            const int tx = x + ox, ty = y + oy;
            if (tx >= 0 && ty >= 0 && tx < w_ && ty < h_) Set(tx, ty, other.At(ox, oy));
        }
}

Picture Picture::Mapped(const std::function<engine::Color(engine::Color)>& f) const {
    Picture out(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) out.Set(x, y, f(At(x, y)));
    return out;
}

bool Picture::Save(const std::string& path) const {
    // The surface borrows rgba_ instead of copying it, so it must not outlive this call, and
    // freeing it leaves the pixels alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba_.data()), w_, h_, 32, w_ * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) engine::log::Error("gallery: cannot write {}: {}", path, SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

}  // namespace gallery
