// SdlRenderBackend: a resizable desktop window drawn with the SDL2 renderer.
// The game view keeps its 9:16 shape inside the window, centred between black
// bars; the screen size the game reads is that view's size in pixels.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/backend/Letterbox.h"
#include "engine/render/backend/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

struct WindowOptions {
    std::string title = "Nebula Vanguard";
    int width = 540;
    int height = 960;
    bool vsync = true;
    bool hidden = false;  // benchmarks and tests
    float viewAspect = 9.0f / 16.0f;
};

class SdlRenderBackend : public RenderBackend {
public:
    // nullptr (with a log line saying why) when no window can be opened.
    static std::unique_ptr<SdlRenderBackend> Create(const WindowOptions& options = {});
    ~SdlRenderBackend() override;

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

private:
    SdlRenderBackend(SDL_Window* window, SDL_Renderer* renderer, const WindowOptions& options);
    void DrawFrame(const DrawList& frame, Color background, int outputWidth, int outputHeight);
    SDL_Texture* Native(const Texture& texture);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    float aspect_;
    PixelRect view_;
    std::string rendererName_;
    std::map<uint32_t, SDL_Texture*> textures_;
    uint32_t nextTextureId_ = 1;
    std::vector<SDL_Vertex> scratch_;
};

}  // namespace engine
