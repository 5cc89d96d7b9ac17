/*
 * Rebuilds the draw list each frame, world first and screen layers on top, then passes it to the
 * backend. The list and background stay in members so that SaveScreenshot can hand over the same
 * frame later.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Renderer.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/backend/Screen.h"
#include "engine/render/camera/Camera.h"

namespace engine {

Graphics::Graphics(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}

void Graphics::RenderFrame() {
    frame_.Clear({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    // Remains black without a main camera: the world is skipped then, but screen layers are still
    // drawn.
    background_ = Color::Black();
    if (const Camera* camera = Camera::main()) {
        background_ = camera->backgroundColor;
        const WorldView view = WorldView::From(*camera);
        for (const Renderer* r : Renderer::InDrawingOrder()) r->Draw(frame_, view);
    }
    for (ScreenLayer* layer : ScreenLayer::InDrawingOrder()) layer->DrawLayer(frame_);
    backend_->Render(frame_, background_);
}

bool Graphics::SaveScreenshot(const std::string& path) { return backend_->SaveScreenshot(frame_, background_, path); }

}  // namespace engine
