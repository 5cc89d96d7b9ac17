#include "engine/audio/AudioBackend.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
AudioBackend* bound = nullptr;
}

void Audio::Bind(AudioBackend* backend) { bound = backend; }

AudioBackend& Audio::Backend() {
    if (!bound) {
        std::fprintf(stderr, "engine: no audio backend is bound\n");
        std::abort();
    }
    return *bound;
}

}  // namespace engine
