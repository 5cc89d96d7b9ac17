// NullRenderBackend: the headless twin. It shows nothing; the frame's DrawList
// (kept by Graphics) is what tests inspect.
#pragma once

#include "engine/render/backend/RenderBackend.h"

namespace engine {

class NullRenderBackend : public RenderBackend {
public:
    // Sets the screen to this size.
    NullRenderBackend(int width = 1080, int height = 1920);

    void Render(const DrawList& frame, Color background) override;
    bool SaveScreenshot(const DrawList& frame, Color background, const std::string& path) override;
    void ReleaseTexture(uint32_t) override {}

    uint64_t framesRendered() const { return frames_; }
    Color lastBackground() const { return background_; }

private:
    uint64_t frames_ = 0;
    Color background_;
};

}  // namespace engine
