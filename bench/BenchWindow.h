// The window a drawing benchmark runs in: vsync off, so that it counts frames
// rather than the display's rate. Without a display the benchmark is skipped,
// saying how to run it.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/backend/SdlRenderBackend.h"

namespace bench {

inline std::unique_ptr<engine::SdlRenderBackend> OpenWindow(benchmark::State& state, bool batching = true) {
    engine::WindowOptions wo;
    wo.vsync = false;
    wo.batching = batching;
    auto window = engine::SdlRenderBackend::Create(wo);
    if (!window)
        state.SkipWithError("no window: run under a display (xvfb-run -a ...)");
    else
        state.SetLabel(window->rendererName());
    return window;
}

}  // namespace bench
