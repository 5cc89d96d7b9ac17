// SdlRenderBackend: a resizable desktop window drawn with the SDL2 renderer.
// The game view keeps its 9:16 shape inside the window, centred between black
// bars; the screen size the game reads is that view's size in pixels.
//
// Lasting pictures up to a quarter of a page wide and high share atlas pages,
// each with a one-texel border copied from its edge (so that filtering at the
// edge reads what a texture of its own would); neighbouring items on one page
// with the same blending and clip go to the driver as one call. The first
// frame, which a start waits for, is drawn before any page is made: a page is
// 16 MiB for the driver to allocate and clear (about 12 ms under a software
// driver), more than the first screen's few pictures need; they move onto the
// pages from the second frame on. Opaque
// pictures drawn untinted are copied rather than blended, which gives the same
// pixels for less work. Quads are trimmed to the area they may draw in (see
// QuadTrim) before they go to a hardware-style driver.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/backend/AtlasPacker.h"
#include "engine/render/backend/Letterbox.h"
#include "engine/render/backend/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;

namespace engine {

struct WindowOptions {
    std::string title = "Nebula Vanguard";
    int width = 540;
    int height = 960;
    bool vsync = true;
    bool hidden = false;  // benchmarks and tests
    float viewAspect = 9.0f / 16.0f;
    // Off: every item in a call of its own, every picture in a texture of its
    // own, blended as asked. What the batched drawing must match, pixel for
    // pixel.
    bool batching = true;
};

class SdlRenderBackend : public RenderBackend {
public:
    // nullptr (with a log line saying why) when no window can be opened.
    static std::unique_ptr<SdlRenderBackend> Create(const WindowOptions& options = {});
    ~SdlRenderBackend() override;

    // The program is ending: from now on the destructor leaves the window, the
    // renderer and every texture to the end of the process, which takes them
    // back at once, instead of tearing the driver's state down piece by piece.
    void LeaveToProcessEnd() { leftToProcessEnd_ = true; }

    void Render(const DrawList& frame, Color background) override;
    bool SaveScreenshot(const DrawList& frame, Color background, const std::string& path) override;
    void ReleaseTexture(uint32_t id) override;

    // Re-reads the window size, moves the bars and updates the screen size.
    void RefreshView();
    // Full screen (at the desktop's resolution) or back to the window.
    void ToggleFullscreen();
    // The game view inside the window, in window pixels.
    const PixelRect& view() const { return view_; }
    // The window's size in its own coordinates (those of mouse events).
    Vector2 windowSize() const;
    // Window coordinates (as mouse events give them) to window pixels.
    Vector2 WindowPointToPixels(Vector2 point) const;
    const std::string& rendererName() const { return rendererName_; }
    // The drawing calls the last frame took, and the atlas pages in use.
    int lastDrawCalls() const { return drawCalls_; }
    int atlasPages() const { return static_cast<int>(pages_.size()); }

private:
    // Where a picture is on the driver's side: its texture (its own or a page)
    // and its area there, as uv = offset + uv * scale.
    struct Native {
        SDL_Texture* texture = nullptr;
        Vector2 uvOffset{0, 0}, uvScale{1, 1};
        int page = -1;
        bool opaque = false;          // every texel: what blending over the frame can skip
        bool firstFrameOnly = false;  // a texture of its own until the first frame is shown
    };
    struct Page {
        SDL_Texture* texture;
        AtlasPacker packer;
        int pictures = 0;
    };

    SdlRenderBackend(SDL_Window* window, SDL_Renderer* renderer, const WindowOptions& options);
    void DrawFrame(const DrawList& frame, Color background, int outputWidth, int outputHeight);
    struct ViewMapping;
    void ClearAround(const PixelRect& view, Color background, int outputWidth, int outputHeight);
    void PrepareItems(const DrawList& frame, const ViewMapping& view);
    void DrawItems(const DrawList& frame, const ViewMapping& view);
    static SDL_Rect ScissorOf(const DrawItem& item, const ViewMapping& view);
    // Uploads the picture the first time; nullptr (logged) if the driver refuses it.
    const Native* NativeOf(const Texture& texture);
    Native Upload(const Texture& texture);
    Native PlaceOnPage(const Texture& texture);
    SDL_Texture* CreateTexture(int width, int height);
    void ForgetFirstFrameTextures();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    float aspect_;
    bool batching_;
    bool trimQuads_ = false;
    // A page is made in the frame that first needs it, and the driver clears
    // its memory then: under Mesa's software renderer a 2048² page held that
    // frame up 11-20 ms, a 1024² one 3 ms.
    int pageSize_ = 1024;
    PixelRect view_;
    std::string rendererName_;
    std::map<uint32_t, Native> textures_;
    std::vector<Page> pages_;
    uint32_t nextTextureId_ = 1;
    std::vector<SDL_Vertex> scratch_;
    std::vector<uint8_t> bordered_;  // a picture with its border, on its way to a page
    std::vector<const Native*> itemNatives_;
    std::vector<int> itemBlends_;  // SDL_BlendMode
    int drawCalls_ = 0;
    bool shown_ = false;  // a frame has been presented
    bool leftToProcessEnd_ = false;
};

}  // namespace engine
