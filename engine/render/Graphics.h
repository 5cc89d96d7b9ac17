// Graphics: the frame's render phase. It lays out the draw list (the world
// through the main camera, then the screen layers) and hands it to the
// backend. The list stays readable until the next frame.
#pragma once

#include <memory>
#include <string>

#include "engine/render/backend/DrawList.h"
#include "engine/render/backend/RenderBackend.h"

namespace engine {

class Graphics {
public:
    explicit Graphics(std::unique_ptr<RenderBackend> backend);
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    void RenderFrame();
    // Writes the last frame as a PNG (a window backend only).
    bool SaveScreenshot(const std::string& path);

    const DrawList& lastFrame() const { return frame_; }
    Color lastBackground() const { return background_; }
    RenderBackend& backend() { return *backend_; }

private:
    std::unique_ptr<RenderBackend> backend_;
    DrawList frame_;
    Color background_{0, 0, 0, 1};
};

}  // namespace engine
