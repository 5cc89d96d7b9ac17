/*
 * Registers each new backend as the current one and numbers it.
 */
#include "engine/render/backend/RenderBackend.h"

namespace engine {

RenderBackend* RenderBackend::current_ = nullptr;

namespace {
uint64_t nextSerial = 1;
}

RenderBackend::RenderBackend() : serial_(nextSerial++) { current_ = this; }

RenderBackend::~RenderBackend() {
    // A backend made later may have taken over already.
    if (current_ == this) current_ = nullptr;
}

}  // namespace engine
