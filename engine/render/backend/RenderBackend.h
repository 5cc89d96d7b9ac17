// RenderBackend: what executes a frame's DrawList. The SDL backend draws into a
// window; the null backend draws nothing, for headless runs. One backend is
// current at a time; textures are uploaded to it lazily and released to it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/backend/DrawList.h"

namespace engine {

class RenderBackend {
public:
    RenderBackend();
    virtual ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    static RenderBackend* Current() { return current_; }
    // Tells textures apart from those of an earlier backend.
    uint64_t serial() const { return serial_; }

    // Draws the frame over `background` (the game view; bars stay black) and
    // shows it.
    virtual void Render(const DrawList& frame, Color background) = 0;
    // Draws `frame` again off screen, whole window with its bars, and writes it
    // as a PNG; false (and a log line) if it cannot.
    virtual bool SaveScreenshot(const DrawList& frame, Color background, const std::string& path) = 0;
    virtual void ReleaseTexture(uint32_t id) = 0;

private:
    static RenderBackend* current_;
    uint64_t serial_;
};

}  // namespace engine
