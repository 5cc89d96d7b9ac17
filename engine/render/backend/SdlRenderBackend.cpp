/*
 * Opens an SDL window and draws frames into it through SDL's renderer. For each frame DrawFrame
 * clears the output, PrepareItems converts the vertices and settles each item's texture and
 * blending, and DrawItems, which relies on those results, merges neighbouring items into draw
 * calls. Textures are uploaded at first use and found again by an id kept in the Texture. With
 * batching on, lasting pictures that are small enough share atlas pages, so that items with
 * different pictures can still go in one call. Screenshots take the same path into an off-screen
 * target.
 */
#include "engine/render/backend/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/FrameReport.h"
#include "engine/platform/SharedLibrary.h"
#include "engine/render/backend/QuadTrim.h"
#include "engine/render/backend/Screen.h"

namespace engine {

namespace {

SDL_BlendMode ToSdl(BlendMode mode) { return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

bool EveryTexelOpaque(const std::vector<uint8_t>& rgba) {
    // Alpha is the fourth byte of each texel, so the scan starts at 3.
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

// SDL_image writes the screenshots. It is loaded for the first one rather than
// linked, since it brings the codecs of a dozen picture formats.
bool WritePng(SDL_Surface* picture, const std::string& path, std::string& error) {
    struct Image {
        std::unique_ptr<SharedLibrary> library;
        decltype(&IMG_SavePNG) SavePNG = nullptr;
        std::string error;  // why it is not there
    };
    // Runs once, at the first call. A failed load is kept as well, so later screenshots report the
    // same reason without trying again.
    static const Image image = [] {
        Image loaded;
        loaded.library = SharedLibrary::OpenSdlCompanion("SDL2_image", loaded.error);
        if (loaded.library && !loaded.library->Bind(loaded.SavePNG, "IMG_SavePNG"))
            loaded.error = "SDL2_image has no IMG_SavePNG";
        return loaded;
    }();
    if (!image.SavePNG) {
        error = image.error;
        return false;
    }
    if (image.SavePNG(picture, path.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

}  // namespace

// Screen pixels (y up) to window pixels (y down) inside the view.
struct SdlRenderBackend::ViewMapping {
    // A frame laid out for 1080 x 1920 and shown in a 540 x 960 view gets a scale of 0.5 both
    // ways. The lower limit of 1 keeps the divisions finite.
    ViewMapping(const PixelRect& v, Vector2 screenSize)
        : view(v),
          sx(static_cast<float>(v.w) / std::max(screenSize.x, 1.0f)),
          sy(static_cast<float>(v.h) / std::max(screenSize.y, 1.0f)) {}

    SDL_FPoint operator()(Vector2 p) const {
        return {static_cast<float>(view.x) + p.x * sx, static_cast<float>(view.y + view.h) - p.y * sy};
    }
    SDL_Rect rect() const { return {view.x, view.y, view.w, view.h}; }
    // The window pixels a screen rectangle touches.
    SDL_Rect ClipRect(const Rect& r) const {
        // The flip of y turns the rectangle's upper edge into the smaller window y, so lo takes
        // max.y.
        const SDL_FPoint lo = (*this)({r.min.x, r.max.y});
        const SDL_FPoint hi = (*this)({r.max.x, r.min.y});
        return {static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)),
                static_cast<int>(std::ceil(hi.x - lo.x)), static_cast<int>(std::ceil(hi.y - lo.y))};
    }

    PixelRect view;
    float sx, sy;
};

// The window pixels an item may touch.
SDL_Rect SdlRenderBackend::ScissorOf(const DrawItem& item, const ViewMapping& view) {
    return item.clip ? view.ClipRect(*item.clip) : view.rect();
}

// Returns nullptr, with a log line, when video, window or renderer cannot be had; each early
// return first undoes the steps that had succeeded.
std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Create(const WindowOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::Error("window: cannot start video: {}", SDL_GetError());
        return nullptr;
    }
    // Fingers and the mouse are read separately; neither should fake the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Nothing is drawn with depth. Without a depth buffer Mesa's software
    // rasteriser leaves to its guard band what it would otherwise clip, and
    // takes its fast paths for rectangles.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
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
    // The software renderer is requested without vsync, whatever the options say.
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
    : window_(window), renderer_(renderer), aspect_(options.viewAspect), batching_(options.batching) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        rendererName_ = info.name;
        // The software renderer clips for nothing, and it turns quads back
        // into copies of whole texels: trimmed ones would not come out the same.
        trimQuads_ = (info.flags & SDL_RENDERER_SOFTWARE) == 0;
        // 0 means no limit.
        if (info.max_texture_width > 0) pageSize_ = std::min(pageSize_, info.max_texture_width);
        if (info.max_texture_height > 0) pageSize_ = std::min(pageSize_, info.max_texture_height);
    }
    log::Info("window: {} x {}, renderer {}, vsync {}", options.width, options.height, rendererName_,
              options.vsync ? "on" : "off");
    // Sets Screen before the first frame, so that code asking for the view size before any Render
    // already gets the window's.
    RefreshView();
}

SdlRenderBackend::~SdlRenderBackend() {
    if (leftToProcessEnd_) return;
    // A negative page marks a texture of its own; the others only borrow their page's texture,
    // which the next loop destroys once. Both loops come before SDL_DestroyRenderer, which frees
    // the renderer's remaining textures itself and would leave these pointers dangling.
    for (auto& [id, native] : textures_)
        if (native.page < 0) SDL_DestroyTexture(native.texture);
    for (Page& page : pages_) SDL_DestroyTexture(page.texture);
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

// Measures the renderer's output in pixels, which can differ from the window size on high-density
// displays. Render calls this for each frame, so a resized window is picked up without handling an
// event.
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

// On a display where an 800-wide window has 1600 pixels, x = 100 becomes 200. A window without a
// size returns the point as it came instead of dividing by zero.
Vector2 SdlRenderBackend::WindowPointToPixels(Vector2 point) const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    if (ww <= 0 || wh <= 0) return point;
    return {point.x * static_cast<float>(pw) / static_cast<float>(ww),
            point.y * static_cast<float>(ph) / static_cast<float>(wh)};
}

SDL_Texture* SdlRenderBackend::CreateTexture(int width, int height) {
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (tex) SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return tex;
}

// Returns nullptr if no texture can be made. PrepareItems holds on to the returned pointers while
// later items may still add entries, so textures_ has to keep its elements in place on insertion.
const SdlRenderBackend::Native* SdlRenderBackend::NativeOf(const Texture& texture) {
    // An id of 0 counts as none. An id can also outlive its entry, as after
    // ForgetFirstFrameTextures; then the lookup fails and the picture is uploaded again.
    if (uint32_t id = texture.NativeId(serial())) {
        auto it = textures_.find(id);
        if (it != textures_.end()) return &it->second;
    }
    const FrameReport::Timed timed("uploaded", texture.name());
    Native native = Upload(texture);
    // Scanned once per upload and kept, since PrepareItems asks for it in each frame.
    native.opaque = EveryTexelOpaque(texture.pixels());
    if (!native.texture) {
        log::Error("window: cannot make texture '{}' ({} x {}): {}", texture.name(), texture.width(), texture.height(),
                   SDL_GetError());
        return nullptr;
    }
    const uint32_t id = nextTextureId_++;
    texture.SetNativeId(serial(), id);
    return &textures_.emplace(id, native).first->second;
}

SdlRenderBackend::Native SdlRenderBackend::Upload(const Texture& texture) {
    // On a 2048 page the limit is 1022; with the border that makes 1024, so four of the largest
    // pictures fit on one page.
    const int limit = pageSize_ / 2 - 2;  // at most half a page across, with its border
    const bool fits =
        texture.width() > 0 && texture.height() > 0 && texture.width() <= limit && texture.height() <= limit;
    const bool onPage = batching_ && texture.use() == TextureUse::Lasting && fits;
    // Until the first frame has been shown, a picture meant for a page gets a texture of its own,
    // marked for ForgetFirstFrameTextures. Later, if placing it on a page fails, control falls
    // through to a texture of its own without that mark.
    if (onPage && shown_)
        if (Native native = PlaceOnPage(texture); native.texture) return native;
    Native native;
    native.firstFrameOnly = onPage && !shown_;
    native.texture = CreateTexture(texture.width(), texture.height());
    if (native.texture) SDL_UpdateTexture(native.texture, nullptr, texture.pixels().data(), texture.width() * 4);
    return native;
}

// Takes the first page with room. If none has any, the loop leaves `page` at the old page count,
// which is the index of the page appended below.
SdlRenderBackend::Native SdlRenderBackend::PlaceOnPage(const Texture& texture) {
    const int w = texture.width(), h = texture.height();
    std::optional<PixelRect> area;
    std::size_t page = 0;
    for (; page < pages_.size(); ++page)
        if ((area = pages_[page].packer.Place(w + 2, h + 2))) break;
    if (!area) {
        const FrameReport::Timed timed("atlas page made");
        SDL_Texture* tex = CreateTexture(pageSize_, pageSize_);
        if (!tex) return {};
        pages_.push_back({tex, AtlasPacker(pageSize_)});
        area = pages_.back().packer.Place(w + 2, h + 2);
        log::Debug("window: atlas page {} made, {} x {}, for '{}'", pages_.size(), pageSize_, pageSize_,
                   texture.name());
    }
    // Bound only now, because push_back may have moved the pages.
    Page& p = pages_[page];
    // The picture with each edge texel repeated once outside it.
    const auto& pixels = texture.pixels();
    const int bw = w + 2;
    bordered_.resize(static_cast<std::size_t>(bw) * static_cast<std::size_t>(h + 2) * 4);
    for (int y = 0; y < h + 2; ++y)
        for (int x = 0; x < bw; ++x) {
            // For a picture 4 wide, x runs from 0 to 5 and sx is 0, 0, 1, 2, 3, 3. Linear
            // filtering at the picture's edge then blends with a copy of that edge and not with
            // the neighbour on the page.
            const int sx = std::clamp(x - 1, 0, w - 1), sy = std::clamp(y - 1, 0, h - 1);
            std::memcpy(&bordered_[(static_cast<std::size_t>(y) * bw + x) * 4],
                        &pixels[(static_cast<std::size_t>(sy) * w + sx) * 4], 4);
        }
    const SDL_Rect rect{area->x, area->y, area->w, area->h};
    if (SDL_UpdateTexture(p.texture, &rect, bordered_.data(), bw * 4) != 0) return {};
    // ReleaseTexture counts this down to learn when the page is empty.
    ++p.pictures;
    const float size = static_cast<float>(pageSize_);
    Native native;
    native.texture = p.texture;
    native.page = static_cast<int>(page);
    // The + 1 steps over the border: a picture placed at x = 0 on a 2048 page starts at 1/2048.
    // The scale likewise covers w texels, not w + 2.
    native.uvOffset = {static_cast<float>(area->x + 1) / size, static_cast<float>(area->y + 1) / size};
    native.uvScale = {static_cast<float>(w) / size, static_cast<float>(h) / size};
    return native;
}

// An unknown id is ignored. Since the packer cannot free a single rectangle, a page's space comes
// back only when its last picture is released.
void SdlRenderBackend::ReleaseTexture(uint32_t id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    if (it->second.page < 0) {
        SDL_DestroyTexture(it->second.texture);
    } else if (Page& page = pages_[static_cast<std::size_t>(it->second.page)]; --page.pictures == 0) {
        page.packer.Clear();  // the page texture stays, for the pictures to come
    }
    textures_.erase(it);
}

void SdlRenderBackend::Render(const DrawList& frame, Color background) {
    RefreshView();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    {
        const FrameReport::Timed timed("drawn");
        DrawFrame(frame, background, w, h);
    }
    {
        const FrameReport::Timed timed("presented");
        SDL_RenderPresent(renderer_);
    }
    // Must wait until the frame is drawn, because itemNatives_ points at the entries erased here.
    // PrepareItems fills those pointers afresh before they are used again.
    if (!shown_) {
        shown_ = true;
        ForgetFirstFrameTextures();
    }
}

// Their next use puts them on a page, where they batch with the rest.
void SdlRenderBackend::ForgetFirstFrameTextures() {
    std::erase_if(textures_, [](const auto& entry) {
        if (entry.second.firstFrameOnly) SDL_DestroyTexture(entry.second.texture);
        return entry.second.firstFrameOnly;
    });
}

// The background over the view and black bars around it, every pixel filled once.
void SdlRenderBackend::ClearAround(const PixelRect& view, Color background, int outputWidth, int outputHeight) {
    // The bars are filled with SDL_RenderFillRect, which obeys the clip rectangle, so one left set
    // would cut them.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Color::ToByte(background.r), Color::ToByte(background.g),
                           Color::ToByte(background.b), 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // For a 608 x 1080 view at x = 656 in a 1920 x 1080 output, the left and right bars are each
    // 656 wide; the other two have no height and are skipped.
    const SDL_Rect bars[4] = {{0, 0, view.x, outputHeight},
                              {view.x + view.w, 0, outputWidth - view.x - view.w, outputHeight},
                              {view.x, 0, view.w, view.y},
                              {view.x, view.y + view.h, view.w, outputHeight - view.y - view.h}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
}

// The mapping pairs the present output size with the screen size the frame was laid out for, so a
// frame built before a resize is scaled to the new view.
void SdlRenderBackend::DrawFrame(const DrawList& frame, Color background, int outputWidth, int outputHeight) {
    const ViewMapping view(Letterbox::Fit(outputWidth, outputHeight, aspect_), frame.screenSize());
    ClearAround(view.view, background, outputWidth, outputHeight);
    PrepareItems(frame, view);
    DrawItems(frame, view);
}

// The frame's vertices in window pixels and texture space, each item's texture
// and blending.
void SdlRenderBackend::PrepareItems(const DrawList& frame, const ViewMapping& view) {
    const auto& verts = frame.vertices();
    const auto& items = frame.items();
    scratch_.resize(verts.size());
    itemNatives_.resize(items.size());
    itemBlends_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Neighbours mostly share a picture: one lookup for a run of them.
        const bool same = i > 0 && items[i].texture == items[i - 1].texture;
        const Native* native = itemNatives_[i] = same ? itemNatives_[i - 1] : NativeOf(*items[i].texture);
        const Vector2 offset = native ? native->uvOffset : Vector2{0, 0};
        const Vector2 scale = native ? native->uvScale : Vector2{1, 1};
        const std::size_t end = i + 1 < items.size() ? items[i + 1].firstVertex : verts.size();
        bool untinted = true;
        for (std::size_t k = items[i].firstVertex; k < end; ++k) {
            const Vertex& v = verts[k];
            const SDL_Color c{Color::ToByte(v.color.r), Color::ToByte(v.color.g), Color::ToByte(v.color.b),
                              Color::ToByte(v.color.a)};
            untinted = untinted && c.a == 255;
            // Moves the item's 0..1 coordinates into its picture's part of the page: u = 0.5 in a
            // picture 100 wide, placed at x = 0 on a 2048 page, becomes 51/2048.
            scratch_[k] = {view(v.position), c, {offset.x + v.uv.x * scale.x, offset.y + v.uv.y * scale.y}};
        }
        // When each texel and each vertex has full alpha, alpha blending would yield the source
        // colour anyway, so a plain copy gives the same picture. Additive items never qualify, as
        // they need what lies beneath.
        const bool copy = batching_ && items[i].blend == BlendMode::Alpha && native && native->opaque && untinted;
        itemBlends_[i] = copy ? SDL_BLENDMODE_NONE : ToSdl(items[i].blend);
        // Trimming comes after the mapping because it works in window pixels. It moves texture
        // coordinates in proportion to the edges, which holds for page coordinates too, and uses
        // the same area that DrawItems sets as the clip.
        if (trimQuads_)
            QuadTrim::ToArea(scratch_.data(), scratch_.size(),
                             std::span(frame.indices()).subspan(items[i].firstIndex, items[i].indexCount),
                             ScissorOf(items[i], view));
    }
}

void SdlRenderBackend::DrawItems(const DrawList& frame, const ViewMapping& view) {
    static_assert(sizeof(int) == sizeof(uint32_t));
    // SDL_RenderGeometry wants int indices; with equal sizes, as asserted above, the frame's array
    // can be read in place without a copy.
    const int* indices = reinterpret_cast<const int*>(frame.indices().data());
    const auto& items = frame.items();
    drawCalls_ = 0;
    for (std::size_t i = 0; i < items.size();) {
        const DrawItem& item = items[i];
        const Native* native = itemNatives_[i];
        const int blend = itemBlends_[i];
        uint32_t count = item.indexCount;
        // Neighbours on the same texture with the same blending and clip go in one call.
        for (++i; batching_ && i < items.size(); ++i) {
            const DrawItem& next = items[i];
            // An empty item adds no indices, so it cannot interrupt the run, whatever its texture
            // or clip.
            if (next.indexCount == 0) continue;
            // Compares the SDL textures rather than the Native entries, so that different pictures
            // on one page can merge.
            if (!native || !itemNatives_[i] || itemNatives_[i]->texture != native->texture || itemBlends_[i] != blend ||
                next.clip != item.clip)
                break;
            // Adding up the counts is enough because the items' indices follow one another in the
            // frame's array, starting at item.firstIndex.
            count += next.indexCount;
        }
        if (count == 0 || !native) continue;
        // The blend mode is stored in the texture, and items on one page may differ in it, so it
        // is set again for each call.
        SDL_SetTextureBlendMode(native->texture, static_cast<SDL_BlendMode>(blend));
        const SDL_Rect clip = ScissorOf(item, view);
        SDL_RenderSetClipRect(renderer_, &clip);
        // The whole vertex array is passed because the indices count from its start.
        SDL_RenderGeometry(renderer_, native->texture, scratch_.data(), static_cast<int>(scratch_.size()),
                           indices + item.firstIndex, static_cast<int>(count));
        ++drawCalls_;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlRenderBackend::SaveScreenshot(const DrawList& frame, Color background, const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // A failure at any step skips those after it; the clean-up at the end frees just what was
    // made.
    bool ok = target && shot && SDL_SetRenderTarget(renderer_, target) == 0;
    if (ok) {
        DrawFrame(frame, background, w, h);
        // Reads from the current target, so it has to happen before the window is made the target
        // again.
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    std::string error = ok ? "" : SDL_GetError();
    if (ok) ok = WritePng(shot, path, error);
    if (ok)
        log::Info("screenshot written to {} ({} x {})", path, w, h);
    else
        log::Error("screenshot {}: {}", path, error);
    if (shot) SDL_FreeSurface(shot);
    if (target) SDL_DestroyTexture(target);
    return ok;
}

}  // namespace engine
