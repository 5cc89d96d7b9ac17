/*
 * Holds the one backend pointer that Audio hands out. It is not owned here, and Bind has to come
 * before the first call to Backend, which otherwise ends the process.
 */
#include "engine/audio/AudioBackend.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
AudioBackend* boundBackend = nullptr;
}

void Audio::Bind(AudioBackend* backend) { boundBackend = backend; }

AudioBackend& Audio::Backend() {
    if (!boundBackend) {
        std::fprintf(stderr, "engine: no audio backend is bound\n");
        std::abort();
    }
    return *boundBackend;
}

}  // namespace engine
