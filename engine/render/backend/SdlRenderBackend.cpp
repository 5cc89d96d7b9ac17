#include "engine/render/backend/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/backend/Screen.h"

namespace engine {

namespace {

SDL_BlendMode ToSdl(BlendMode mode) { return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

bool SameState(const DrawItem& a, const DrawItem& b) {
    return a.texture == b.texture && a.blend == b.blend && a.clip == b.clip;
}

}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Create(const WindowOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::Error("window: cannot start video: {}", SDL_GetError());
        return nullptr;
    }
    // Fingers and the mouse are read separately; neither should fake the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        log::Error("window: cannot open a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    if (!renderer) {
        log::Warn("window: no accelerated renderer ({}); drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        log::Error("window: cannot create a renderer: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Most of a windowed start is here, in the video driver: worth seeing when it is timed.
    log::Debug("window: SDL opened it and its renderer in {:.0f} ms",
               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(window, renderer, options));
}

SdlRenderBackend::SdlRenderBackend(SDL_Window* window, SDL_Renderer* renderer, const WindowOptions& options)
    : window_(window), renderer_(renderer), aspect_(options.viewAspect) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) rendererName_ = info.name;
    log::Info("window: {} x {}, renderer {}, vsync {}", options.width, options.height, rendererName_,
              options.vsync ? "on" : "off");
    RefreshView();
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, tex] : textures_) SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlRenderBackend::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log::Warn("window: cannot switch full screen {}: {}", full ? "off" : "on", SDL_GetError());
    RefreshView();
}

void SdlRenderBackend::RefreshView() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    view_ = Letterbox::Fit(w, h, aspect_);
    Screen::SetResolution(view_.w, view_.h);
}

Vector2 SdlRenderBackend::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 SdlRenderBackend::WindowPointToPixels(Vector2 point) const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    if (ww <= 0 || wh <= 0) return point;
    return {point.x * static_cast<float>(pw) / static_cast<float>(ww),
            point.y * static_cast<float>(ph) / static_cast<float>(wh)};
}

SDL_Texture* SdlRenderBackend::Native(const Texture& texture) {
    if (uint32_t id = texture.NativeId(serial())) {
        auto it = textures_.find(id);
        if (it != textures_.end()) return it->second;
    }
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                         texture.height());
    if (!tex) {
        log::Error("window: cannot make texture '{}' ({} x {}): {}", texture.name(), texture.width(), texture.height(),
                   SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(tex, nullptr, texture.pixels().data(), texture.width() * 4);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    const uint32_t id = nextTextureId_++;
    textures_[id] = tex;
    texture.SetNativeId(serial(), id);
    return tex;
}

void SdlRenderBackend::ReleaseTexture(uint32_t id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
}

void SdlRenderBackend::Render(const DrawList& frame, Color background) {
    RefreshView();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    DrawFrame(frame, background, w, h);
    SDL_RenderPresent(renderer_);
}

void SdlRenderBackend::DrawFrame(const DrawList& frame, Color background, int outputWidth, int outputHeight) {
    const PixelRect view = Letterbox::Fit(outputWidth, outputHeight, aspect_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect viewRect{view.x, view.y, view.w, view.h};
    SDL_SetRenderDrawColor(renderer_, Color::ToByte(background.r), Color::ToByte(background.g),
                           Color::ToByte(background.b), 255);
    SDL_RenderFillRect(renderer_, &viewRect);

    // Screen pixels (y up) to window pixels (y down) inside the view.
    const float sx = static_cast<float>(view.w) / std::max(frame.screenSize().x, 1.0f);
    const float sy = static_cast<float>(view.h) / std::max(frame.screenSize().y, 1.0f);
    auto toWindow = [&](Vector2 p) -> SDL_FPoint {
        return {static_cast<float>(view.x) + p.x * sx, static_cast<float>(view.y + view.h) - p.y * sy};
    };
    const auto& verts = frame.vertices();
    scratch_.resize(verts.size());
    for (std::size_t i = 0; i < verts.size(); ++i) {
        const Vertex& v = verts[i];
        scratch_[i] = {
            toWindow(v.position),
            {Color::ToByte(v.color.r), Color::ToByte(v.color.g), Color::ToByte(v.color.b), Color::ToByte(v.color.a)},
            {v.uv.x, v.uv.y}};
    }
    static_assert(sizeof(int) == sizeof(uint32_t));
    const int* indices = reinterpret_cast<const int*>(frame.indices().data());
    const auto& items = frame.items();
    for (std::size_t i = 0; i < items.size();) {
        // Neighbours with the same texture, blending and clip go in one call.
        std::size_t j = i + 1;
        uint32_t count = items[i].indexCount;
        while (j < items.size() && SameState(items[i], items[j]) &&
               items[j].firstIndex == items[i].firstIndex + count) {
            count += items[j].indexCount;
            ++j;
        }
        const DrawItem& item = items[i];
        i = j;
        if (count == 0) continue;
        SDL_Texture* tex = Native(*item.texture);
        if (!tex) continue;
        SDL_SetTextureBlendMode(tex, ToSdl(item.blend));
        if (item.clip) {
            const SDL_FPoint lo = toWindow({item.clip->min.x, item.clip->max.y});
            const SDL_FPoint hi = toWindow({item.clip->max.x, item.clip->min.y});
            const SDL_Rect clip{static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)),
                                static_cast<int>(std::ceil(hi.x - lo.x)), static_cast<int>(std::ceil(hi.y - lo.y))};
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, &viewRect);
        }
        SDL_RenderGeometry(renderer_, tex, scratch_.data(), static_cast<int>(scratch_.size()),
                           indices + item.firstIndex, static_cast<int>(count));
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlRenderBackend::SaveScreenshot(const DrawList& frame, Color background, const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = target && shot && SDL_SetRenderTarget(renderer_, target) == 0;
    if (ok) {
        DrawFrame(frame, background, w, h);
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (ok)
        log::Info("screenshot written to {} ({} x {})", path, w, h);
    else
        log::Error("screenshot {}: {}", path, SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    if (target) SDL_DestroyTexture(target);
    return ok;
}

}  // namespace engine
