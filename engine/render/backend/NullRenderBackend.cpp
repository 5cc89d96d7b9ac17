/*
 * Stands in for a window: it sets the screen size itself, counts frames, remembers the last
 * background, and answers a screenshot request with an error line and false.
 */
#include "engine/render/backend/NullRenderBackend.h"

#include "engine/core/Log.h"
#include "engine/render/backend/Screen.h"

namespace engine {

NullRenderBackend::NullRenderBackend(int width, int height) { Screen::SetResolution(width, height); }

void NullRenderBackend::Render(const DrawList&, Color background) {
    ++frames_;
    background_ = background;
}

bool NullRenderBackend::SaveScreenshot(const DrawList&, Color, const std::string& path) {
    log::Error("screenshot {}: a headless run draws nothing to save", path);
    return false;
}

}  // namespace engine
